#include "design/DesignChoices.h"
#include "design/SectionFamilies.h"
#include "design/DesignRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A number typed as `text`, read as the command line reads it (NaN when it is no number).
TypedNumber Typed(const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return {*end == '\0' && end != text ? value : kNaN, text};
}

DesignSelection SelectionOf(const char* key, bool eurocode = true) {
    DesignSelection sel;
    ChooseFamily(sel, *FamilyCodeForKey(key), eurocode);
    return sel;
}

// ------------------------------------------------------------ families --

TEST(DesignChoices, FamilyKeyAndMaterialOfTheListPosition) {
    struct Case {
        const char* key;
        bool eurocode;
        int family;
        const char* settledKey;
        MaterialKind material;
    };
    const Case cases[] = {
        {"C24", true, 1, "C24", MaterialKind::Timber},
        {"T24", false, 1, "T24", MaterialKind::Timber},
        {"GL30h", true, 6, "GL30h", MaterialKind::Timber},
        {"GL30h", false, 5, "L40", MaterialKind::Timber},  // the old list repeats L40 at position 6
        {"KERTO-S", true, 7, "KERTO-S", MaterialKind::Timber},
        {"IPE", true, kFirstSteelFamily, "IPE", MaterialKind::Steel},
        {"RPPU", false, FamilyCodeForKey("RPPU").value_or(-1), "RPPU", MaterialKind::Steel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.eurocode ? " Eurocode" : " old"));
        const DesignSelection sel = SelectionOf(c.key, c.eurocode);
        EXPECT_EQ(sel.family, c.family);
        EXPECT_EQ(KeyOf(sel.sectionFamily), c.settledKey);
        EXPECT_EQ(sel.material, c.material);
    }
}

// The keys that files and the command line carry, read back to their family;
// an entry of a timber list names its class, as the user reads it.
TEST(DesignChoices, EveryListedFamilyHasAKeyThatReadsBack) {
    for (int code = 0; code < kFamilyCount; ++code) {
        for (const bool eurocode : {true, false}) {
            SCOPED_TRACE(std::to_string(code) + (eurocode ? " Eurocode" : " old"));
            const SectionFamily family = FamilyForCode(code, eurocode);
            ASSERT_NE(family, SectionFamily::None);
            EXPECT_EQ(FamilyOfKey(KeyOf(family)), family);
            EXPECT_EQ(TraitsOf(family).material, code < kFirstSteelFamily ? MaterialKind::Timber : MaterialKind::Steel);
            const SectionFamilyInfo info = *FamilyByCode(code);
            const std::string entry = eurocode ? info.eurocodeEntry : info.oldEntry;
            if (IsSawn(family) || IsGlulam(family)) {
                EXPECT_EQ(entry.substr(entry.size() - KeyOf(family).size()), KeyOf(family));
            }
        }
    }
    EXPECT_EQ(FamilyForCode(kFamilyCount, true), SectionFamily::None);
    EXPECT_EQ(FamilyOfKey("c24"), std::nullopt);  // keys are matched exactly
    EXPECT_EQ(FamilyOfKey(""), std::nullopt);
    EXPECT_EQ(FamilyOfKey("L-E"), SectionFamily::UnequalAngle);
}

