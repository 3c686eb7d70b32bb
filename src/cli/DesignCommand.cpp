#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "cli/JsonStyle.h"
#include "design/DesignChoices.h"
#include "design/SectionFamilies.h"
#include "design/DesignRun.h"
#include "design/timber/StrengthChecks.h"
#include "session/BeamEditor.h"
#include "session/DesignSession.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <ostream>
#include <string>

namespace rakso8 {

namespace {

using nlohmann::json;

constexpr const char* kDesignUsage =
    "käyttö: rakso8-cli design FILE --family KEY [--width B] [--height H] [--service-class 1..4]\n"
    "        [--duration D] [--kcr 0.67|1.00] [--deflection-divisor N] [--floor-gluing 0|1|2]\n"
    "        [--english] [--json] [--extra]\n"
    "        rakso8-cli design FILE --family KEY [--width B] [--height H] [--wall T] [--diameter D]\n"
    "        [--grade 235|275|355] [--deflection-divisor N] [--english] [--json] [--extra]\n"
    "  KEY: T18 T24 T30 T40 C18 C24 C30 C35 L30 L40 GL24c GL30c GL30h KERTO-S PH P_H\n"
    "       IPE INP HEA HEB HEM UNP (--height: nimelliskoko), L-T L-E RNPU RSPU (--width),\n"
    "       RPPU (--diameter), SPU (--width --height --wall), PPU (--diameter --wall)\n"
    "  kun koko puuttuu tai on 0 tai ?, ohjelma valitsee ensimmäisen riittävän profiilin\n"
    "  D:   vanhoilla menetelmillä A, B tai C; Eurokoodilla long, medium, short tai instantaneous\n"
    "  pyöröhirren koko annetaan valitsimella --width: ?, 150, 170, 200, 230 tai NxD (6x170)\n";

constexpr std::array<const char*, kDurationClassCount> kClassNames{
    "permanent", "longTerm", "mediumTerm", "shortTerm", "instantaneous"};


// Applies the window's choices from the options; the refusal of a value
// the design window would not offer.
Refusal ApplyTimberOptions(const CommandOptions& o, DesignCode code, DesignSelection& sel, std::string& logText) {
    if (Refusal r = ApplyTimberChoiceOptions(o, code, sel)) return r;
    if (IsRoundLog(sel.sectionFamily)) {
        logText = o.value("--width") ? *o.value("--width") : "?";
        return CheckLogSize(logText, o.value("--height") != nullptr);
    }
    return ChooseTimberSizes(sel, TypedOption(o, "--width"), TypedOption(o, "--height", true));
}

// Applies the steel choices: grade, deflection limit and the sizes that the
// family uses.
Refusal ApplySteelOptions(const CommandOptions& o, DesignSelection& sel) {
    if (Refusal r = ChooseSteelGrade(sel, NumberOption(o, "--grade"))) return r;
    if (const auto divisor = TypedOption(o, "--deflection-divisor"))
        if (Refusal r = ChooseDeflectionDivisor(sel, *divisor)) return r;
    return ChooseSteelSizes(sel, {TypedOption(o, "--width", true), TypedOption(o, "--height", true),
                                  TypedOption(o, "--wall", true), TypedOption(o, "--diameter", true)});
}

std::vector<std::string> GivenValueOptions(const CommandOptions& o) {
    std::vector<std::string> names;
    for (const auto& [name, value] : o.values) names.push_back(name);
    return names;
}

const char* VerdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Ok: return "ok";
        case Verdict::Over: return "Yli";
        case Verdict::Unset: break;
    }
    return "";
}

template <typename Array>
json Classes(const Array& values) {
    json j = json::object();
    for (std::size_t i = 0; i < kClassNames.size(); ++i) j[kClassNames[i]] = values[i];
    return j;
}

std::string PositionName(int p) {
    if (p == kLeftCantilever) return "leftOverhang";
    if (p == kRightCantilever) return "rightOverhang";
    return "span" + std::to_string(p);
}

