#include "analysis/Calculation.h"

#include "analysis/BeamBuilder.h"

#include <gtest/gtest.h>

namespace rakso8 {
namespace {

using test::BeamBuilder;

/// A two-span beam with a left cantilever whose geometry is not in whole
/// millimetres, with a distributed-load table whose second row is still at
/// x = 0 and with no KFI and no design method: everything the run must
/// settle for itself without writing it back.
BeamModel UnpreparedBeam() {
    BeamModel m = BeamBuilder().LeftCantilever(1000.4).Spans({4000, 5000}).Uniform(2, 3).Code(DesignCode::Eurocode, 1.15, 1.5).Build();
    m.totalLength += 0.3;
    m.supportPositions[2] += 0.4;
    m.distributedLoads[2].x = 0;
    m.kfi = 0;
    m.designCode = DesignCode::Unset;
    return m;
}

void ExpectSameModel(const BeamModel& a, const BeamModel& b) {
    EXPECT_EQ(a.totalLength, b.totalLength);
    EXPECT_EQ(a.supportPositions, b.supportPositions);
    EXPECT_EQ(a.distributedLoads[2].x, b.distributedLoads[2].x);
    EXPECT_EQ(a.gammaG, b.gammaG);
    EXPECT_EQ(a.gammaQ, b.gammaQ);
    EXPECT_EQ(a.kfi, b.kfi);
    EXPECT_EQ(a.designCode, b.designCode);
    EXPECT_EQ(a.consequenceClass, b.consequenceClass);
    EXPECT_EQ(a.lastRunLoadWidth, b.lastRunLoadWidth);
}

/// The run reads the model and changes none of it: not the factors of the
/// passes, not the rounded geometry, not the table's end, not the method.
TEST(RunCalculation, LeavesTheModelAsItWas) {
    const BeamModel before = UnpreparedBeam();
    BeamModel model = before;
    CalculationResults results;
    RunCalculation(model, results);
    ExpectSameModel(model, before);
    EXPECT_GT(results.maxAbsMoment, 0.0);
}

/// The results depend on the model alone: a run into results that another
/// beam and another method left gives exactly what a run into empty ones
/// gives, in both directions between the Eurocode (passes 3–8, duration
/// classes) and the national methods (passes 1–2).
TEST(RunCalculation, ResultsDependOnTheModelAlone) {
    const BeamModel eurocode = UnpreparedBeam();
    const BeamModel limitState =
        BeamBuilder().Spans({3000, 3000, 3000}).Uniform(1, 1).Point(1500, 2, 1).Code(DesignCode::LimitState, 1.2, 1.6).Build();
    const BeamModel permissible =
        BeamBuilder().RightCantilever(800).Spans({4500}).Uniform(2, 1).Code(DesignCode::PermissibleStress, 1, 1).Build();
    // Same method, but the earlier beam loads cases that this one leaves
    // unsolved: a third span, a right cantilever, a fixed share of qk2.
    const BeamModel eurocodeWider = BeamBuilder()
                                        .LeftCantilever(900)
                                        .Spans({4000, 5000, 3500})
                                        .RightCantilever(1200)
                                        .Uniform(2, 3, 1.5)
                                        .Qk2FixedPercent(40)
                                        .Code(DesignCode::Eurocode, 1.15, 1.5)
                                        .Build();
    const std::pair<const BeamModel*, const BeamModel*> cases[] = {{&limitState, &eurocode},   {&eurocode, &limitState},
                                                                   {&eurocode, &permissible},  {&permissible, &limitState},
                                                                   {&eurocodeWider, &eurocode}};
    for (const auto& [earlier, model] : cases) {
        CalculationResults fresh;
        RunCalculation(*model, fresh);
        CalculationResults reused;
        RunCalculation(*earlier, reused);
        ASSERT_FALSE(reused == fresh);
        RunCalculation(*model, reused);
        EXPECT_TRUE(reused == fresh) << DesignCodeText(earlier->designCode) << " then " << DesignCodeText(model->designCode);
    }
}

/// A model without geometry or loads runs to the end without reading or
/// writing past any table.
TEST(RunCalculation, EmptyModelDoesNotFail) {
    CalculationResults results;
    RunCalculation(BeamModel{}, results);
    EXPECT_EQ(results.maxAbsMoment, 0.0);
}

}  // namespace
}  // namespace rakso8
