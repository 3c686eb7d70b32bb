/*
 * Forms the capacities of timber sections per duration class and checks them against the design
 * actions. ApplySizeFactor sets kh and fmdh; FormDurationStrengths or LogDurationStrengths scale
 * the strengths by kmod(c)/kmodRef, rounded down to 0.01; RectangularCapacities or
 * RoundLogCapacities then read those fields to form moment and shear resistances and stresses, so
 * the size factor and duration strengths must be set first. StrengthAccepted compares the
 * resistances with the actions, and ParseLogSize reads a log size against the log table.
 */
#include "design/timber/StrengthChecks.h"

#include "design/SectionFamilies.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace rakso8 {

namespace {

// Only these four diameters exist: LogSectionOf matches D exactly and ParseLogSize rejects any
// other.
constexpr std::array<LogSection, 4> kLogTable{{
    {150, 1962, 247, 164},
    {170, 3352, 375, 214},
    {200, 5981, 560, 290},
    {230, 8076, 626, 355},
}};

constexpr float kOldSizeExponent = 0.11111111f;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// At most three digits, and the value must be a table diameter: "200" passes, "0200" and "210" do
// not.
std::optional<double> TableDiameter(std::string_view s) {
    if (!AllDigits(s) || s.size() > 3) return std::nullopt;
    double d = 0;
    std::from_chars(s.data(), s.data() + s.size(), d);
    if (!LogSectionOf(d)) return std::nullopt;
    return d;
}

}  // namespace

// The 1e-9 nudge keeps values stored just below a hundredth: 0.29 gives 28.999… after scaling,
// which floors to 0.28 without it and 0.29 with it.
double FloorToHundredth(double x) { return std::floor(100.0 * x + 1e-9) / 100.0; }

double SizeFactor(SectionFamily family, bool eurocode, double h) {
    if (h <= 0) return 1;
    double kh = 1;
    if (eurocode && IsEurocodeSawn(family)) {
        if (h < 150) kh = std::min(std::pow(150.0 / h, 0.2), 1.3);
    } else if (eurocode && IsEurocodeGlulam(family)) {
        if (h < 600) kh = std::min(std::pow(600.0 / h, 0.1), 1.1);
    } else if (eurocode && IsKerto(family)) {
        if (h < 300) kh = std::min(std::pow(300.0 / h, 0.12), 1.2);
    } else if (!eurocode && IsKerto(family)) {
        kh = std::clamp(std::pow(300.0 / h, static_cast<double>(kOldSizeExponent)), 0.885, 1.0);
    } else if (!eurocode && IsOldRectangular(family)) {
        kh = std::min(std::pow(300.0 / h, static_cast<double>(kOldSizeExponent)), 1.0);
    }
    // The factor is rounded through single precision, and fmdh below is rounded the same way.
    return static_cast<double>(static_cast<float>(kh));
}

void ApplySizeFactor(TimberCapacities& caps, const TimberDesignValues& values,
                     SectionFamily family, bool eurocode, double h) {
    caps.kh = SizeFactor(family, eurocode, h);
    caps.fmdh = static_cast<double>(static_cast<float>(values.fmd * caps.kh));
}

void FormDurationStrengths(TimberCapacities& caps, const TimberDesignValues& values) {
    for (int c = 0; c < kDurationClassCount; ++c) {
        // A kmodRef of zero gives zero strengths. Example: kmod 0.9 over kmodRef 0.8 with fvd 2.46
        // gives 2.7675, floored to 2.76.
        const double ratio = values.kmodRef > 0 ? values.kmod(c) / values.kmodRef : 0;
        caps.fvd[c] = FloorToHundredth(ratio * values.fvd);
        caps.fc90d[c] = FloorToHundredth(ratio * values.fc90d);
    }
}

void OldRectangularCapacities(TimberCapacities& caps, const TimberDesignValues& values, double b,
                              double h) {
    // With b, h in mm and strengths in N/mm², dividing by 1e6 gives kNm and by 1000 gives kN; 2/3
    // of b·h·fvd follows from τ = 1.5·V/A.
    caps.MRref = caps.fmdh * b * h * h / 6 / 1e6;
    caps.VRref = values.fvd * (2.0 / 3.0) * b * h / 1000;
}

