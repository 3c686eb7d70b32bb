/*
 * These tests check the family traits and size lists that the design window relies on. Each
 * section family key resolves to traits that carry a mean density and a kind of size list.
 * DesignedMassPerMetre takes the mass from these traits, from the steel section table or from the
 * log diameter and count, depending on the selected family. GoverningCheckName gives a check's
 * name in Finnish or English, as its flag chooses.
 */
#include "design/FamilyComparison.h"
#include "design/SizeCatalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace rakso8 {
namespace {

// Mean densities of EN 338:2016 (sawn) and EN 14080:2013 (glulam), kg/m³.
TEST(FamilyComparison, MeanDensitiesOfTheGrades) {
    const struct {
        const char* key;
        double density;
    } cases[] = {{"C18", 380}, {"C24", 420}, {"C30", 460}, {"C35", 470}, {"GL24c", 400},
                 {"GL30c", 430}, {"GL30h", 480}, {"T24", 420}, {"KERTO-S", 510}, {"IPE", 0}};
    // An unknown key would make value() throw and fail the test. IPE expects density 0, since a
    // rolled section's mass comes from its table instead.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(TraitsOf(FamilyOfKey(c.key).value()).meanDensity, c.density) << c.key;
}

TEST(FamilyComparison, MassPerMetreOfTheDesignedSection) {
    DesignState design;
    design.selection.sectionFamily = SectionFamily::GL30c;
    design.selection.width = 90;
    design.selection.height = 405;
    // 0.090 m · 0.405 m · 430 kg/m³
    EXPECT_NEAR(DesignedMassPerMetre(design), 0.09 * 0.405 * 430, 1e-9);

    // Once the family is rolled steel, the width and height set above no longer matter and the
    // table mass is returned as it stands.
    design.selection.sectionFamily = SectionFamily::HEA;
    design.steelSection.massPerMetre = 30.4;  // HEA 200 from its table
    EXPECT_DOUBLE_EQ(DesignedMassPerMetre(design), 30.4);

    design.selection.sectionFamily = SectionFamily::RoundLog;
    design.selection.logDiameter = 170;
    design.selection.logCount = 1;
    // A full circle of radius 0.085 m at 420 kg/m³ weighs about 9.53 kg/m, so the bounds allow up
    // to 20 % to be taken off for the flats.
    const double one = DesignedMassPerMetre(design);
    EXPECT_GT(one, 0.8 * 420 * 3.14159 * 0.085 * 0.085);  // milled flats take off little
    EXPECT_LT(one, 420 * 3.14159 * 0.085 * 0.085);
    // The mass scales linearly with the log count.
    design.selection.logCount = 3;
    EXPECT_NEAR(DesignedMassPerMetre(design), 3 * one, 1e-9);
}

TEST(FamilyComparison, CheckNames) {
    EXPECT_EQ(GoverningCheckName(GoverningCheck::Bending, false), "taivutus");
    EXPECT_EQ(GoverningCheckName(GoverningCheck::Deflection, true), "deflection");
    EXPECT_EQ(GoverningCheckName(GoverningCheck::None, true), "");
}

// The size lists of the design window.
TEST(SizeCatalogue, ListsOfTheFamilies) {
    const SizeLists& sawn = SizeCatalogue(TraitsOf(SectionFamily::C24).sizeLists);
    EXPECT_EQ(sawn.widths.front(), "32");
    EXPECT_EQ(sawn.widths.back(), "200");
    EXPECT_EQ(sawn.heights.front(), "?");
    EXPECT_EQ(sawn.heights.size(), 16u);  // "?" and 19 … 225
    const SizeLists& glulam = SizeCatalogue(TraitsOf(SectionFamily::GL30h).sizeLists);
    // The last glulam height is 225 + 45·40 = 2025.
    EXPECT_EQ(glulam.heights.size(), 42u);  // "?" and 225 + 45·i, i = 0..40
    EXPECT_EQ(glulam.heights.back(), "2025");
    EXPECT_EQ(glulam.widthText, "90");
    const SizeLists& inp = SizeCatalogue(TraitsOf(SectionFamily::INP).sizeLists);
    EXPECT_TRUE(inp.widths.empty());
    EXPECT_EQ(inp.heights.size(), 1u + 17u + 6u);  // "?", 80 … 400 by 20, 425 … 600
    const SizeLists& angles = SizeCatalogue(TraitsOf(SectionFamily::EqualAngle).sizeLists);
    EXPECT_EQ(angles.widths.size(), 1u + 14u + 8u + 2u);  // "?", 15 … 80 by 5, 90 … 160 by 10, 180, 200
    // Entry 0 is "?", so [1] is the first real size.
    EXPECT_EQ(SizeCatalogue(TraitsOf(SectionFamily::RPPU).sizeLists).widths[1], "26.9");
    EXPECT_EQ(TraitsOf(SectionFamily::SPU).sizeLists, SizeListKind::Rnpu);
    EXPECT_EQ(TraitsOf(SectionFamily::PPU).sizeLists, SizeListKind::None);
    EXPECT_EQ(TraitsOf(SectionFamily::RoundLogOld).sizeLists, TraitsOf(SectionFamily::RoundLog).sizeLists);
    EXPECT_EQ(SizeCatalogue(TraitsOf(SectionFamily::UNP).sizeLists).heights.size(), 1u + 5u + 11u + 4u);
}

}  // namespace
}  // namespace rakso8