nlohmann::json TimberUnits() {
    return {{"moment", "kNm"},      {"force", "kN"},   {"stress", "N/mm²"},  {"length", "mm"},
            {"deflection", "mm"},   {"mass", "kg/m²"}, {"frequency", "Hz"}, {"designMoment", "kNm"},
            {"designShear", "kN"}};
}

nlohmann::json SteelUnits() {
    return {{"moment", "kNm"},          {"force", "kN"},          {"stress", "N/mm²"},
            {"length", "mm"},           {"deflection", "mm"},     {"area", "mm²"},
            {"shearArea", "mm²"},       {"shearAreaOld", "cm²"},  {"secondMoment", "cm⁴"},
            {"sectionModulus", "cm³"},  {"torsionConstant", "cm⁴"}, {"warpingConstant", "cm⁶"},
            {"massPerMetre", "kg/m"}};
}

std::vector<int> Positions(const BeamModel& m) {
    std::vector<int> positions;
    if (m.leftCantilever > 0) positions.push_back(kLeftCantilever);
    for (int p = 1; p <= m.spanCount && p <= kMaxSpans; ++p) positions.push_back(p);
    if (m.rightCantilever > 0) positions.push_back(kRightCantilever);
    return positions;
}

json SteelJson(const Session& s, const std::string& extraInformationText) {
    const BeamModel& m = s.model;
    const DesignState& d = s.design;
    const DesignSelection& sel = d.ranWith;
    json j;
    j["familyKey"] = KeyOf(sel.sectionFamily);
    j["designCode"] = DesignCodeText(m.designCode);
    j["fy"] = sel.fy;
    j["deflectionDivisor"] = sel.deflectionDivisor;
    j["section"] = {{"width", FloatValue(sel.width)}, {"height", sel.height}, {"wallThickness", sel.wallThickness}};
    const SteelSection& st = d.steelSection;
    j["steelSection"] = {{"diameter", st.diameter},
                         {"depth", st.depth},
                         {"webThickness", st.webThickness},
                         {"flangeThickness", st.flangeThickness},
                         {"rootRadius", st.rootRadius},
                         {"massPerMetre", st.massPerMetre},
                         {"area", st.area},
                         {"shearArea", st.shearArea},
                         {"shearAreaOld", st.shearAreaOld},
                         {"secondMoment", st.secondMoment},
                         {"elasticModulus", st.elasticModulus},
                         {"halfSectionModulus", st.halfSectionModulus},
                         {"plasticModulus", st.plasticModulus},
                         {"minorSecondMoment", st.minorSecondMoment},
                         {"torsionConstant", st.torsionConstant},
                         {"warpingConstant", st.warpingConstant},
                         {"flangeClass", st.flangeClass},
                         {"webClass", st.webClass}};
    const DesignResult& r = d.result;
    j["designResult"] = {{"momentCapacity", r.momentCapacity},
                         {"shearCapacity", r.shearCapacity},
                         {"verdict", VerdictText(r.verdict)},
                         {"combinedOk", r.combinedOk != 0},
                         {"maxInteraction", r.maxInteraction},
                         {"maxInteractionX", r.maxInteractionX},
                         {"maxInteractionM", r.maxInteractionM},
                         {"maxInteractionV", r.maxInteractionV},
                         {"reducedMomentCapacity", r.reducedMomentCapacity},
                         {"reducedMomentX", r.reducedMomentX},
                         {"stationInteraction", r.stationInteraction},
                         {"stationOk", r.stationOk != 0}};
    j["designMoment"] = s.results.maxAbsMoment / 1e6;
    j["designShear"] = s.results.maxAbsShear / 1000.0;
    json deflections = json::object();
    for (int p : Positions(m)) {
        const auto i = static_cast<std::size_t>(p);
        json row = {{"wInst", d.deflections.wInst[i]}};
        if (m.isEurocode()) row["wFreq"] = d.deflections.wFreq[i];
        deflections[PositionName(p)] = row;
    }
    j["sectionDeflections"] = deflections;
    const TubeBucklingScreening& buckling = d.tubeBuckling;
    j["lateralTorsionalBuckling"] = {{"ltbHeadingText", WithoutCarriageReturns(buckling.ltbHeadingText)},
                                     {"ltbVerdictText", WithoutCarriageReturns(buckling.ltbVerdictText)},
                                     {"ltbSpanText", WithoutCarriageReturns(buckling.ltbSpanText)},
                                     {"ltbLeftCantileverText", WithoutCarriageReturns(buckling.ltbLeftCantileverText)},
                                     {"ltbRightCantileverText", WithoutCarriageReturns(buckling.ltbRightCantileverText)},
                                     {"ltbSlendernessLimit", buckling.ltbSlendernessLimit}};
    j["strengthOk"] = d.indicators.strengthOk;
    j["deflectionOk"] = d.indicators.deflectionOk;
    j["block"] = WithoutCarriageReturns(d.selection.reportText);
    j["extraInformation"] = WithoutCarriageReturns(extraInformationText);
    return j;
}

