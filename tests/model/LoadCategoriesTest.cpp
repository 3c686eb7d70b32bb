#include "model/LoadCategories.h"

#include <gtest/gtest.h>

namespace rakso8 {
namespace {

// The ψ factors of SFS-EN 1990 Finnish National Annex, Table A1.1, and
// the load-duration class of each category (EN 1995-1-1 2.3.1.2 and its
// Finnish National Annex), every row of the two lists.
struct CategoryRow {
    int row;
    const char* text;
    double psi0, psi1, psi2;
    LoadDuration duration;  // None: the class stays as it was
};
constexpr CategoryRow kCategoryRows[] = {
    {0, "Luokka A:asuintilat", 0.7, 0.5, 0.3, LoadDuration::MediumTerm},
    {1, "Luokka B:toimistotilat", 0.7, 0.5, 0.3, LoadDuration::MediumTerm},
    {2, "Luokka C:kokoontumistilat", 0.7, 0.7, 0.3, LoadDuration::MediumTerm},
    {3, "Luokka D:myymälätilat", 0.7, 0.7, 0.6, LoadDuration::MediumTerm},
    {4, "Luokka E:varastotilat", 1.0, 0.9, 0.8, LoadDuration::LongTerm},
    {5, "Luokka F:liikennöitävät tilat, ajon paino <=30 kN", 0.7, 0.7, 0.6, LoadDuration::MediumTerm},
    {6, "Luokka G:liikennöitävät tilat, 30< ajon paino <=160 kN", 0.7, 0.5, 0.3, LoadDuration::MediumTerm},
    {7, "Luokka H:vesikatot(kunnossapito)", 0, 0, 0, LoadDuration::None},
    {8, "lumikuorma sk<2.75 kN/m2", 0.7, 0.4, 0.2, LoadDuration::MediumTerm},
    {9, "lumikuorma sk>=2.75 kN/m2", 0.7, 0.5, 0.2, LoadDuration::MediumTerm},
    {10, "Jääkuorma (jään painosta johtuva)", 0.7, 0.3, 0, LoadDuration::MediumTerm},
    {11, "Rakennusten tuulikuormat", 0.6, 0.2, 0, LoadDuration::Instantaneous},
    {12, "Lyhytaikainen kuorma (esim. portaiden hyötykuorma)", 0.7, 0.7, 0.3, LoadDuration::ShortTerm},
};

TEST(LoadCategoriesTest, EveryRowOfBothListsSetsItsFactorsAndClass) {
    for (const CategoryRow& c : kCategoryRows) {
        SCOPED_TRACE(c.text);
        BeamModel model;
        // No row sets None, so a class still None was kept.
        SelectQk1Category(model, c.row);
        EXPECT_EQ(model.qk1Category, c.text);
        EXPECT_DOUBLE_EQ(model.qk1Psi0, c.psi0);
        EXPECT_DOUBLE_EQ(model.qk1Psi1, c.psi1);
        EXPECT_FLOAT_EQ(model.qk1Psi2, static_cast<float>(c.psi2));  // held in single precision
        EXPECT_EQ(model.qk1Duration, c.duration);
        if (c.row == 4) continue;  // the qk2 list has a blank row here
        SelectQk2Category(model, c.row);
        EXPECT_EQ(model.qk2Category, c.text);
        EXPECT_DOUBLE_EQ(model.qk2Psi0, c.psi0);
        EXPECT_DOUBLE_EQ(model.qk2Psi1, c.psi1);
        EXPECT_DOUBLE_EQ(model.qk2Psi2, c.psi2);
        EXPECT_EQ(model.qk2Duration, c.duration);
    }
}

TEST(LoadCategoriesTest, CategoryHKeepsThePreviousDurationClass) {
    BeamModel model;
    SelectQk1Category(model, 4);  // E: storage, long-term
    SelectQk1Category(model, 7);  // H: roofs
    EXPECT_EQ(model.qk1Duration, LoadDuration::LongTerm);
    EXPECT_DOUBLE_EQ(model.qk1Psi0, 0.0);
    EXPECT_DOUBLE_EQ(model.qk1Psi1, 0.0);
    EXPECT_FLOAT_EQ(model.qk1Psi2, 0.0f);
}

TEST(LoadCategoriesTest, BlankQk2RowKeepsFactorsAndClass) {
    BeamModel model;
    SelectQk2Category(model, 11);  // wind
    SelectQk2Category(model, 4);   // blank row
    EXPECT_EQ(model.qk2Category, std::string(21, ' '));
    EXPECT_EQ(model.qk2Duration, LoadDuration::Instantaneous);
    EXPECT_DOUBLE_EQ(model.qk2Psi0, 0.6);
}

TEST(LoadCategoriesTest, Qk1PsiTwoIsHeldInSinglePrecision) {
    BeamModel model;
    SelectQk1Category(model, 0);
    EXPECT_EQ(model.qk1Psi2, 0.3f);
    EXPECT_EQ(model.qk1Duration, LoadDuration::MediumTerm);
}

TEST(LoadCategoriesTest, ReapplyRestoresFactorsFromTexts) {
    BeamModel model;
    model.qk1Category = "Luokka E:varastotilat";
    model.qk2Category = "Rakennusten tuulikuormat";
    ReapplyCategories(model);
    EXPECT_DOUBLE_EQ(model.qk1Psi0, 1.0);
    EXPECT_EQ(model.qk1Duration, LoadDuration::LongTerm);
    EXPECT_DOUBLE_EQ(model.qk2Psi0, 0.6);
    EXPECT_EQ(model.qk2Duration, LoadDuration::Instantaneous);
}

TEST(LoadCategoriesTest, FactorPairSelectsTheDesignMethod) {
    EXPECT_EQ(DesignCodeFromFactors(1.0, 1.0), DesignCode::PermissibleStress);
    EXPECT_EQ(DesignCodeFromFactors(1.2, 1.6), DesignCode::LimitState);
    EXPECT_EQ(DesignCodeFromFactors(1.15, 1.5), DesignCode::Eurocode);
    EXPECT_EQ(DesignCodeFromFactors(0.9, 1.6), DesignCode::Eurocode);
}

TEST(LoadCategoriesTest, RefusesSameCategoryAndTwoInstantaneousLoads) {
    BeamModel model;
    SelectQk1Category(model, 0);
    SelectQk2Category(model, 8);
    EXPECT_FALSE(CategoryRefusal(model).has_value());
    SelectQk2Category(model, 0);
    EXPECT_TRUE(CategoryRefusal(model).has_value());
    SelectQk1Category(model, 11);
    SelectQk2Category(model, 12);
    model.qk2Duration = LoadDuration::Instantaneous;
    EXPECT_EQ(*CategoryRefusal(model), "Anna hetkellinen kuorma vain jompana kumpana (q1 tai q2) kuormana!");
}

}  // namespace
}  // namespace rakso8
