#include "design/blocks/CheckRecords.h"

#include "design/Deflection.h"
#include "design/SectionFamilies.h"
#include "design/timber/LateralBuckling.h"
#include "design/timber/StrengthChecks.h"
#include "model/Numeric.h"
#include "model/ResultTexts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rakso8 {

namespace {

/// Numbers as the design report writes them, with the run's separator.
struct Numbers {
    char separator;

    std::string fixed(double v, const char* pattern) const { return FormatNumber(v, pattern, separator); }
    std::string plain(double v) const { return WithSeparator(ShortestDecimal(RoundTo(v, 6)), separator); }
    std::string kNm(double v) const { return fixed(v, "0.000"); }
    std::string kN(double v) const { return fixed(v, "0.000"); }
    std::string stress(double v) const { return fixed(v, "0.00"); }
    std::string mm(double v) const { return fixed(v, "0.0"); }
};

CheckVerdict VerdictOf(double utilisation) {
    return utilisation <= 1 ? CheckVerdict::Ok : CheckVerdict::Fails;
}

double Ratio(double design, double resistance) {
    return resistance > 0 ? std::fabs(design) / resistance : (design == 0 ? 0 : 1e9);
}

/// A check's utilisation, design value / resistance, and its verdict.
void Judge(CheckRecord& check, double design, double resistance) {
    check.utilisation = Ratio(design, resistance);
    check.verdict = VerdictOf(check.utilisation);
}

bool ClassLoaded(const CalculationResults& r, int c) {
    switch (c) {
        case kPermanentClass: return r.hasG != 0;
        case kLongTermClass: return r.hasLongTerm != 0;
        case kMediumTermClass: return r.hasMediumTerm != 0;
        case kShortTermClass: return r.hasShortTerm != 0;
        default: return r.hasInstantaneous != 0;
    }
}

std::string ClassFi(int c) { return DurationClassText(c, ReportLanguage::Finnish); }
std::string ClassEn(int c) { return DurationClassText(c, ReportLanguage::English); }
std::string MemberFi(int p) { return MemberText(p, ReportLanguage::Finnish); }
std::string MemberEn(int p) { return MemberText(p, ReportLanguage::English); }

double MemberLength(const BeamModel& m, int p) {
    if (p == kLeftCantilever) return m.leftCantilever;
    if (p == kRightCantilever) return m.rightCantilever;
    return m.memberLengths[Index(p)];
}

// --- Timber ------------------------------------------------------------------

struct TimberSection {
    bool log = false;
    double b = 0, h = 0;          // mm
    double W = 0, A = 0;          // mm³, mm² (logs: N logs)
};

TimberSection TimberSectionOf(const DesignSelection& sel) {
    TimberSection s;
    if (IsRoundLog(sel.sectionFamily)) {
        s.log = true;
        if (const auto log = LogSectionOf(sel.logDiameter)) {
            s.W = log->W * sel.logCount * 1000;
            s.A = log->A * sel.logCount * 100;
        }
        return s;
    }
    s.b = sel.width;
    s.h = sel.height;
    s.W = s.b * s.h * s.h / 6;
    s.A = s.b * s.h;
    return s;
}

void EurocodeTimberStrength(const BeamModel& m, const CalculationResults& r, const DesignState& d, const Numbers& n,
                            std::vector<CheckRecord>& out) {
    const TimberDesignValues& v = d.timberValues;
    const TimberCapacities& caps = d.timberCapacities;
    const TimberSection s = TimberSectionOf(d.selection);
    std::vector<CheckValue> section;
    if (s.log) {
        section.push_back({"W", n.fixed(s.W / 1000, "0.0"), "cm³"});
        section.push_back({"A", n.fixed(s.A / 100, "0.0"), "cm²"});
    } else {
        section.push_back({"b", n.plain(s.b), "mm"});
        section.push_back({"h", n.plain(s.h), "mm"});
    }
    for (int c = 0; c < kDurationClassCount; ++c) {
        if (!ClassLoaded(r, c)) continue;
        const auto i = Index(c);
        const double Md = r.governingMomentByClass[i] / 1e6;
        const double Vd = r.governingShearByClass[i] / 1000;

        CheckRecord bending;
        bending.nameFi = "Taivutus, " + ClassFi(c);
        bending.nameEn = "Bending, " + ClassEn(c);
        bending.clause = "EN 1995-1-1 6.1.6";
        bending.formula = s.log ? "σm,d = Md/W ≤ fm,d = kmod·kh·fm,k/γM"
                                : "σm,d = 6·Md/(b·h²) ≤ fm,d = kmod·kh·fm,k/γM";
        bending.values = {{"Md", n.kNm(Md), "kNm"}, {"x", n.plain(r.governingMomentXByClass[i]), "mm"}};
        bending.values.insert(bending.values.end(), section.begin(), section.end());
        bending.values.push_back({"kmod", n.plain(v.kmod(c)), ""});
        bending.values.push_back({"kh", n.fixed(caps.kh, "0.00"), ""});
        bending.values.push_back({"fm,k", n.plain(v.fmk), "N/mm²"});
        bending.values.push_back({"γM", n.plain(v.gammaM), ""});
        bending.result = "σm,d = " + n.stress(caps.sigma[i]) + " N/mm² ≤ fm,d = " + n.stress(caps.fmd[i]) +
                         " N/mm²; Md = " + n.kNm(Md) + " ≤ MRd = " + n.kNm(caps.MR[i]) + " kNm";
        Judge(bending, Md, caps.MR[i]);
        out.push_back(std::move(bending));

        CheckRecord shear;
        shear.nameFi = "Leikkaus, " + ClassFi(c);
        shear.nameEn = "Shear, " + ClassEn(c);
        shear.clause = "EN 1995-1-1 6.1.7";
        shear.formula = s.log ? "τd = 1.5·Vd/A ≤ fv,d = kmod·fv,k/γM"
                              : "τd = 1.5·Vd/(kcr·b·h) ≤ fv,d = kmod·fv,k/γM";
        shear.values = {{"Vd", n.kN(Vd), "kN"}, {"x", n.plain(r.governingShearXByClass[i]), "mm"}};
        shear.values.insert(shear.values.end(), section.begin(), section.end());
        if (!s.log) shear.values.push_back({"kcr", n.plain(m.kcr), ""});
        shear.values.push_back({"kmod", n.plain(v.kmod(c)), ""});
        shear.values.push_back({"fv,k", n.plain(v.fvk), "N/mm²"});
        shear.values.push_back({"γM", n.plain(v.gammaM), ""});
        shear.result = "τd = " + n.stress(caps.tau[i]) + " N/mm² ≤ fv,d = " + n.stress(caps.fvd[i]) +
                       " N/mm²; Vd = " + n.kN(Vd) + " ≤ VRd = " + n.kN(caps.VR[i]) + " kN";
        Judge(shear, Vd, caps.VR[i]);
        out.push_back(std::move(shear));
    }
}

void NationalTimberStrength(const BeamModel& m, const CalculationResults& r, const DesignState& d, const Numbers& n,
                            std::vector<CheckRecord>& out) {
    const TimberDesignValues& v = d.timberValues;
    const TimberCapacities& caps = d.timberCapacities;
    const TimberSection s = TimberSectionOf(d.selection);
    const std::string clause = m.designCode == DesignCode::PermissibleStress ? "RakMK B10 (SALL)" : "RakMK B10 (RAJA)";
    const double Md = r.maxAbsMoment / 1e6;
    const double Vd = r.maxAbsShear / 1000;

    CheckRecord bending;
    bending.nameFi = "Taivutus";
    bending.nameEn = "Bending";
    bending.clause = clause;
    bending.formula = "Md ≤ MR = Cf·fm·W";
    bending.values = {{"Md", n.kNm(Md), "kNm"}, {"Cf", n.fixed(caps.kh, "0.00"), ""},
                      {"fm", n.fixed(v.fmd, "0.00"), "N/mm²"}, {"W", n.fixed(s.W / 1000, "0.0"), "cm³"}};
    bending.result = "Md = " + n.kNm(Md) + " ≤ MR = " + n.kNm(caps.MRref) + " kNm";
    Judge(bending, Md, caps.MRref);
    out.push_back(std::move(bending));

    CheckRecord shear;
    shear.nameFi = "Leikkaus";
    shear.nameEn = "Shear";
    shear.clause = clause;
    shear.formula = "Vd ≤ VR = fv·(2/3)·A";
    shear.values = {{"Vd", n.kN(Vd), "kN"}, {"fv", n.fixed(v.fvd, "0.00"), "N/mm²"},
                    {"A", n.fixed(s.A / 100, "0.0"), "cm²"}};
    shear.result = "Vd = " + n.kN(Vd) + " ≤ VR = " + n.kN(caps.VRref) + " kN";
    Judge(shear, Vd, caps.VRref);
    out.push_back(std::move(shear));
}

void BearingRecords(const BeamModel& m, const CalculationResults& r, const DesignState& d, const Numbers& n,
                    std::vector<CheckRecord>& out) {
    const bool eurocode = m.isEurocode();
    for (int s = 1; s <= m.supportCount; ++s) {
        const SupportBearing& b = d.bearing.supports[Index(s)];
        CheckRecord record;
        record.nameFi = "Tukipinnan vähimmäispituus, tuki " + std::to_string(s);
        record.nameEn = "Minimum bearing length, support " + std::to_string(s);
        record.clause = eurocode ? "EN 1995-1-1 6.1.5" : "RakMK B10";
        record.formula = eurocode ? "Rd ≤ kc·fc,90,d·b·l, kc = kc,90·(l + min(l, 30 mm))/l" : "Rd ≤ kc·fc,90·b·l";
        record.values = {{"Rd", n.kN(r.reactionMax[Index(s)] / 1000), "kN"},
                         {"b", n.plain(d.selection.width), "mm"},
                         {"kc", n.fixed(b.kc1, "0.00"), ""}};
        if (eurocode) {
            // The governing class is the one that needs the longest bearing.
            int governing = kPermanentClass;
            for (int c = 0; c < kDurationClassCount; ++c)
                if (b.l1ByClass[Index(c)] > b.l1ByClass[Index(governing)]) governing = c;
            const auto g = Index(governing);
            record.values = {{"Rd", n.kN(r.reactionMaxByClass[g][Index(s)] / 1000), "kN"},
                             {"b", n.plain(d.selection.width), "mm"},
                             {"fc,90,d", n.stress(d.timberCapacities.fc90d[g]), "N/mm²"},
                             {"kc", n.fixed(b.kc1ByClass[g], "0.00"), ""}};
            record.result = "l ≥ " + n.plain(b.lmax1) + " mm (" + n.plain(b.lmax2) + " mm); " + ClassFi(governing);
            record.resultEn = "l ≥ " + n.plain(b.lmax1) + " mm (" + n.plain(b.lmax2) + " mm); " + ClassEn(governing);
        } else {
            record.result = "l ≥ " + n.plain(b.l1) + " mm (" + n.plain(b.l2) + " mm)";
        }
        out.push_back(std::move(record));
    }
}

void VibrationRecords(const BeamModel& m, const DesignState& d, const Numbers& n, std::vector<CheckRecord>& out) {
    const VibrationResults& v = d.vibration;
    if (v.noMass) return;
    for (int p = 1; p <= m.spanCount; ++p) {
        const auto i = Index(p);
        CheckRecord record;
        record.nameFi = "Lattian värähtely, " + MemberFi(p);
        record.nameEn = "Floor vibration, " + MemberEn(p);
        record.clause = "EN 1995-1-1 7.3.3";
        record.formula = "f1 = 3.14/(2·L²)·√(EI/(m·s)); w = r·w(1 kN)";
        record.values = {{"L", n.plain(m.memberLengths[i]), "mm"},
                         {"m", n.fixed(v.mass[i], "0.0"), "kg/m²"},
                         {"s", n.plain(m.loadWidth), "mm"},
                         {"E0,mean", n.plain(d.timberValues.E0mean), "N/mm²"}};
        record.result = "f1 = " + n.plain(v.f1[i]) + " Hz; w(1 kN) = " + n.mm(d.deflections.w1kN[i]) + " mm";
        out.push_back(std::move(record));
    }
}

void LateralSupportRecords(const BeamModel& m, const DesignState& d, const Numbers& n, std::vector<CheckRecord>& out) {
    for (int p = 1; p <= kMemberCount; ++p) {
        const double spacing = d.lateralSupports.spacing[Index(p)];
        if (p > m.spanCount && p <= kMaxSpans) continue;
        if (MemberLength(m, p) <= 0) continue;
        CheckRecord record;
        record.nameFi = "Kiepahdus, sivutukiväli, " + MemberFi(p);
        record.nameEn = "Lateral buckling, lateral support spacing, " + MemberEn(p);
        record.clause = "EN 1995-1-1 6.3.3";
        record.formula = "σm,d ≤ kcrit·fm,d; λrel,m = √(fm,k/σm,crit), σm,crit = c·b²·E0,05/(h·lef)";
        record.values = {{"L", n.plain(MemberLength(m, p)), "mm"},
                         {"b", n.plain(d.selection.width), "mm"},
                         {"h", n.plain(d.selection.height), "mm"},
                         {"c", n.plain(LateralBucklingFactorC(d.selection.sectionFamily)), ""},
                         {"E0,05", n.plain(d.timberValues.E005), "N/mm²"},
                         {"fm,k", n.plain(d.timberValues.fmk), "N/mm²"}};
        record.result = "sivutukiväli ≤ " + n.plain(spacing) + " mm";
        record.resultEn = "lateral support spacing ≤ " + n.plain(spacing) + " mm";
        out.push_back(std::move(record));
    }
}

// --- Deflections -------------------------------------------------------------

struct DeflectionText {
    const char* nameFi;
    const char* nameEn;
    const char* formula;
};

DeflectionText DeflectionTextOf(const BeamModel& m, DeflectionRow::Kind kind) {
    if (!m.isEurocode()) return {"Taipuma", "Deflection", "w = w̄d/EI ≤ L/n"};
    switch (kind) {
        case DeflectionRow::Kind::Instantaneous:
            return {"Taipuma winst", "Deflection winst",
                    "winst = max(wG + wQ1 + ψ0,2·wQ2, wG + wQ2 + ψ0,1·wQ1) ≤ L/n"};
        case DeflectionRow::Kind::Final:
            return {"Taipuma wfin", "Deflection wfin",
                    "wfin = max(wG(1+kdef) + wQ1(1+ψ2,1·kdef) + wQ2(ψ0,2+ψ2,2·kdef), "
                    "wG(1+kdef) + wQ2(1+ψ2,2·kdef) + wQ1(ψ0,1+ψ2,1·kdef)) ≤ L/n"};
        case DeflectionRow::Kind::Frequent: break;
    }
    return {"Taipuma, tavallinen yhdistelmä", "Deflection, frequent combination",
            "wfreq = max(|wG + ψ1,1·wQ1 + ψ2,2·wQ2|, |wG + ψ2,1·wQ1 + ψ1,2·wQ2|) ≤ L/n"};
}

void DeflectionRecords(const BeamModel& m, const DesignState& d, const Numbers& n, std::vector<CheckRecord>& out) {
    const double divisor = EffectiveDeflectionDivisor(d.selection);
    const bool timber = IsTimber(d.selection.sectionFamily);
    for (const DeflectionRow& row : PrintedDeflectionRows(m, d)) {
        const DeflectionText text = DeflectionTextOf(m, row.kind);
        for (const DeflectionRow::Entry& e : row.entries) {
            CheckRecord record;
            record.nameFi = std::string(text.nameFi) + ", " + MemberFi(e.position);
            record.nameEn = std::string(text.nameEn) + ", " + MemberEn(e.position);
            record.clause = !m.isEurocode() ? (timber ? "RakMK B10" : "RakMK B7")
                            : timber         ? "EN 1995-1-1 7.2, EN 1990 A1.4"
                                             : "EN 1993-1-1 7.2, EN 1990 A1.4";
            record.formula = text.formula;
            const bool overhang = e.position > kMaxSpans;
            record.values = {{"L", n.plain(MemberLength(m, e.position)), "mm"},
                             {"n", n.plain(overhang ? divisor / 2 : divisor), ""}};
            if (row.kind == DeflectionRow::Kind::Final) record.values.push_back({"kdef", n.plain(d.timberValues.kdef), ""});
            if (m.isEurocode()) {
                record.values.push_back({"ψ0,1", n.plain(m.qk1Psi0), ""});
                record.values.push_back({"ψ0,2", n.plain(m.qk2Psi0), ""});
                if (row.kind != DeflectionRow::Kind::Instantaneous) {
                    record.values.push_back({"ψ2,1", n.plain(static_cast<double>(m.qk1Psi2)), ""});
                    record.values.push_back({"ψ2,2", n.plain(m.qk2Psi2), ""});
                }
            }
            record.result = "w = " + n.mm(e.value) + " mm ≤ " + n.mm(e.allowed) + " mm";
            record.utilisation = e.utilisation;
            record.verdict = VerdictOf(e.utilisation);
            out.push_back(std::move(record));
        }
    }
}

// --- Steel -------------------------------------------------------------------

std::string SteelTitle(const DesignState& d, const Numbers& n) {
    const DesignSelection& sel = d.selection;
    const SectionFamily family = sel.sectionFamily;
    const std::string key = KeyOf(family);
    if (IsRolled(family)) return key + " " + n.plain(sel.height);
    if (family == SectionFamily::PPU || family == SectionFamily::RPPU)
        return key + " " + n.plain(d.steelSection.diameter) + "x" + n.plain(sel.wallThickness);
    if (IsTube(family))
        return key + " " + n.plain(sel.height) + "x" + n.plain(sel.width) + "x" + n.plain(sel.wallThickness);
    return key + " " + n.plain(sel.width) + "x" + n.plain(sel.height) + "x" + n.plain(d.steelSection.webThickness);
}

void SteelStrength(const BeamModel& m, const CalculationResults& r, const DesignState& d, const Numbers& n,
                   std::vector<CheckRecord>& out) {
    const SteelSection& s = d.steelSection;
    const DesignResult& res = d.result;
    const double fy = d.selection.fy;
    const bool eurocode = m.isEurocode();
    const double gammaM0 = d.resistanceFactor > 0 ? 1 / d.resistanceFactor : 1;
    const double Md = r.maxAbsMoment / 1e6;
    const double Vd = r.maxAbsShear / 1000;

    CheckRecord classes;
    classes.nameFi = "Poikkileikkausluokka";
    classes.nameEn = "Cross-section class";
    classes.clause = eurocode ? "EN 1993-1-1 5.5, taulukko 5.2" : "RakMK B7";
    classes.formula = eurocode ? "c/t ≤ raja·ε, ε = √(235/fy)" : "c/t ≤ raja·k, k = √(E/fy)";
    classes.formulaEn = eurocode ? "c/t ≤ limit·ε, ε = √(235/fy)" : "c/t ≤ limit·k, k = √(E/fy)";
    classes.values = {{"fy", n.plain(fy), "N/mm²"}};
    if (eurocode) classes.values.push_back({"ε", n.fixed(std::sqrt(235 / fy), "0.000"), ""});
    classes.result = "laippa/uuma " + std::to_string(s.flangeClass) + "/" + std::to_string(s.webClass);
    classes.resultEn = "flange/web " + std::to_string(s.flangeClass) + "/" + std::to_string(s.webClass);
    out.push_back(std::move(classes));

    CheckRecord bending;
    bending.nameFi = "Taivutus";
    bending.nameEn = "Bending";
    bending.clause = eurocode ? "EN 1993-1-1 6.2.5" : "RakMK B7";
    const bool plastic = s.flangeClass <= 2 && s.webClass <= 2;
    const double alpha = s.elasticModulus > 0 ? s.plasticModulus / s.elasticModulus : 0;
    bending.formula = eurocode ? "MEd ≤ Mc,Rd = α·Wel·fy/γM0, α = min(Wpl/Wel, 1.2) (luokat 1–2), 1 (luokka 3)"
                               : "Md ≤ MR = α·Wel·fy";
    if (eurocode) bending.formulaEn = "MEd ≤ Mc,Rd = α·Wel·fy/γM0, α = min(Wpl/Wel, 1.2) (classes 1–2), 1 (class 3)";
    bending.values = {{"MEd", n.kNm(Md), "kNm"},
                      {"Wel", n.fixed(s.elasticModulus, "0.00"), "cm³"},
                      {"α", n.fixed(plastic ? alpha : 1.0, "0.000"), ""},
                      {"fy", n.plain(fy), "N/mm²"}};
    if (eurocode) bending.values.push_back({"γM0", n.plain(gammaM0), ""});
    bending.result = "MEd = " + n.kNm(Md) + " ≤ Mc,Rd = " + n.kNm(res.momentCapacity) + " kNm";
    Judge(bending, Md, res.momentCapacity);
    out.push_back(std::move(bending));

    CheckRecord shear;
    shear.nameFi = "Leikkaus";
    shear.nameEn = "Shear";
    shear.clause = eurocode ? "EN 1993-1-1 6.2.6" : "RakMK B7";
    shear.formula = eurocode ? "VEd ≤ Vpl,Rd = Av·fy/(√3·γM0)" : "Vd ≤ VR = 0.6·fy·Av";
    shear.values = {{"VEd", n.kN(Vd), "kN"}, {"fy", n.plain(fy), "N/mm²"}};
    if (eurocode) {
        if (s.shearArea > 0) shear.values.push_back({"Av", n.fixed(s.shearArea, "0.0"), "mm²"});
        shear.values.push_back({"γM0", n.plain(gammaM0), ""});
    } else if (s.shearAreaOld > 0) {
        shear.values.push_back({"Av", n.plain(s.shearAreaOld), "cm²"});
    }
    shear.result = "VEd = " + n.kN(Vd) + " ≤ Vpl,Rd = " + n.kN(res.shearCapacity) + " kN";
    Judge(shear, Vd, res.shearCapacity);
    out.push_back(std::move(shear));

    CheckRecord combined;
    combined.nameFi = "Taivutus ja leikkaus";
    combined.nameEn = "Bending and shear";
    combined.clause = eurocode ? "EN 1993-1-1 6.2.8" : "RakMK B7";
    combined.formula = eurocode ? "MEd ≤ MV,Rd, ρ = (2·VEd/Vpl,Rd − 1)² kun VEd > 0.5·Vpl,Rd"
                                : "yhteisvaikutus M+V ≤ 1";
    combined.formulaEn = eurocode ? "MEd ≤ MV,Rd, ρ = (2·VEd/Vpl,Rd − 1)² where VEd > 0.5·Vpl,Rd"
                                  : "interaction M+V ≤ 1";
    if (res.maxInteraction > 0) {
        combined.values = {{"x", n.plain(std::trunc(res.maxInteractionX)), "mm"}};
        combined.result = "M/MV,Rd = " + n.fixed(res.maxInteraction, "0.00");
        combined.utilisation = res.maxInteraction;
        combined.verdict = res.combinedOk != 0 ? CheckVerdict::Ok : CheckVerdict::Fails;
    } else {
        combined.result = eurocode ? "VEd ≤ 0.5·Vpl,Rd kaikkialla: ei pienennystä" : "ei merkitsevä";
        combined.resultEn = eurocode ? "VEd ≤ 0.5·Vpl,Rd everywhere: no reduction" : "not significant";
        combined.verdict = res.combinedOk != 0 ? CheckVerdict::Information : CheckVerdict::Fails;
    }
    out.push_back(std::move(combined));

    if (eurocode && IsRolled(d.selection.sectionFamily)) {
        // The run checks the section, not its buckling: say so rather than
        // let a missing line read as a passed check.
        CheckRecord ltb;
        ltb.nameFi = "Kiepahdus";
        ltb.nameEn = "Lateral-torsional buckling";
        ltb.clause = "EN 1993-1-1 6.3.2";
        ltb.formula = "MEd ≤ Mb,Rd = χLT·Wy·fy/γM1";
        ltb.result = "ei mitoitusajossa: puristettu laippa oletetaan sivusuunnassa tuetuksi; "
                     "tarkista Mcr-laskimella (rakso8-cli ltb)";
        ltb.resultEn = "not part of the design run: the compression flange is taken as laterally restrained; "
                       "check with the Mcr calculator (rakso8-cli ltb)";
        out.push_back(std::move(ltb));
    }
    if (!d.tubeBuckling.ltbVerdictText.empty()) {
        CheckRecord ltb;
        ltb.nameFi = "Kiepahdus, alustava tarkastelu";
        ltb.nameEn = "Lateral-torsional buckling, screening";
        ltb.clause = "EN 1993-1-1 6.3.2";
        ltb.formula = "L/(h − t) ≤ raja";
        ltb.formulaEn = "L/(h − t) ≤ limit";
        ltb.values = {{"L/(h − t)max", n.fixed(d.tubeBuckling.ltbSlendernessLimit, "0.0"), ""}};
        ltb.result = d.tubeBuckling.ltbVerdictText;
        out.push_back(std::move(ltb));
    }
}

std::string TimberTitle(const DesignState& d, const Numbers& n) {
    const DesignSelection& sel = d.selection;
    if (IsRoundLog(sel.sectionFamily))
        return KeyOf(sel.sectionFamily) + " " + n.plain(sel.logCount) + " x " + n.plain(sel.logDiameter);
    return KeyOf(sel.sectionFamily) + " " + n.plain(sel.width) + " x " + n.plain(sel.height);
}

std::string MethodOf(const BeamModel& m, bool timber) {
    if (m.isEurocode()) return timber ? "EN 1995-1-1" : "EN 1993-1-1";
    const std::string code = DesignCodeText(m.designCode);
    return (timber ? "RakMK B10 " : "RakMK B7 ") + code;
}

}  // namespace

CheckedSection BuildCheckedSection(const BeamModel& model, const CalculationResults& results,
                                   const DesignState& design, char decimalSeparator) {
    const Numbers n{decimalSeparator};
    const bool timber = IsTimber(design.selection.sectionFamily);
    CheckedSection section;
    section.method = MethodOf(model, timber);
    if (timber) {
        section.title = TimberTitle(design, n);
        if (model.isEurocode()) EurocodeTimberStrength(model, results, design, n, section.checks);
        else NationalTimberStrength(model, results, design, n, section.checks);
        DeflectionRecords(model, design, n, section.checks);
        BearingRecords(model, results, design, n, section.checks);
        if (model.isEurocode()) {
            VibrationRecords(model, design, n, section.checks);
            if (!IsRoundLog(design.selection.sectionFamily)) LateralSupportRecords(model, design, n, section.checks);
        }
        return section;
    }
    section.title = SteelTitle(design, n);
    SteelStrength(model, results, design, n, section.checks);
    DeflectionRecords(model, design, n, section.checks);
    return section;
}

}  // namespace rakso8