json TimberJson(const Session& s, const std::string& extraInformationText) {
    const BeamModel& m = s.model;
    const DesignState& d = s.design;
    const DesignSelection& sel = d.ranWith;
    const CalculationResults& r = s.results;
    json j;
    j["familyKey"] = KeyOf(sel.sectionFamily);
    j["designCode"] = DesignCodeText(m.designCode);
    if (IsRoundLog(sel.sectionFamily))
        j["section"] = {{"N", sel.logCount}, {"D", sel.logDiameter}};
    else
        j["section"] = {{"b", FloatValue(sel.width)}, {"h", sel.height}};
    j["serviceClass"] = static_cast<int>(sel.serviceClass);
    if (m.isEurocode()) j["kcr"] = FloatValue(m.kcr);
    j["deflectionDivisor"] = sel.deflectionDivisor;
    j["floorGluing"] = sel.floorGluing;
    j["carriesLoads"] = Classes(std::array<bool, kDurationClassCount>{
        r.hasG != 0, r.hasLongTerm != 0, r.hasMediumTerm != 0, r.hasShortTerm != 0, r.hasInstantaneous != 0});

    const TimberDesignValues& v = d.timberValues;
    j["timberDesignValues"] = {{"fmk", v.fmk},        {"fc90k", v.fc90k},     {"fvk", v.fvk},
                               {"fmd", v.fmd},        {"fc90d", v.fc90d},     {"fvd", v.fvd},
                               {"E0mean", v.E0mean},  {"E005", v.E005},
                               // The factors come from single-precision tables.
                               {"kmodPerm", FloatValue(static_cast<float>(v.kmodPerm))},
                               {"kmodLong", FloatValue(static_cast<float>(v.kmodLong))},
                               {"kmodMedium", FloatValue(static_cast<float>(v.kmodMedium))},
                               {"kmodShort", FloatValue(static_cast<float>(v.kmodShort))},
                               {"kmodInst", FloatValue(static_cast<float>(v.kmodInst))},
                               {"kmodRef", FloatValue(static_cast<float>(v.kmodRef))},
                               {"kdef", FloatValue(static_cast<float>(v.kdef))},
                               {"gammaM", v.gammaM}};
    const TimberCapacities& c = d.timberCapacities;
    j["timberCapacities"] = {{"kh", c.kh},       {"fmdh", c.fmdh},   {"MRref", c.MRref},
                             {"VRref", c.VRref}, {"fmd", Classes(c.fmd)}, {"fvd", Classes(c.fvd)},
                             {"fc90d", Classes(c.fc90d)}, {"MR", Classes(c.MR)}, {"VR", Classes(c.VR)},
                             {"sigma", Classes(c.sigma)}, {"tau", Classes(c.tau)}};

    json deflections = json::object();
    for (int p : Positions(m)) {
        const auto i = static_cast<std::size_t>(p);
        const SectionDeflections& w = d.deflections;
        json row = {{"wInst", w.wInst[i]}};
        if (m.isEurocode()) {
            row["wFin"] = w.wFin[i];
            row["wFreq"] = w.wFreq[i];
            row["w1kN"] = w.w1kN[i];
            if (p <= kMaxSpans) row["wG"] = w.wG[i];
        }
        deflections[PositionName(p)] = row;
    }
    j["sectionDeflections"] = deflections;

    json bearing = json::array();
    for (int sIdx = 1; sIdx <= m.supportCount && sIdx <= kMaxSupports; ++sIdx) {
        const SupportBearing& b = d.bearing.supports[static_cast<std::size_t>(sIdx)];
        json row = {{"support", sIdx}, {"lmax1", b.lmax1}, {"lmax2", b.lmax2}};
        if (m.isEurocode()) {
            row["l1"] = Classes(b.l1ByClass);
            row["kc1"] = Classes(b.kc1ByClass);
            row["l2"] = Classes(b.l2ByClass);
            row["kc2"] = Classes(b.kc2ByClass);
        } else {
            row["l1"] = b.l1;
            row["kc1"] = b.kc1;
            row["l2"] = b.l2;
            row["kc2"] = b.kc2;
        }
        bearing.push_back(row);
    }
    j["bearing"] = bearing;
    j["bearingOverlapWarning"] = d.bearing.overlapWarning;

    if (m.isEurocode()) {
        json vibration = {{"noMass", d.vibration.noMass}};
        json positions = json::object();
        for (int p : Positions(m)) {
            const auto i = static_cast<std::size_t>(p);
            positions[PositionName(p)] = {{"mass", d.vibration.mass[i]}, {"f1", d.vibration.f1[i]},
                                          {"wA", d.vibration.wA[i]},     {"wB", d.vibration.wB[i]},
                                          {"wC", d.vibration.wC[i]}};
        }
        vibration["positions"] = positions;
        j["vibration"] = vibration;
        if (!IsRoundLog(sel.sectionFamily)) {
            json spacing = json::object();
            for (int p : Positions(m))
                spacing[PositionName(p)] = d.lateralSupports.spacing[static_cast<std::size_t>(p)];
            j["lateralSupportSpacings"] = spacing;
        }
    }
    j["strengthOk"] = d.indicators.strengthOk;
    j["deflectionOk"] = d.indicators.deflectionOk;
    j["block"] = WithoutCarriageReturns(d.selection.reportText);
    j["extraInformation"] = WithoutCarriageReturns(extraInformationText);
    return j;
}

}  // namespace

