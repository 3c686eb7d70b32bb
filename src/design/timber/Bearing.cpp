#include "design/timber/Bearing.h"

#include "design/SectionFamilies.h"
#include "design/timber/StrengthChecks.h"
#include "model/Numeric.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rakso8 {

namespace {

constexpr const char* kCrLf = "\r\n";

std::string Plain(double value, char separator) {
    std::string text = ShortestDecimal(value);
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

std::array<bool, kDurationClassCount> LoadedClasses(const CalculationResults& r) {
    return {true, r.hasLongTerm != 0, r.hasMediumTerm != 0, r.hasShortTerm != 0,
            r.hasInstantaneous != 0};
}

enum class SupportKind { FirstFree, FirstOverhang, Intermediate, LastFree, LastOverhang };

SupportKind KindOf(const BeamModel& m, int s) {
    const int n = m.supportCount;
    if (s == 1) return m.leftCantilever > 0 ? SupportKind::FirstOverhang : SupportKind::FirstFree;
    if (s == n) return m.rightCantilever > 0 ? SupportKind::LastOverhang : SupportKind::LastFree;
    return SupportKind::Intermediate;
}

// The values of one support in the report layout: `first` is the flush
// value, `second` the one in parentheses.
std::string SupportText(SupportKind kind, const std::string& first, const std::string& second,
                        bool eurocode, bool perClass) {
    switch (kind) {
        case SupportKind::FirstFree:
            if (perClass) return first + "(" + second + ") /";
            return eurocode ? first + "(" + second + ") / " : first + " / (" + second + ") /  ";
        case SupportKind::FirstOverhang:
            return eurocode || perClass ? first + " / " : first + " /  ";
        case SupportKind::Intermediate:
            return first + " / ";
        case SupportKind::LastFree:
            if (perClass) return first + "(" + second + ")";
            return eurocode ? first + " (" + second + ")" : first + " / (" + second + ")";
        case SupportKind::LastOverhang:
            return eurocode || perClass ? first : first + " ";
    }
    return {};
}

}  // namespace

std::string BearingPerClassText(const BeamModel& m, const CalculationResults& results,
                                const DesignState& design, const ReportOptions& options) {
    static constexpr std::array<const char*, kDurationClassCount> kLengthLabels{
        "  Pysyvä aikaluokka          ", "  Pitkäaikainen aikaluokka    ",
        "  Keskipitkä aikaluokka      ", "  Lyhytaik aikaluokka         ",
        "  Hetkellinen aikaluokka     "};
    const char sep = options.decimalSeparator;
    const BearingResults& br = design.bearing;
    const auto loaded = LoadedClasses(results);
    std::string text = std::string(" Minimitukipinnat  ") + kCrLf;
    for (int c = 0; c < kDurationClassCount; ++c) {
        if (!loaded[static_cast<std::size_t>(c)]) continue;
        std::string lengths = kLengthLabels[static_cast<std::size_t>(c)];
        std::string factors = c == kLongTermClass ? "  Käytetyt kertoimt kc       "
                                                  : "  Käytetyt kertoimet kc       ";
        for (int s = 1; s <= m.supportCount; ++s) {
            const SupportBearing& sb = br.supports[static_cast<std::size_t>(s)];
            const SupportKind kind = KindOf(m, s);
            lengths += SupportText(kind, Plain(sb.l1ByClass[c], sep), Plain(sb.l2ByClass[c], sep),
                                   true, true);
            factors += SupportText(kind, Plain(sb.kc1ByClass[c], sep), Plain(sb.kc2ByClass[c], sep),
                                   true, true);
        }
        text += lengths + kCrLf + factors + kCrLf;
    }
    return text;
}

double BaseBearingFactor(SectionFamily family, bool overhangSupport) {
    if (IsEurocodeGlulam(family)) return 1.5;
    if (IsKerto(family)) return overhangSupport ? 1.25 : 1.0;
    return 1.25;
}

namespace {

// The bearing factor before it is cut to hundredths.
double UncutBearingFactor(BearingCase where, bool eurocode, double kc90, double l, double a) {
    if (l <= 0) return 0;
    double k = 1;
    if (eurocode) {
        const double edge = std::min(l, 30.0);
        switch (where) {
            case BearingCase::Flush: k = kc90 * (l + edge) / l; break;
            case BearingCase::BeyondEdge: k = kc90 * (l + 2 * edge) / l; break;
            case BearingCase::Overhang: {
                const double e = std::min(l / 2 + edge, a);
                k = kc90 * (l / 2 + edge + e) / l;
                break;
            }
        }
        return k;
    }
    switch (where) {
        case BearingCase::Flush: k = 1; break;
        case BearingCase::BeyondEdge: k = 1 + (150 - l) / 150; break;
        case BearingCase::Overhang:
            if (l <= 150 && a > 100 + l / 2)
                k = 1 + (150 - l) / 150;
            else if (l <= 150 && l / 2 < a && a < 100 + l / 2)
                k = 1 + (150 - l) * ((a - l / 2) / 100) / 150;
            break;
    }
    return std::clamp(k, 1.0, 2.0);
}

constexpr int kLongestBearing = 10000;  // mm

/// The first whole length from which the search for the shortest bearing
/// must look. The uncut capacity k·l grows with l (every Eurocode case and
/// the old flush and beyond-the-edge cases), and the cut factor is never
/// above the uncut one, so no length whose uncut capacity falls short of R
/// can pass: bisection finds the first that does not (a relative margin of
/// 1e-9 covers the cut's rounding). The old overhang factor drops to 1 where
/// a = 100 + l/2 exactly, so there only k ≤ 2 bounds the capacity.
int FirstBearingCandidate(BearingCase where, bool eurocode, double kc90, double a, double R, double fb) {
    if (!(fb > 0) || !(R > 0)) return 1;
    const double needed = R * (1 - 1e-9);
    if (!eurocode && where == BearingCase::Overhang)
        return static_cast<int>(std::clamp(std::floor(needed / (2 * fb)), 1.0, double{kLongestBearing}));
    int low = 1, high = kLongestBearing;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (UncutBearingFactor(where, eurocode, kc90, mid, a) * fb * mid >= needed)
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

}  // namespace

double BearingFactor(BearingCase where, bool eurocode, double kc90, double l, double a) {
    if (l <= 0) return 0;
    return FloorToHundredth(UncutBearingFactor(where, eurocode, kc90, l, a));
}

MinimumBearing MinimumBearingLength(BearingCase where, bool eurocode, double kc90, double a,
                                    double R, double f, double b) {
    for (int l = FirstBearingCandidate(where, eurocode, kc90, a, R, f * b); l <= kLongestBearing; ++l) {
        const double k = BearingFactor(where, eurocode, kc90, l, a);
        if (k * f * b * l >= R) return {static_cast<double>(l), k};
    }
    return {};
}

void BearingCheck(const BeamModel& m, const CalculationResults& res, DesignState& design) {
    const DesignSelection& sel = design.selection;
    const TimberCapacities& caps = design.timberCapacities;
    const double fOld = design.timberValues.fc90d;
    const bool eurocode = m.isEurocode();
    const double b = sel.width;
    const auto loaded = LoadedClasses(res);
    BearingResults& br = design.bearing;
    br = BearingResults{};
    const int n = std::min(m.supportCount, kMaxSupports);

    for (int s = 1; s <= n; ++s) {
        const auto si = static_cast<std::size_t>(s);
        SupportBearing& sb = br.supports[si];
        const SupportKind kind = KindOf(m, s);
        const bool overhang = kind == SupportKind::FirstOverhang || kind == SupportKind::LastOverhang;
        const bool endFree = kind == SupportKind::FirstFree || kind == SupportKind::LastFree;
        const double a = s == 1 ? m.leftCantilever : m.rightCantilever;
        const BearingCase first = overhang ? BearingCase::Overhang
                                  : endFree ? BearingCase::Flush
                                            : BearingCase::BeyondEdge;
        const double kc90 = BaseBearingFactor(sel.sectionFamily, overhang);
        if (!eurocode) {
            const double R = res.reactionMax[si];
            const MinimumBearing one = MinimumBearingLength(first, false, kc90, a, R, fOld, b);
            sb.l1 = sb.lmax1 = one.length;
            sb.kc1 = one.factor;
            if (endFree) {
                const MinimumBearing two =
                    MinimumBearingLength(BearingCase::BeyondEdge, false, kc90, a, R, fOld, b);
                sb.l2 = sb.lmax2 = two.length;
                sb.kc2 = two.factor;
            }
            continue;
        }
        for (int c = 0; c < kDurationClassCount; ++c) {
            if (!loaded[static_cast<std::size_t>(c)]) continue;
            const double R = res.reactionMaxByClass[static_cast<std::size_t>(c)][si];
            const double f = caps.fc90d[c];
            const MinimumBearing one = MinimumBearingLength(first, true, kc90, a, R, f, b);
            sb.l1ByClass[c] = one.length;
            sb.kc1ByClass[c] = one.factor;
            sb.lmax1 = std::max(sb.lmax1, one.length);
            if (endFree) {
                const MinimumBearing two =
                    MinimumBearingLength(BearingCase::BeyondEdge, true, kc90, a, R, f, b);
                sb.l2ByClass[c] = two.length;
                sb.kc2ByClass[c] = two.factor;
                sb.lmax2 = std::max(sb.lmax2, two.length);
            }
        }
    }

    for (int s = 2; s <= n; ++s) {
        const auto si = static_cast<std::size_t>(s);
        const double distance = m.supportPositions[si] - m.supportPositions[si - 1];
        if (br.supports[si - 1].lmax1 / 2 + br.supports[si].lmax1 / 2 > distance)
            br.overlapWarning += " HUOM! TUKIPINTOJA PÄÄLLEKKÄIN! JÄRJESTELE TUENNAT UUDELLEEN! " +
                                 std::to_string(s - 1) + " /  " + std::to_string(s) + " / ";
    }
}

void AppendBearingReport(const BeamModel& m, const DesignState& design, const ReportOptions& options,
                         std::string& text) {
    const char sep = options.decimalSeparator;
    const BearingResults& br = design.bearing;
    const bool eurocode = m.isEurocode();
    text += kCrLf;
    text += options.english() ? "Minimum support lenght [mm] " : "Minimitukipinnat [mm] ";
    const int n = std::min(m.supportCount, kMaxSupports);
    if (!eurocode) {
        std::string lengths, factors;
        for (int s = 1; s <= n; ++s) {
            const SupportBearing& sb = br.supports[static_cast<std::size_t>(s)];
            const SupportKind kind = KindOf(m, s);
            lengths += SupportText(kind, Plain(sb.l1, sep), Plain(sb.l2, sep), false, false);
            factors += SupportText(kind, Plain(sb.kc1, sep), Plain(sb.kc2, sep), false, false);
        }
        text += lengths + kCrLf + factors;
        return;
    }
    text += "      ";
    for (int s = 1; s <= n; ++s) {
        const SupportBearing& sb = br.supports[static_cast<std::size_t>(s)];
        text += SupportText(KindOf(m, s), Plain(sb.lmax1, sep), Plain(sb.lmax2, sep), true, false);
    }
    text += br.overlapWarning;
    text += kCrLf;
}

}  // namespace rakso8
