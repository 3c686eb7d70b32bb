#include "design/timber/Vibration.h"

#include "design/Deflection.h"
#include "model/Numeric.h"

#include <algorithm>
#include <cmath>

namespace rakso8 {

namespace {

constexpr const char* kCrLf = "\r\n";

// The quasi-permanent lumped load (N) of the stations with lo < x < hi.
double QuasiPermanentLoad(const BeamModel& model, const CalculationResults& r, double lo, double hi) {
    const double psi21 = static_cast<double>(model.qk1Psi2);
    const double psi22 = model.qk2Psi2;
    auto at = [](const StationArray& a, int j) {
        return j < static_cast<int>(a.size()) ? a[static_cast<std::size_t>(j)] : 0.0;
    };
    double m = 0;
    const int last = std::min(r.stationCount, static_cast<int>(r.stationX.size()) - 1);
    for (int j = 0; j <= last; ++j) {
        const double x = r.stationX[static_cast<std::size_t>(j)];
        if (x > lo && x < hi)
            m += at(r.baseElementG, j) + psi21 * at(r.baseElementQ1, j) + psi22 * at(r.baseElementQ2, j);
    }
    return m;
}

double MassPerArea(double loadN, double loadWidthMm, double lengthMm) {
    if (loadWidthMm <= 0 || lengthMm <= 0) return 0;
    return 1e5 * loadN / (loadWidthMm * lengthMm);
}

}  // namespace

double FloorFrequency(double L, double EI, double mu, double s) {
    if (L <= 0 || mu <= 0 || s <= 0 || EI <= 0) return 0;
    const double Lm = L / 1000;
    const double k = 3.14 / (2 * Lm * Lm);
    return std::trunc(k * std::sqrt((EI / mu) / (s / 1000)));
}

void FloorVibrationCheck(const BeamModel& m, const CalculationResults& results, DesignState& design) {
    const DesignSelection& sel = design.selection;
    VibrationResults& v = design.vibration;
    v = VibrationResults{};
    const SectionDeflections& d = design.deflections;
    const double EIN = SectionStiffness(design) / 1000;
    const double s = m.loadWidth;
    const double sm = s / 1000;
    const double b = sel.width;
    const double rA = 0.5 * std::min(std::sqrt(sm / 0.6), 0.5);
    const double rC = std::min(sm / 0.6, 0.3);
    const bool glued = sel.floorGluing == 1 || sel.floorGluing == 2;
    double deckRatio = 1;  // EI_N / EI of the glued deck, as last formed for a span

    for (int p = 1; p <= std::min(m.spanCount, kMaxSpans); ++p) {
        const auto i = static_cast<std::size_t>(p);
        const double L = m.memberLengths[i];
        const double Lm = L / 1000;
        const double mu = MassPerArea(
            QuasiPermanentLoad(m, results, m.supportPositions[i], m.supportPositions[i + 1]), s, L);
        v.mass[i] = mu;
        if (mu <= 0) {
            v.noMass = true;
            return;
        }
        v.f1[i] = FloorFrequency(L, EIN, mu, s);
        double ratio = 1;
        if (glued && s <= 600 && b <= 100) {
            double EIT = EIN * (sm + 0.4) * (2.2 - 0.1 * Lm);
            if (b >= 50) EIT *= 1.15 - 0.003 * b;
            const double EIsite = (EIT + EIN) / 2;
            const double deckEI = sel.floorGluing == 1 ? EIsite : EIT;
            v.f1[i] = FloorFrequency(L, deckEI, mu, s);
            ratio = deckEI > 0 ? EIN / deckEI : 1;
            deckRatio = ratio;
        }
        const double rB = 0.1 + Lm / 30;
        v.wA[i] = rA * d.w1kN[i] * ratio;
        v.wB[i] = rB * d.w1kN[i] * ratio;
        v.wC[i] = rC * d.w1kN[i] * ratio;
    }

    auto overhang = [&](int p, double Lc, double lo, double hi) {
        const auto i = static_cast<std::size_t>(p);
        double mu = MassPerArea(QuasiPermanentLoad(m, results, lo, hi), s, Lc);
        if (mu == 0) mu = 0.1;
        v.mass[i] = mu;
        const double Lcm = Lc / 1000;
        v.f1[i] = mu > 0 && EIN > 0 ? std::trunc(3.14 / (2 * Lcm * Lcm) * std::sqrt(EIN / mu)) : 0;
        if (v.f1[i] >= 9) {
            const double rB = 0.1 + Lcm / 30;
            const double ratio = deckRatio;
            v.wA[i] = rA * d.w1kN[i] * ratio;
            v.wB[i] = rB * d.w1kN[i] * ratio;
            v.wC[i] = rC * d.w1kN[i] * ratio;
        }
    };
    const int n = std::min(m.supportCount, kMaxSupports);
    if (m.leftCantilever > 0 && n >= 1)
        overhang(kLeftCantilever, m.leftCantilever, -1e300, m.supportPositions[1]);
    if (m.rightCantilever > 0 && n >= 1)
        overhang(kRightCantilever, m.rightCantilever, m.supportPositions[static_cast<std::size_t>(n)], 1e300);
}

void AppendVibrationReport(const BeamModel& m, const DesignState& design, const ReportOptions& options,
                           std::string& text) {
    const VibrationResults& v = design.vibration;
    const SectionDeflections& d = design.deflections;
    const bool english = options.english();
    const char sep = options.decimalSeparator;
    text += kCrLf;
    if (v.noMass) {
        text += english ? "Not floor frequensy calculation possible."
                        : "Värähtelytarkastelua ei voitu suorittaa.";
        return;
    }
    const bool left = m.leftCantilever > 0;
    const bool right = m.rightCantilever > 0;
    const int n = std::min(m.spanCount, kMaxSpans);
    // One line over the positions: left overhang, spans, right overhang.
    auto line = [&](auto&& value, bool onlyResonant) {
        std::string s;
        auto shown = [&](int p) { return !onlyResonant || v.f1[static_cast<std::size_t>(p)] >= 9; };
        if (left && shown(kLeftCantilever)) s += value(kLeftCantilever) + " / ";
        for (int p = 1; p <= n; ++p)
            if (shown(p)) s += value(p) + " / ";
        if (right && shown(kRightCantilever)) s += value(kRightCantilever);
        return s;
    };
    auto frequency = [&](int p) {
        std::string t = ShortestDecimal(v.f1[static_cast<std::size_t>(p)]);
        return t;
    };
    auto oneKn = [&](int p) { return FormatNumber(d.w1kN[static_cast<std::size_t>(p)], "0.0", sep); };
    auto deck = [&](const MemberArray& w) {
        return [&w, sep](int p) { return FormatNumber(w[static_cast<std::size_t>(p)], "0.00", sep); };
    };
    text += (english ? "Floor frequensy Hz  " : "Ominaistaajuudet Hz  ") + line(frequency, false) + kCrLf;
    text += (english ? "Deflections of 1kN concentrated Load (mm)   " : "1kN pistevoiman taipumat (mm)   ") +
            line(oneKn, false) + kCrLf;
    text += (english ? "1 kN/, timber floor, blocked               (mm)  " : "1kN / puukansi, kapuloitu (mm)   ") +
            line(deck(v.wA), true) + kCrLf;
    text += (english ? "1 kN, Plywood + concrete slab          (mm)   " : "1 kN / betonikansi             (mm)   ") +
            line(deck(v.wB), true) + kCrLf;
    text += (english ? "1 kN, floor insulation + concrete slab (mm)   " : "1 kN /villa-/betonikansi     (mm)   ") +
            line(deck(v.wC), true);
    if (right) text += kCrLf;
}

}  // namespace rakso8