const std::vector<std::string>& DesignValueOptions() {
    static const std::vector<std::string> names{"--family", "--width", "--height", "--service-class",
                                                "--duration", "--kcr", "--deflection-divisor",
                                                "--floor-gluing", "--wall", "--diameter", "--grade"};
    return names;
}

bool CheckFamilyOption(const CommandOptions& options, std::ostream& err, const char* usage) {
    const std::string* familyKey = options.value("--family");
    if (!familyKey) {
        err << "rakso8-cli: --family KEY puuttuu\n" << usage;
        return false;
    }
    if (!FamilyCodeForKey(*familyKey)) {
        err << "rakso8-cli: tuntematon profiiliperhe '" << *familyKey << "'\n" << usage;
        return false;
    }
    return true;
}

std::optional<std::string> RunDesignFromOptions(const CommandOptions& options, Session& session, std::ostream& err) {
    const auto code = FamilyCodeForKey(*options.value("--family"));
    if (NothingToDesign(session.results)) {
        err << "rakso8-cli: " << kNothingToDesign << "\n";
        return std::nullopt;
    }
    DesignRequest request;
    DesignSelection& sel = request.choices;
    sel = session.design.selection;
    ChooseFamily(sel, *code, session.model.isEurocode());
    Refusal refusal = RefuseOtherMaterialOptions(sel.material, GivenValueOptions(options));
    if (!refusal)
        refusal = sel.material == MaterialKind::Timber
                      ? ApplyTimberOptions(options, session.model.designCode, sel, request.logSizeText)
                      : ApplySteelOptions(options, sel);
    if (refusal) {
        err << "rakso8-cli: " << *refusal << "\n";
        return std::nullopt;
    }
    request.report = {session.model.reportLanguage, Today(), '.'};

    const DesignOutcome outcome = DesignSession(session, request);
    if (!outcome.ran()) {
        err << "rakso8-cli: " << (outcome.title.empty() ? "" : outcome.title + ": ") << *outcome.refusal << "\n";
        return std::nullopt;
    }
    if (outcome.block.empty()) {
        err << "rakso8-cli: profiiliperheen " << KeyOf(sel.sectionFamily) << " mitoitusta ei ole saatavilla\n";
        return std::nullopt;
    }
    BeamEditor(session).keepDesignRun(outcome);
    return outcome.extraInformationText;
}

