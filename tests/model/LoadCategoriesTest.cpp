#include "model/LoadCategories.h"

#include <gtest/gtest.h>

namespace rakso8 {
namespace {

TEST(LoadCategoriesTest, CategoryHKeepsThePreviousDurationClass) {
    BeamModel model;
    SelectQk1Category(model, 4);  // E: storage, long-term
    SelectQk1Category(model, 7);  // H: roofs
    EXPECT_EQ(model.qk1Duration, kLongTerm);
    EXPECT_DOUBLE_EQ(model.qk1Psi0, 0.0);
    EXPECT_DOUBLE_EQ(model.qk1Psi1, 0.0);
    EXPECT_FLOAT_EQ(model.qk1Psi2, 0.0f);
}

TEST(LoadCategoriesTest, BlankQk2RowKeepsFactorsAndClass) {
    BeamModel model;
    SelectQk2Category(model, 11);  // wind
    SelectQk2Category(model, 4);   // blank row
    EXPECT_EQ(model.qk2Category, std::string(21, ' '));
    EXPECT_EQ(model.qk2Duration, kInstantaneous);
    EXPECT_DOUBLE_EQ(model.qk2Psi0, 0.6);
}

TEST(LoadCategoriesTest, Qk1PsiTwoIsHeldInSinglePrecision) {
    BeamModel model;
    SelectQk1Category(model, 0);
    EXPECT_EQ(model.qk1Psi2, 0.3f);
    EXPECT_EQ(model.qk1Duration, kMediumTerm);
}

TEST(LoadCategoriesTest, ReapplyRestoresFactorsFromTexts) {
    BeamModel model;
    model.qk1Category = "Luokka E:varastotilat";
    model.qk2Category = "Rakennusten tuulikuormat";
    ReapplyCategories(model);
    EXPECT_DOUBLE_EQ(model.qk1Psi0, 1.0);
    EXPECT_EQ(model.qk1Duration, kLongTerm);
    EXPECT_DOUBLE_EQ(model.qk2Psi0, 0.6);
    EXPECT_EQ(model.qk2Duration, kInstantaneous);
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
    model.qk2Duration = kInstantaneous;
    EXPECT_EQ(*CategoryRefusal(model), "Anna hetkellinen kuorma vain jompana kumpana (q1 tai q2) kuormana!");
}

}  // namespace
}  // namespace rakso8
