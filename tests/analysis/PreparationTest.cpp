#include "analysis/Preparation.h"

#include "analysis/BeamBuilder.h"
#include "analysis/Calculation.h"
#include "model/LoadCategories.h"

#include <gtest/gtest.h>

namespace rakso8 {
namespace {

using test::BeamBuilder;

BeamModel TwoSpansWithSecondRowAtZero() {
    BeamModel m = BeamBuilder().Spans({4000, 3000}).Row(0, 2).Row(0, 2).Build();
    SelectQk1Category(m, 0);
    SelectQk2Category(m, 8);
    return m;
}

/// A table whose second row was left at x = 0 carries its load to the end
/// of the beam: the preparation writes the end into the row, and a run of
/// a model that skipped it carries the same 2 kN/m × 7 m.
TEST(PrepareCalculation, SecondLoadRowAtZeroReachesTheBeamEnd) {
    BeamModel prepared = TwoSpansWithSecondRowAtZero();
    ASSERT_FALSE(PrepareCalculation(prepared, CalculationStart::LoadWindow));
    EXPECT_DOUBLE_EQ(prepared.distributedLoads[2].x, 7000.0);

    CalculationResults results;
    RunCalculation(TwoSpansWithSecondRowAtZero(), results);
    double sum = 0;
    for (double g : results.baseElementG) sum += g;
    EXPECT_NEAR(sum, 2.0 * 7000, 1e-6);
}

/// The method follows the factor pair whatever the model said before.
TEST(PrepareCalculation, MethodFromTheFactorPair) {
    const struct {
        double gammaG, gammaQ;
        DesignCode code;
    } cases[] = {{1.0, 1.0, DesignCode::PermissibleStress},
                 {1.2, 1.6, DesignCode::LimitState},
                 {1.15, 1.5, DesignCode::Eurocode},
                 {0, 0, DesignCode::Eurocode}};
    for (const auto& c : cases) {
        BeamModel m = TwoSpansWithSecondRowAtZero();
        m.gammaG = c.gammaG;
        m.gammaQ = c.gammaQ;
        m.designCode = DesignCode::LimitState;
        ASSERT_FALSE(PrepareCalculation(m, CalculationStart::Elsewhere));
        EXPECT_EQ(m.designCode, c.code) << c.gammaG << " " << c.gammaQ;
        EXPECT_GT(m.gammaG, 0.0);
        EXPECT_GT(m.gammaQ, 0.0);
    }
}

}  // namespace
}  // namespace rakso8