std::string DesignHelp() {
    return std::string(kDesignUsage) +
           "  mitoittaa lasketun palkin valitulla profiiliperheellä ja tulostaa mitoituksen\n"
           "  --family KEY            profiiliperhe (pakollinen)\n"
           "  --width B               leveys mm; pyöröhirsi: ?, D tai NxD\n"
           "  --height H              korkeus mm; valssatut profiilit: nimelliskoko\n"
           "  --wall T                seinämän paksuus mm (SPU, PPU)\n"
           "  --diameter D            ulkohalkaisija mm (RPPU, PPU)\n"
           "  --grade 235|275|355     teräksen myötöraja fy N/mm² (oletus 355)\n"
           "  --service-class 1..4    käyttöluokka (Eurokoodi 1..3; oletus 2)\n"
           "  --duration D            aikaluokka (oletus medium tai B)\n"
           "  --kcr 0.67|1.00         halkeamakerroin kcr (Eurokoodi)\n"
           "  --deflection-divisor N  sallittu kokonaistaipuma L/N (oletus 300)\n"
           "  --floor-gluing 0|1|2    levyn liimaus palkistoon: 0 ei liimausta, 1 työmaalla,\n"
           "                          2 tehtaalla liimattu T-poikkileikkaus\n"
           "  --english               mitoituksen tuloste englanniksi\n"
           "  --json                  tulokset JSON-muodossa\n"
           "  --extra                 myös lisätietoa-ikkunan teksti\n";
}

int RunDesignCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CommandOptions options;
    if (!ParseOptions(args, DesignValueOptions(), {"--english", "--json", "--extra"}, options, err)) return 2;
    if (options.positional.size() != 1) {
        WrongFileCount(options, err, kDesignUsage);
        return 2;
    }
    if (!CheckFamilyOption(options, err, kDesignUsage)) return 2;
    Session session;
    if (!LoadAndCalculate(options.positional.front(), session, err)) return 2;
    session.model.reportLanguage = options.has("--english") ? ReportLanguage::English : ReportLanguage::Finnish;
    const std::optional<std::string> extraInformationText = RunDesignFromOptions(options, session, err);
    if (!extraInformationText) return 2;
    if (options.has("--json")) {
        const bool timber = session.design.ranWith.material == MaterialKind::Timber;
        out << (timber ? Stamped(TimberJson(session, *extraInformationText), TimberUnits())
                       : Stamped(SteelJson(session, *extraInformationText), SteelUnits()))
                       .dump(1)
            << "\n";
        return 0;
    }
    out << WithoutCarriageReturns(session.design.selection.reportText);
    if (options.has("--extra")) out << "\n" << WithoutCarriageReturns(*extraInformationText);
    return 0;
}

}  // namespace rakso8