TEST(DesignChoices, OptionsOfTheOtherMaterialAreRefused) {
    struct Case {
        MaterialKind material;
        std::vector<std::string> given;
        std::optional<std::string> refusal;
    };
    const Case cases[] = {
        {MaterialKind::Timber, {"--width", "--grade"}, "--grade koskee vain terästä"},
        {MaterialKind::Timber, {"--grade", "--wall"}, "--wall koskee vain terästä"},  // list order
        {MaterialKind::Timber, {"--diameter"}, "--diameter koskee vain terästä"},
        {MaterialKind::Timber, {"--service-class", "--kcr", "--duration", "--floor-gluing"}, std::nullopt},
        {MaterialKind::Steel, {"--kcr", "--service-class"}, "--service-class koskee vain puuta"},
        {MaterialKind::Steel, {"--floor-gluing"}, "--floor-gluing koskee vain puuta"},
        {MaterialKind::Steel, {"--duration"}, "--duration koskee vain puuta"},
        {MaterialKind::Steel, {"--grade", "--wall", "--diameter", "--width"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.front());
        EXPECT_EQ(RefuseOtherMaterialOptions(c.material, c.given), c.refusal);
    }
}

// -------------------------------------------------------------- timber --

TEST(DesignChoices, ServiceClassSetsTheShownKcr) {
    // Class 1 shows "kcr=0.67", classes 2 and 3 "kcr=1.00"; class 4 keeps the shown value.
    struct Case {
        double serviceClass;
        int kcrIndex;
    };
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 1}, Case{4, 0}}) {
        SCOPED_TRACE(c.serviceClass);
        DesignSelection sel = SelectionOf("T24", false);
        sel.kcrIndex = 0;
        EXPECT_EQ(ChooseServiceClass(sel, c.serviceClass, false), std::nullopt);
        EXPECT_EQ(sel.serviceClass, c.serviceClass);
        EXPECT_EQ(sel.kcrIndex, c.kcrIndex);
    }
    DesignSelection sel = SelectionOf("C24");
    sel.kcrIndex = 0;
    EXPECT_EQ(ChooseServiceClass(sel, std::nullopt, true), std::nullopt);  // the default class 2
    EXPECT_EQ(sel.kcrIndex, 1);
}

