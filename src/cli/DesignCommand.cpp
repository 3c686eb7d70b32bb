#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "design/SectionFamilies.h"
#include "design/report/DesignRun.h"
#include "design/timber/StrengthChecks.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>
#include <optional>
#include <ostream>
#include <string>

namespace rakso8 {

namespace {

using nlohmann::json;

constexpr const char* kDesignUsage =
    "usage: rakso8-cli design FILE --family KEY [--width B] [--height H] [--service-class 1..4]\n"
    "       [--duration D] [--kcr 0.67|1.00] [--deflection-divisor N] [--floor-gluing 0|1|2]\n"
    "       [--english] [--json] [--extra]\n"
    "       rakso8-cli design FILE --family KEY [--width B] [--height H] [--wall T] [--diameter D]\n"
    "       [--grade 235|275|355] [--deflection-divisor N] [--english] [--json] [--extra]\n"
    "  KEY: T18 T24 T30 T40 C18 C24 C30 C35 L30 L40 GL24c GL30c GL30h KERTO-S PH P_H\n"
    "       IPE INP HEA HEB HEM UNP (--height: nominal size), L-T L-E RNPU RSPU (--width),\n"
    "       RPPU (--diameter), SPU (--width --height --wall), PPU (--diameter --wall)\n"
    "  a missing, 0 or ? size lets the program choose the first section that passes\n"
    "  D:   A, B or C under the old methods; long, medium, short or instantaneous under the Eurocode\n"
    "  round logs take the log size in --width: ?, 150, 170, 200, 230 or NxD (6x170)\n";

constexpr std::array<const char*, kDurationClassCount> kClassNames{
    "permanent", "longTerm", "mediumTerm", "shortTerm", "instantaneous"};


bool Refuse(std::ostream& err, const std::string& message) {
    err << "rakso8-cli: " << message << "\n";
    return false;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Applies the window's choices from the options; false (with a message) on
// a value the design window would not offer.
bool ApplyTimberOptions(const CommandOptions& o, Session& session, std::string& logText,
                        std::ostream& err) {
    DesignSelection& sel = session.design.selection;
    const bool eurocode = session.model.isEurocode();
    const std::string& key = sel.familyKey;

    if (const std::string* v = o.value("--service-class")) {
        const auto sc = ParseOptionNumber(*v);
        if (!sc || (*sc != 1 && *sc != 2 && *sc != 3 && *sc != 4))
            return Refuse(err, "--service-class takes 1, 2, 3 or 4");
        if (eurocode && *sc == 4) return Refuse(err, "the Eurocode has service classes 1 to 3");
        sel.serviceClass = *sc;
    }
    // The service-class list sets the shown kcr: class 1 "kcr=0.67", 2 and 3 "kcr=1.00".
    if (sel.serviceClass == 1) sel.kcrIndex = 0;
    if (sel.serviceClass == 2 || sel.serviceClass == 3) sel.kcrIndex = 1;
    if (const std::string* v = o.value("--kcr")) {
        const auto kcr = ParseOptionNumber(*v);
        if (!kcr || (*kcr != 0.67 && *kcr != 1.0)) return Refuse(err, "--kcr takes 0.67 or 1.00");
        sel.kcrIndex = *kcr == 1.0 ? 1 : 0;
    }

    if (const std::string* v = o.value("--duration")) {
        static constexpr std::array<const char*, 4> kEurocodeNames{"long", "medium", "short", "instantaneous"};
        static constexpr std::array<const char*, 4> kClassLiterals{kLongTerm, kMediumTerm, kShortTerm,
                                                                   kInstantaneous};
        bool found = false;
        if (eurocode) {
            for (std::size_t i = 0; i < kEurocodeNames.size(); ++i)
                if (Lower(*v) == kEurocodeNames[i]) {
                    sel.referenceDurationIndex = static_cast<int>(i);
                    sel.oldDurationLetter = kClassLiterals[i];
                    found = true;
                }
            if (!found)
                return Refuse(err, "--duration takes long, medium, short or instantaneous under the Eurocode");
        } else {
            const std::string letter = Lower(*v);
            if (letter == "a" || letter == "b" || letter == "c") {
                sel.oldDurationLetter = std::string(1, static_cast<char>(std::toupper(letter[0])));
                sel.oldDurationIndex = letter[0] - 'a';
                found = true;
            }
            if (!found) return Refuse(err, std::string("--duration takes A, B or C under ") + DesignCodeText(session.model.designCode));
        }
    } else if (!eurocode) {
        sel.oldDurationLetter = "B";
    }

    if (const std::string* v = o.value("--deflection-divisor")) {
        const auto divisor = ParseOptionNumber(*v);
        if (!divisor || *divisor <= 0) return Refuse(err, "--deflection-divisor takes a positive number");
        sel.deflectionDivisor = *divisor;
    }
    if (const std::string* v = o.value("--floor-gluing")) {
        if (*v != "0" && *v != "1" && *v != "2") return Refuse(err, "--floor-gluing takes 0, 1 or 2");
        sel.floorGluing = *v == "1" ? 1 : (*v == "2" ? 2 : 0);
    }

    if (IsLogKey(key)) {
        if (o.value("--height")) return Refuse(err, "round logs take their size in --width (?, 170, 6x170)");
        logText = o.value("--width") ? *o.value("--width") : "?";
        if (!ParseLogSize(logText))
            return Refuse(err, std::string(kLogSizeRefusalTitle) + ": " + kLogSizeRefusal);
        return true;
    }
    sel.width = static_cast<float>(DefaultTimberWidth(key));
    if (const std::string* v = o.value("--width")) {
        const auto b = ParseOptionNumber(*v);
        if (!b || *b <= 0) return Refuse(err, "--width takes a positive width in mm");
        sel.width = static_cast<float>(*b);
    }
    sel.height = 0;
    if (const std::string* v = o.value("--height")) {
        const auto h = *v == "?" ? std::optional<double>(0) : ParseOptionNumber(*v);
        if (!h || *h < 0) return Refuse(err, "--height takes a height in mm, or 0 or ? to let the program choose");
        sel.height = *h;
    }
    return true;
}

// The steel sizes that each family reads from the command line.
struct SteelSizeOptions {
    bool width = false;
    bool height = false;
    bool wall = false;
    bool diameter = false;
};

SteelSizeOptions SteelSizesOf(const std::string& key) {
    if (key == "SPU") return {true, true, true, false};
    if (key == "PPU") return {false, false, true, true};
    if (key == "RPPU") return {false, false, false, true};
    if (key == "L-T" || key == "L-E" || key == "RNPU" || key == "RSPU") return {true, false, false, false};
    return {false, true, false, false};  // rolled sections: the nominal size
}

// Reads one steel size: a number in mm, or 0 or ? to let the program choose.
bool ReadSteelSize(const CommandOptions& o, const char* name, double& value, std::ostream& err) {
    value = 0;
    const std::string* v = o.value(name);
    if (!v) return true;
    const auto number = *v == "?" ? std::optional<double>(0) : ParseOptionNumber(*v);
    if (!number || *number < 0) return Refuse(err, std::string(name) + " takes a size in mm, or 0 or ? to let the program choose");
    value = *number;
    return true;
}

// Applies the steel choices: grade, deflection limit and the sizes that the
// family uses; an option that the family does not read is refused.
bool ApplySteelOptions(const CommandOptions& o, Session& session, std::ostream& err) {
    DesignSelection& sel = session.design.selection;
    const std::string& key = sel.familyKey;
    for (const char* timberOnly : {"--service-class", "--duration", "--kcr", "--floor-gluing"})
        if (o.value(timberOnly)) return Refuse(err, std::string(timberOnly) + " applies to timber only");

    sel.steelGradeIndex = 2;
    if (const std::string* v = o.value("--grade")) {
        if (*v == "235") sel.steelGradeIndex = 0;
        else if (*v == "275") sel.steelGradeIndex = 1;
        else if (*v != "355") return Refuse(err, "--grade takes 235, 275 or 355");
    }
    static constexpr std::array<double, 3> kGrades{235, 275, 355};
    sel.fy = kGrades[static_cast<std::size_t>(sel.steelGradeIndex)];

    if (const std::string* v = o.value("--deflection-divisor")) {
        const auto divisor = ParseOptionNumber(*v);
        if (!divisor || *divisor <= 0) return Refuse(err, "--deflection-divisor takes a positive number");
        sel.deflectionDivisor = *divisor;
    }

    const SteelSizeOptions uses = SteelSizesOf(key);
    const std::pair<const char*, bool> sizes[] = {
        {"--width", uses.width}, {"--height", uses.height}, {"--wall", uses.wall}, {"--diameter", uses.diameter}};
    for (const auto& [name, used] : sizes)
        if (!used && o.value(name)) return Refuse(err, key + " takes no " + name);
    double width = 0, height = 0, wall = 0, diameter = 0;
    if (!ReadSteelSize(o, "--width", width, err) || !ReadSteelSize(o, "--height", height, err) ||
        !ReadSteelSize(o, "--wall", wall, err) || !ReadSteelSize(o, "--diameter", diameter, err))
        return false;
    // Round tubes take their diameter in the width field, as the design window does.
    sel.width = static_cast<float>(uses.diameter ? diameter : width);
    sel.height = height;
    sel.wallThickness = wall;
    return true;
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

std::vector<int> Positions(const BeamModel& m) {
    std::vector<int> positions;
    if (m.leftCantilever > 0) positions.push_back(kLeftCantilever);
    for (int p = 1; p <= m.spanCount && p <= kMaxSpans; ++p) positions.push_back(p);
    if (m.rightCantilever > 0) positions.push_back(kRightCantilever);
    return positions;
}

json SteelJson(const Session& s) {
    const BeamModel& m = s.model;
    const DesignState& d = s.design;
    const DesignSelection& sel = d.selection;
    json j;
    j["familyKey"] = sel.familyKey;
    j["designCode"] = DesignCodeText(m.designCode);
    j["fy"] = sel.fy;
    j["deflectionDivisor"] = sel.deflectionDivisor;
    j["section"] = {{"width", sel.width}, {"height", sel.height}, {"wallThickness", sel.wallThickness}};
    const SteelSection& st = d.steelSection;
    j["SteelSection"] = {{"diameter", st.diameter},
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
    j["DesignResult"] = {{"momentCapacity", r.momentCapacity},
                         {"shearCapacity", r.shearCapacity},
                         {"verdict", r.verdict},
                         {"combinedOk", r.combinedOk},
                         {"maxInteraction", r.maxInteraction},
                         {"maxInteractionX", r.maxInteractionX},
                         {"maxInteractionM", r.maxInteractionM},
                         {"maxInteractionV", r.maxInteractionV},
                         {"reducedMomentCapacity", r.reducedMomentCapacity},
                         {"reducedMomentX", r.reducedMomentX},
                         {"stationInteraction", r.stationInteraction},
                         {"stationOk", r.stationOk}};
    j["designMoment"] = s.results.maxAbsMoment / 1e6;
    j["designShear"] = s.results.maxAbsShear / 1000.0;
    json deflections = json::object();
    for (int p : Positions(m)) {
        const auto i = static_cast<std::size_t>(p);
        json row = {{"wInst", d.deflections.wInst[i]}};
        if (m.isEurocode()) row["wFreq"] = d.deflections.wFreq[i];
        deflections[PositionName(p)] = row;
    }
    j["SectionDeflections"] = deflections;
    j["lateralTorsionalBuckling"] = {{"ltbHeadingText", WithoutCarriageReturns(d.ltbHeadingText)},
                                     {"ltbVerdictText", WithoutCarriageReturns(d.ltbVerdictText)},
                                     {"ltbSpanText", WithoutCarriageReturns(d.ltbSpanText)},
                                     {"ltbLeftCantileverText", WithoutCarriageReturns(d.ltbLeftCantileverText)},
                                     {"ltbRightCantileverText", WithoutCarriageReturns(d.ltbRightCantileverText)},
                                     {"ltbSlendernessLimit", d.ltbSlendernessLimit}};
    j["strengthOk"] = d.indicators.strengthOk;
    j["deflectionOk"] = d.indicators.deflectionOk;
    j["block"] = WithoutCarriageReturns(sel.reportText);
    j["extraInformation"] = WithoutCarriageReturns(d.extraInformationText);
    return j;
}

json TimberJson(const Session& s) {
    const BeamModel& m = s.model;
    const DesignState& d = s.design;
    const DesignSelection& sel = d.selection;
    const CalculationResults& r = s.results;
    json j;
    j["familyKey"] = sel.familyKey;
    j["designCode"] = DesignCodeText(m.designCode);
    if (IsLogKey(sel.familyKey))
        j["section"] = {{"N", sel.logCount}, {"D", sel.logDiameter}};
    else
        j["section"] = {{"b", sel.width}, {"h", sel.height}};
    j["serviceClass"] = sel.serviceClass;
    if (m.isEurocode()) j["kcr"] = m.kcr;
    j["deflectionDivisor"] = sel.deflectionDivisor;
    j["floorGluing"] = sel.floorGluing;
    j["carriesLoads"] = Classes(std::array<bool, kDurationClassCount>{
        r.hasG != 0, r.hasLongTerm != 0, r.hasMediumTerm != 0, r.hasShortTerm != 0, r.hasInstantaneous != 0});

    const TimberDesignValues& v = d.timberValues;
    j["TimberDesignValues"] = {{"fmk", v.fmk},        {"fc90k", v.fc90k},     {"fvk", v.fvk},
                               {"fmd", v.fmd},        {"fc90d", v.fc90d},     {"fvd", v.fvd},
                               {"E0mean", v.E0mean},  {"E005", v.E005},       {"kmodPerm", v.kmodPerm},
                               {"kmodLong", v.kmodLong}, {"kmodMedium", v.kmodMedium},
                               {"kmodShort", v.kmodShort}, {"kmodInst", v.kmodInst},
                               {"kmodRef", v.kmodRef}, {"kdef", v.kdef},     {"gammaM", v.gammaM}};
    const TimberCapacities& c = d.timberCapacities;
    j["TimberCapacities"] = {{"kh", c.kh},       {"fmdh", c.fmdh},   {"MRref", c.MRref},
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
    j["SectionDeflections"] = deflections;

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
        if (!IsLogKey(sel.familyKey)) {
            json spacing = json::object();
            for (int p : Positions(m))
                spacing[PositionName(p)] = d.lateralSupports.spacing[static_cast<std::size_t>(p)];
            j["LateralSupportSpacings"] = spacing;
        }
    }
    j["strengthOk"] = d.indicators.strengthOk;
    j["deflectionOk"] = d.indicators.deflectionOk;
    j["block"] = WithoutCarriageReturns(sel.reportText);
    j["extraInformation"] = WithoutCarriageReturns(d.extraInformationText);
    return j;
}

}  // namespace

int RunDesignCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CommandOptions options;
    if (!ParseOptions(args,
                      {"--family", "--width", "--height", "--service-class", "--duration", "--kcr",
                       "--deflection-divisor", "--floor-gluing", "--wall", "--diameter", "--grade"},
                      {"--english", "--json", "--extra"}, options, err))
        return 2;
    if (options.positional.size() != 1) {
        err << (options.positional.empty() ? "rakso8-cli: no project file given\n"
                                           : "rakso8-cli: give exactly one project file\n")
            << kDesignUsage;
        return 2;
    }
    const std::string* familyKey = options.value("--family");
    if (!familyKey) {
        err << "rakso8-cli: --family KEY is needed\n" << kDesignUsage;
        return 2;
    }
    const auto code = FamilyCodeForKey(*familyKey);
    if (!code) {
        err << "rakso8-cli: unknown section family '" << *familyKey << "'\n" << kDesignUsage;
        return 2;
    }

    Session session;
    if (!LoadAndCalculate(options.positional.front(), session, err)) return 2;
    if (session.results.maxAbsMoment == 0) {
        err << "rakso8-cli: Ei mitoitettavaa!\n";
        return 2;
    }
    session.model.reportLanguage = options.has("--english") ? "englanti" : "suomi";

    DesignSelection& sel = session.design.selection;
    const bool eurocode = session.model.isEurocode();
    sel.family = FamilyCodeForPosition(*code, eurocode);
    sel.familyKey = FamilyKeyForCode(sel.family, eurocode);
    DesignRunInput input;
    if (IsTimberKey(sel.familyKey)) {
        for (const char* steelOnly : {"--wall", "--diameter", "--grade"})
            if (options.value(steelOnly)) {
                err << "rakso8-cli: " << steelOnly << " applies to steel only\n";
                return 2;
            }
        if (!ApplyTimberOptions(options, session, input.logSizeText, err)) return 2;
    } else {
        sel.isTimber = 0;
        sel.gradeListKind = "ter";
        if (!ApplySteelOptions(options, session, err)) return 2;
    }

    const DesignRunOutcome outcome = RunDesign(session, input);
    if (!outcome.ran) {
        err << "rakso8-cli: " << (outcome.title.empty() ? "" : outcome.title + ": ") << outcome.message << "\n";
        return 2;
    }
    if (outcome.block.empty()) {
        err << "rakso8-cli: the design of " << sel.familyKey << " is not available\n";
        return 2;
    }
    if (options.has("--json")) {
        out << (IsTimberKey(sel.familyKey) ? TimberJson(session) : SteelJson(session)).dump(1) << "\n";
        return 0;
    }
    out << WithoutCarriageReturns(outcome.block);
    if (options.has("--extra")) out << "\n" << WithoutCarriageReturns(session.design.extraInformationText);
    return 0;
}

}  // namespace rakso8
