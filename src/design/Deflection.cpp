#include "design/Deflection.h"

#include "design/SectionFamilies.h"
#include "design/timber/StrengthChecks.h"
#include "model/Numeric.h"

#include <algorithm>
#include <cmath>

namespace rakso8 {

namespace {

constexpr const char* kCrLf = "\r\n";

bool HasLeftOverhang(const BeamModel& m) {
    return m.supportCount >= 1 && m.supportPositions[1] > m.beamStart;
}

bool HasRightOverhang(const BeamModel& m) {
    return m.supportCount >= 1 && m.supportPositions[static_cast<std::size_t>(m.supportCount)] < m.totalLength;
}

std::string Plain(double value, char separator) {
    std::string text = ShortestDecimal(value);
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

}  // namespace

double SectionStiffness(const DesignState& design) {
    const DesignSelection& sel = design.selection;
    const SectionFamily family = sel.sectionFamily;
    if (IsRoundLog(family)) {
        const auto log = LogSectionOf(sel.logDiameter);
        if (!log) return 0;
        return design.timberValues.E0mean * 10 * log->I * sel.logCount;
    }
    if (IsTimber(family)) {
        const double b = sel.width;
        const double h = sel.height;
        return design.timberValues.E0mean * b * h * h * h / 12 / 1000;
    }
    return 10 * 210000.0 * design.steelSection.secondMoment;
}

std::vector<int> DeflectionPositions(const BeamModel& model) {
    std::vector<int> positions;
    for (int p = 1; p <= std::min(model.spanCount, kMaxSpans); ++p) positions.push_back(p);
    if (HasLeftOverhang(model)) positions.push_back(kLeftCantilever);
    if (HasRightOverhang(model)) positions.push_back(kRightCantilever);
    return positions;
}

void ComputeSectionDeflections(const BeamModel& m, const CalculationResults& res, DesignState& design) {
    const double EI = SectionStiffness(design);
    if (EI == 0) return;
    const double r = 1 / EI;
    SectionDeflections& d = design.deflections;
    const double kdef = design.timberValues.kdef;
    const double psi01 = m.qk1Psi0, psi11 = m.qk1Psi1, psi21 = static_cast<double>(m.qk1Psi2);
    const double psi02 = m.qk2Psi0, psi12 = m.qk2Psi1, psi22 = m.qk2Psi2;

    for (int p : DeflectionPositions(m)) {
        const auto i = static_cast<std::size_t>(p);
        if (!m.isEurocode()) {
            d.wInst[i] = r * res.deflectionByPass[1][i];
            continue;
        }
        const double G = res.deflectionByPass[3][i];
        const double Q1 = res.deflectionByPass[6][i];
        const double Q2 = res.deflectionByPass[7][i];
        const double P = res.deflectionByPass[8][i];
        d.wInst[i] = r * std::max(G + Q1 + psi02 * Q2, G + Q2 + psi01 * Q1);
        d.wFin[i] = r * std::max(G * (1 + kdef) + Q1 * (1 + psi21 * kdef) + Q2 * (psi02 + psi22 * kdef),
                                 G * (1 + kdef) + Q2 * (1 + psi22 * kdef) + Q1 * (psi01 + psi21 * kdef));
        d.wFreq[i] = r * std::max(std::fabs(G + psi11 * Q1 + psi22 * Q2),
                                  std::fabs(G + psi21 * Q1 + psi12 * Q2));
        d.w1kN[i] = r * P;
        if (p <= kMaxSpans) d.wG[i] = r * G;
    }
}

double EffectiveDeflectionDivisor(const DesignSelection& selection) {
    return selection.deflectionDivisor > 0 ? selection.deflectionDivisor : 200;
}

std::vector<DeflectionRow> PrintedDeflectionRows(const BeamModel& m, const DesignState& design) {
    const bool timber = IsTimber(design.selection.sectionFamily);
    std::vector<DeflectionRow::Kind> kinds;
    if (m.isEurocode())
        kinds = {DeflectionRow::Kind::Instantaneous,
                 timber ? DeflectionRow::Kind::Final : DeflectionRow::Kind::Frequent};
    else if (timber || m.designCode != DesignCode::PermissibleStress)
        kinds = {DeflectionRow::Kind::Instantaneous};

    const double divisor = EffectiveDeflectionDivisor(design.selection);
    const SectionDeflections& d = design.deflections;
    std::vector<DeflectionRow> rows;
    for (DeflectionRow::Kind kind : kinds) {
        const MemberArray& values = kind == DeflectionRow::Kind::Instantaneous ? d.wInst
                                    : kind == DeflectionRow::Kind::Final       ? d.wFin
                                                                               : d.wFreq;
        DeflectionRow row{kind, {}};
        for (int p : DeflectionPositions(m)) {
            const auto i = static_cast<std::size_t>(p);
            const double length = p == kLeftCantilever    ? m.leftCantilever
                                  : p == kRightCantilever ? m.rightCantilever
                                                          : m.memberLengths[i];
            const double allowed = p <= kMaxSpans ? length / divisor : length / (divisor / 2);
            const double u = allowed != 0 ? std::fabs(values[i] / allowed) : 0;
            row.entries.push_back({p, values[i], allowed, u});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

bool DeflectionsWithinLimits(const BeamModel& model, const DesignState& design) {
    for (const DeflectionRow& row : PrintedDeflectionRows(model, design))
        for (const DeflectionRow::Entry& e : row.entries)
            if (e.utilisation > 1) return false;
    return true;
}

bool AppendDeflectionReport(const BeamModel& m, const DesignState& design, const ReportOptions& options,
                            std::string& text) {
    const std::vector<DeflectionRow> rows = PrintedDeflectionRows(m, design);
    if (rows.empty()) return true;
    const bool english = options.english();
    const char sep = options.decimalSeparator;
    const double divisor = EffectiveDeflectionDivisor(design.selection);

    text += english ? "Deflection due to unfactored load" : "Taipumat Winst/Wfin (mm) / prosenttia annetuista raja-arvoista ";
    text += english ? " (Deflection limit L/" : " (Sall taip L/";
    text += Plain(divisor, sep) + ")";
    if (HasLeftOverhang(m) || HasRightOverhang(m)) text += "/L/" + Plain(divisor / 2, sep) + ")!";
    text += kCrLf;

    bool ok = true;
    bool first = true;
    for (const DeflectionRow& row : rows) {
        if (!first) {
            text += kCrLf;
            if (row.kind == DeflectionRow::Kind::Frequent) {
                text += english ? "Frequent combination"
                                : "  Kuormayhdistelmän \"tavallinen\" max taipumat ";
                text += kCrLf;
            }
        }
        // The left overhang comes first, the right one last.
        std::vector<DeflectionRow::Entry> ordered;
        for (const auto& e : row.entries)
            if (e.position == kLeftCantilever) ordered.push_back(e);
        for (const auto& e : row.entries)
            if (e.position <= kMaxSpans) ordered.push_back(e);
        for (const auto& e : row.entries)
            if (e.position == kRightCantilever) ordered.push_back(e);
        for (const auto& e : ordered) {
            if (e.utilisation > 1) ok = false;
            if (e.position == kLeftCantilever) {
                text += FormatNumber(e.value, "0.0  ", sep) + FormatNumber(e.utilisation, "(0%)", sep);
            } else if (e.position == kRightCantilever) {
                text += "  " + FormatNumber(e.value, first ? "0.0  " : "0.0 ", sep) + "( " +
                        FormatNumber(e.utilisation, "0%)", sep);
            } else {
                text += "  " + FormatNumber(e.value, "0.0  ", sep) + FormatNumber(e.utilisation, "(0%)", sep);
            }
        }
        first = false;
    }
    return ok;
}

}  // namespace rakso8