void RectangularCapacities(TimberCapacities& caps, const TimberDesignValues& values, double b,
                           double h, double kcr, const ClassArray& M, const ClassArray& V) {
    const double W = b * h * h / 6;
    caps.MRref = caps.fmdh * W / 1e6;
    caps.VRref = values.fvd * (2.0 / 3.0) * b * h / 1000;
    for (int c = 0; c < kDurationClassCount; ++c) {
        const double ratio = values.kmodRef > 0 ? values.kmod(c) / values.kmodRef : 0;
        caps.fmd[c] = FloorToHundredth(ratio * caps.fmdh);
        caps.MR[c] = caps.fmd[c] * W / 1e6;
        // kcr scales the width that carries shear, both here and in tau.
        caps.VR[c] = kcr * caps.fvd[c] * (2.0 / 3.0) * b * h / 1000;
        // M is taken in N·mm and V in N, so sigma and tau are in N/mm²; a section without width or
        // depth gives 0.
        caps.sigma[c] = b > 0 && h > 0 ? FloorToHundredth(6 * M[c] / (h * h * b)) : 0;
        caps.tau[c] = b > 0 && h > 0 && kcr > 0 ? FloorToHundredth(1.5 * V[c] / (kcr * h * b)) : 0;
    }
}

std::optional<LogSection> LogSectionOf(double D) {
    for (const LogSection& s : kLogTable)
        if (s.D == D) return s;
    return std::nullopt;
}

void LogDurationStrengths(TimberCapacities& caps, const TimberDesignValues& values) {
    for (int c = 0; c < kDurationClassCount; ++c) {
        const double ratio = values.kmodRef > 0 ? values.kmod(c) / values.kmodRef : 0;
        caps.fvd[c] = FloorToHundredth(ratio * values.fvd);
        caps.fmd[c] = FloorToHundredth(ratio * values.fmd);
    }
}

void RoundLogCapacities(TimberCapacities& caps, const TimberDesignValues& values, double D,
                        double N, const ClassArray& M, const ClassArray& V) {
    const auto log = LogSectionOf(D);
    // An unknown diameter leaves every capacity as it was.
    if (!log) return;
    // N logs side by side multiply W and A; W in cm³ is 1000 mm³, so fmd·W/1000 is in kNm, and A
    // in cm² is 100 mm², so fvd·A/10 is in kN.
    const double W = log->W * N;  // cm³
    const double A = log->A * N;  // cm²
    caps.MRref = values.fmd * W * caps.kh / 1000;
    caps.VRref = values.fvd * (2.0 / 3.0) * A / 10;
    for (int c = 0; c < kDurationClassCount; ++c) {
        caps.MR[c] = caps.fmd[c] * W * caps.kh / 1000;
        caps.VR[c] = caps.fvd[c] * (2.0 / 3.0) * A / 10;
        caps.sigma[c] = FloorToHundredth(M[c] / (W * 1000));
        caps.tau[c] = FloorToHundredth(1.5 * V[c] / (A * 100));
    }
}

bool StrengthAccepted(const TimberCapacities& caps, bool eurocode, double Md, double Vd,
                      const ClassArray& M, const ClassArray& V) {
    // The old methods test only the reference capacities; the Eurocode fails on the first class
    // whose moment or shear resistance falls short.
    if (!eurocode) return caps.MRref >= Md / 1e6 && caps.VRref >= Vd / 1000;
    for (int c = 0; c < kDurationClassCount; ++c)
        if (caps.MR[c] < M[c] / 1e6 || caps.VR[c] < V[c] / 1000) return false;
    return true;
}

std::optional<LogSize> ParseLogSize(std::string_view text) {
    text = Trim(text);
    // "?" yields one log with diameter 0.
    if (text == "?") return LogSize{1, 0};
    if (const auto d = TableDiameter(text)) return LogSize{1, *d};
    // The form is count, x or X, diameter; spaces around the x make the count or the diameter fail
    // the digit test, and the count must be 1 .. 10 in at most two digits.
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const std::string_view countText = text.substr(0, x);
    if (!AllDigits(countText) || countText.size() > 2) return std::nullopt;
    int count = 0;
    std::from_chars(countText.data(), countText.data() + countText.size(), count);
    if (count < 1 || count > 10) return std::nullopt;
    const auto d = TableDiameter(text.substr(x + 1));
    if (!d) return std::nullopt;
    return LogSize{count, *d};
}

}  // namespace rakso8