TEST(DesignChoices, ServiceClassRefusals) {
    struct Case {
        double serviceClass;
        bool eurocode;
        const char* refusal;
    };
    const Case cases[] = {
        {0, false, "--service-class ei kelpaa: anna 1, 2, 3 tai 4"},
        {5, true, "--service-class ei kelpaa: anna 1, 2, 3 tai 4"},
        {2.5, false, "--service-class ei kelpaa: anna 1, 2, 3 tai 4"},
        {kNaN, true, "--service-class ei kelpaa: anna 1, 2, 3 tai 4"},
        {4, true, "Eurokoodissa käyttöluokkia on vain 1…3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serviceClass);
        DesignSelection sel = SelectionOf("C24");
        EXPECT_EQ(ChooseServiceClass(sel, c.serviceClass, c.eurocode), c.refusal);
        EXPECT_EQ(sel.serviceClass, 2);
    }
}

TEST(DesignChoices, ShearFactorIsOneOfTheListValues) {
    DesignSelection sel = SelectionOf("C24");
    EXPECT_EQ(ChooseShearFactor(sel, 0.67), std::nullopt);
    EXPECT_EQ(sel.kcrIndex, 0);
    EXPECT_EQ(ChooseShearFactor(sel, 1.0), std::nullopt);
    EXPECT_EQ(sel.kcrIndex, 1);
    for (double kcr : {0.5, 0.7, 1.1, kNaN}) EXPECT_EQ(ChooseShearFactor(sel, kcr), "--kcr ei kelpaa: anna 0.67 tai 1.00");
    EXPECT_EQ(sel.kcrIndex, 1);
}

TEST(DesignChoices, SettledKcrOfTheRun) {
    // kcr 1.00 for Kerto-S and glulam whatever is chosen; 0.67 for sawn timber and round
    // logs in service class 1; else the chosen value. The old methods leave kcr alone.
    struct Case {
        const char* key;
        bool eurocode;
        double serviceClass;
        int kcrIndex;
        std::optional<float> kcr;
    };
    const Case cases[] = {
        {"GL30c", true, 2, 0, 1.00f}, {"KERTO-S", true, 1, 0, 1.00f}, {"C24", true, 1, 1, 0.67f},
        {"P_H", true, 1, 1, 0.67f},   {"C24", true, 2, 0, 0.67f},     {"C24", true, 3, 1, 1.00f},
        {"T24", false, 1, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        DesignSelection sel = SelectionOf(c.key, c.eurocode);
        sel.serviceClass = c.serviceClass;
        sel.kcrIndex = c.kcrIndex;
        const std::optional<float> kcr = PrepareDesignRun(sel, c.eurocode);
        ASSERT_EQ(kcr.has_value(), c.kcr.has_value());
        if (!kcr) continue;
        EXPECT_FLOAT_EQ(*kcr, *c.kcr);
        EXPECT_EQ(sel.kcrIndex, *kcr == 1.00f ? 1 : 0);
    }
}

TEST(DesignChoices, DurationNamesOfEachMethod) {
    struct Case {
        DesignCode code;
        const char* name;
        OldDurationClass oldClass;
        int referenceIndex;  // Eurocode: 0 long .. 3 instantaneous
        int oldIndex;        // old methods: 0 A .. 2 C
    };
    const Case cases[] = {
        {DesignCode::Eurocode, "long", OldDurationClass::None, 0, 1},
        {DesignCode::Eurocode, "Medium", OldDurationClass::None, 1, 1},
        {DesignCode::Eurocode, "SHORT", OldDurationClass::None, 2, 1},
        {DesignCode::Eurocode, "instantaneous", OldDurationClass::None, 3, 1},
        {DesignCode::LimitState, "a", OldDurationClass::A, 1, 0},
        {DesignCode::PermissibleStress, "B", OldDurationClass::B, 1, 1},
        {DesignCode::LimitState, "C", OldDurationClass::C, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignSelection sel;
        EXPECT_EQ(ChooseDuration(sel, c.name, c.code), std::nullopt);
        EXPECT_EQ(sel.oldDuration, c.oldClass);
        EXPECT_EQ(sel.referenceDurationIndex, c.referenceIndex);
        EXPECT_EQ(sel.oldDurationIndex, c.oldIndex);
    }
}

TEST(DesignChoices, DurationNamesOfTheOtherMethodAreRefused) {
    struct Case {
        DesignCode code;
        const char* name;
        const char* refusal;
    };
    const Case cases[] = {
        {DesignCode::Eurocode, "A", "--duration ei kelpaa: anna Eurokoodilla long, medium, short tai instantaneous"},
        {DesignCode::Eurocode, "longer", "--duration ei kelpaa: anna Eurokoodilla long, medium, short tai instantaneous"},
        {DesignCode::LimitState, "short", "--duration ei kelpaa: anna mitoitusnormilla RAJA A, B tai C"},
        {DesignCode::PermissibleStress, "D", "--duration ei kelpaa: anna mitoitusnormilla SALL A, B tai C"},
        {DesignCode::PermissibleStress, "", "--duration ei kelpaa: anna mitoitusnormilla SALL A, B tai C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignSelection sel;
        EXPECT_EQ(ChooseDuration(sel, c.name, c.code), c.refusal);
        EXPECT_EQ(sel.oldDuration, OldDurationClass::B);
    }
}

TEST(DesignChoices, DeflectionDivisorAndFloorGluing) {
    DesignSelection sel = SelectionOf("C24");
    EXPECT_EQ(ChooseDeflectionDivisor(sel, Typed("400")), std::nullopt);
    EXPECT_DOUBLE_EQ(sel.deflectionDivisor, 400);
    for (const char* divisor : {"0", "-300", "nan", "inf", "49", "2001"})
        EXPECT_EQ(ChooseDeflectionDivisor(sel, Typed(divisor)),
                  std::string("--deflection-divisor '") + divisor +
                      "' ei kelpaa: anna taipumarajan jakaja n (L/n) väliltä 50 … 2000");
    EXPECT_DOUBLE_EQ(sel.deflectionDivisor, 400);

    for (int gluing : {0, 1, 2}) {
        EXPECT_EQ(ChooseFloorGluing(sel, gluing), std::nullopt);
        EXPECT_EQ(sel.floorGluing, gluing);
    }
    for (double gluing : {3.0, -1.0, 0.5, kNaN})
        EXPECT_EQ(ChooseFloorGluing(sel, gluing), "--floor-gluing ei kelpaa: anna 0, 1 tai 2");
    EXPECT_EQ(sel.floorGluing, 2);
}

TEST(DesignChoices, TimberSizes) {
    struct Case {
        const char* key;
        std::optional<TypedNumber> width, height;
        std::optional<std::string> refusal;
        double settledWidth, settledHeight;
    };
    const std::string kHeight = "ei kelpaa: anna korkeus väliltä 10 … 3000 mm (0 tai ? = ohjelma valitsee)";
    const std::string kWidth = "ei kelpaa: anna leveys väliltä 10 … 1000 mm";
    const Case cases[] = {
        {"C24", std::nullopt, std::nullopt, std::nullopt, 50, 0},  // the window's default widths
        {"GL30c", std::nullopt, std::nullopt, std::nullopt, 90, 0},
        {"KERTO-S", std::nullopt, std::nullopt, std::nullopt, 27, 0},
        {"C24", Typed("75"), Typed("225"), std::nullopt, 75, 225},
        {"C24", Typed("10"), Typed("3000"), std::nullopt, 10, 3000},  // both ends of the ranges
        {"GL30c", Typed("1000"), Typed("10"), std::nullopt, 1000, 10},
        {"C24", Typed("50"), TypedNumber{0, "?"}, std::nullopt, 50, 0},
        {"C24", Typed("0"), std::nullopt, "--width '0' " + kWidth, 50, 300},  // a refused width leaves the height
        {"C24", Typed("nan"), std::nullopt, "--width 'nan' " + kWidth, 50, 300},
        {"C24", Typed("9.9"), std::nullopt, "--width '9.9' " + kWidth, 50, 300},
        {"C24", Typed("1e39"), std::nullopt, "--width '1e39' " + kWidth, 50, 300},  // infinite as a float
        {"C24", Typed("abc"), std::nullopt, "--width 'abc' " + kWidth, 50, 300},
        {"C24", Typed("50"), Typed("-1"), "--height '-1' " + kHeight, 50, 0},
        {"C24", Typed("50"), Typed("nan"), "--height 'nan' " + kHeight, 50, 0},
        {"C24", Typed("50"), Typed("inf"), "--height 'inf' " + kHeight, 50, 0},
        {"C24", Typed("50"), Typed("3000.5"), "--height '3000.5' " + kHeight, 50, 0},
        {"C24", Typed("50"), Typed("1e9"), "--height '1e9' " + kHeight, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        DesignSelection sel = SelectionOf(c.key);
        sel.height = 300;  // an earlier run's height does not carry over
        EXPECT_EQ(ChooseTimberSizes(sel, c.width, c.height), c.refusal);
        EXPECT_DOUBLE_EQ(sel.width, c.settledWidth);
        EXPECT_DOUBLE_EQ(sel.height, c.settledHeight);
    }
}

TEST(DesignChoices, RoundLogSizes) {
    const std::string refusal =
        "Hirren staattiset arvot tyyppiä KONTIOTUOTE OY: Koot D=150, 170, 200 ja 230. Myös esim. "
        "6x170 (1-10 hirttä sallittu)";
    for (const char* text : {"?", "150", "230", "6x170", "10x200"}) {
        EXPECT_EQ(CheckLogSize(text, false), std::nullopt) << text;
    }
    for (const char* text : {"160", "11x170", "x", "-170"}) {
        EXPECT_EQ(CheckLogSize(text, false), refusal) << text;
    }
    EXPECT_EQ(CheckLogSize("170", true), "pyöröhirren koko annetaan valitsimella --width (?, 170, 6x170)");
}

// --------------------------------------------------------------- steel --

TEST(DesignChoices, SteelGradeGivesFy) {
    struct Case {
        std::optional<double> grade;
        int index;
        double fy;  // N/mm²
    };
    for (const Case c : {Case{235, 0, 235}, Case{275, 1, 275}, Case{355, 2, 355}, Case{std::nullopt, 2, 355}}) {
        DesignSelection sel = SelectionOf("IPE");
        sel.steelGradeIndex = 0;
        EXPECT_EQ(ChooseSteelGrade(sel, c.grade), std::nullopt);
        EXPECT_EQ(sel.steelGradeIndex, c.index);
        EXPECT_DOUBLE_EQ(sel.fy, c.fy);
        EXPECT_DOUBLE_EQ(SteelGradeStrength(c.index), c.fy);
    }
    for (double grade : {300.0, 460.0, kNaN}) {
        DesignSelection sel = SelectionOf("IPE");
        EXPECT_EQ(ChooseSteelGrade(sel, grade), "--grade ei kelpaa: anna 235, 275 tai 355");
    }
}

TEST(DesignChoices, SizesEachSteelFamilyReads) {
    struct Case {
        const char* key;
        bool width, height, wall, diameter;
    };
    const Case cases[] = {
        {"SPU", true, true, true, false},    {"PPU", false, false, true, true},
        {"RPPU", false, false, false, true}, {"L-T", true, false, false, false},
        {"L-E", true, false, false, false},  {"RNPU", true, false, false, false},
        {"RSPU", true, false, false, false}, {"IPE", false, true, false, false},
        {"HEA", false, true, false, false},  {"UNP", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const SteelSizeUse use = TraitsOf(FamilyOfKey(c.key).value()).reads;
        EXPECT_EQ(use.width, c.width);
        EXPECT_EQ(use.height, c.height);
        EXPECT_EQ(use.wall, c.wall);
        EXPECT_EQ(use.diameter, c.diameter);
    }
}

TEST(DesignChoices, SteelSizes) {
    struct Case {
        const char* key;
        SteelSizes sizes;
        std::optional<std::string> refusal;
        double width, height, wall;
    };
    const std::optional<TypedNumber> none;
    const Case cases[] = {
        {"SPU", {Typed("100"), Typed("150"), Typed("5"), none}, std::nullopt, 100, 150, 5},
        {"PPU", {none, none, Typed("5"), Typed("114.3")}, std::nullopt, 114.3, 0, 5},  // diameter in the width
        {"IPE", {none, Typed("270"), none, none}, std::nullopt, 0, 270, 0},
        {"IPE", {none, TypedNumber{0, "?"}, none, none}, std::nullopt, 0, 0, 0},
        {"IPE", {}, std::nullopt, 0, 0, 0},
        {"SPU", {Typed("10"), Typed("5000"), Typed("1"), none}, std::nullopt, 10, 5000, 1},  // range ends
        {"PPU", {none, none, Typed("100"), Typed("5000")}, std::nullopt, 5000, 0, 100},
        {"IPE", {Typed("100"), none, none, none}, "profiiliperhe IPE ei käytä valitsinta --width", 0, 0, 0},
        {"RPPU", {none, none, Typed("5"), Typed("114.3")}, "profiiliperhe RPPU ei käytä valitsinta --wall", 0, 0, 0},
        {"L-T", {none, Typed("50"), none, none}, "profiiliperhe L-T ei käytä valitsinta --height", 0, 0, 0},
        {"SPU", {Typed("100"), Typed("-150"), Typed("5"), none},
         "--height '-150' ei kelpaa: anna korkeus väliltä 10 … 5000 mm (0 tai ? = ohjelma valitsee)", 0, 0, 0},
        {"PPU", {none, none, Typed("nan"), Typed("114.3")},
         "--wall 'nan' ei kelpaa: anna seinämävahvuus väliltä 1 … 100 mm (0 tai ? = ohjelma valitsee)", 0, 0, 0},
        {"PPU", {none, none, Typed("5"), Typed("5001")},
         "--diameter '5001' ei kelpaa: anna halkaisija väliltä 10 … 5000 mm (0 tai ? = ohjelma valitsee)", 0, 0, 0},
        {"RNPU", {Typed("9"), none, none, none},
         "--width '9' ei kelpaa: anna leveys väliltä 10 … 5000 mm (0 tai ? = ohjelma valitsee)", 0, 0, 0},
        // The value as the user typed it, not as the program would print it ("0" for infinity).
        {"IPE", {none, Typed("inf"), none, none},
         "--height 'inf' ei kelpaa: anna korkeus väliltä 10 … 5000 mm (0 tai ? = ohjelma valitsee)", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        DesignSelection sel = SelectionOf(c.key);
        sel.width = 0;
        EXPECT_EQ(ChooseSteelSizes(sel, c.sizes), c.refusal);
        EXPECT_NEAR(sel.width, c.width, 1e-4);
        EXPECT_DOUBLE_EQ(sel.height, c.height);
        EXPECT_DOUBLE_EQ(sel.wallThickness, c.wall);
    }
}

// --------------------------------------------------- the Mcr calculator --

TEST(DesignChoices, BucklingCalculatorEntries) {
    struct Case {
        BucklingCalculatorEntries entries;
        std::optional<std::string> refusal;
    };
    const std::optional<TypedNumber> none;
    const Case cases[] = {
        {{}, std::nullopt},  // the prefilled boxes
        {{Typed("6000"), Typed("1.13"), Typed("0.45"), Typed("1"), Typed("1")}, std::nullopt},
        {{Typed("100"), Typed("1"), Typed("0"), Typed("0.5"), Typed("0.5")}, std::nullopt},  // lower ends
        {{Typed("100000"), Typed("3.5"), Typed("2"), Typed("1"), Typed("1")}, std::nullopt},  // upper ends
        {{Typed("nan"), none, none, none, none},
         "--lcr 'nan' ei kelpaa: anna kiepahduspituus Lcr väliltä 100 … 100000 mm"},
        {{Typed("0"), none, none, none, none}, "--lcr '0' ei kelpaa: anna kiepahduspituus Lcr väliltä 100 … 100000 mm"},
        {{Typed("-5"), none, none, none, none}, "--lcr '-5' ei kelpaa: anna kiepahduspituus Lcr väliltä 100 … 100000 mm"},
        {{none, Typed("0.9"), none, none, none}, "--c1 '0.9' ei kelpaa: anna kerroin C1 väliltä 1 … 3.5"},
        {{none, Typed("4"), none, none, none}, "--c1 '4' ei kelpaa: anna kerroin C1 väliltä 1 … 3.5"},
        {{none, none, Typed("-0.1"), none, none}, "--c2 '-0.1' ei kelpaa: anna kerroin C2 väliltä 0 … 2"},
        {{none, none, none, Typed("inf"), none}, "--kz 'inf' ei kelpaa: anna kerroin kz väliltä 0.5 … 1"},
        {{none, none, none, none, Typed("1.2")}, "--kw '1.2' ei kelpaa: anna kerroin kw väliltä 0.5 … 1"},
        // The first refused entry in the order of the boxes is named.
        {{Typed("1e300"), Typed("9"), none, none, none},
         "--lcr '1e300' ei kelpaa: anna kiepahduspituus Lcr väliltä 100 … 100000 mm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckBucklingCalculatorEntries(c.entries), c.refusal);

    EXPECT_EQ(CheckNominalSize(Typed("300")), std::nullopt);
    EXPECT_EQ(CheckNominalSize(Typed("0")), "--height '0' ei kelpaa: anna nimelliskoko väliltä 10 … 5000 mm");
    EXPECT_EQ(CheckNominalSize(Typed("inf")), "--height 'inf' ei kelpaa: anna nimelliskoko väliltä 10 … 5000 mm");
}

TEST(DesignChoices, RefusalQuotesAShortPrintableValue) {
    EXPECT_EQ(QuotedEntry("1e39"), "1e39");
    EXPECT_EQ(QuotedEntry(std::string("a\0b\x1b[2J\r", 8)), "a\\x00b\\x1B[2J\\x0D");
    const std::string flood(150000, '9');
    EXPECT_EQ(QuotedEntry(flood), std::string(40, '9') + "…");
    // A cut never splits a character: 39 letters and "ä" (2 bytes) keep 39 bytes.
    EXPECT_EQ(QuotedEntry(std::string(39, 'a') + "äää"), std::string(39, 'a') + "…");
}

}  // namespace
}  // namespace rakso8
