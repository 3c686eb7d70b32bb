#include "analysis/Calculation.h"

#include "analysis/BeamBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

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
    // A model with no supports solves no pass: nothing of the beam before
    // may stay behind in its results.
    const BeamModel nothing = BeamModel{};
    const std::pair<const BeamModel*, const BeamModel*> cases[] = {
        {&limitState, &eurocode},  {&eurocode, &limitState},      {&eurocode, &permissible},
        {&permissible, &limitState}, {&eurocodeWider, &eurocode}, {&eurocode, &nothing}};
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

void ExpectSameCase(const LoadCaseResult& run, const LoadCaseResult& alone, const std::string& what) {
    ASSERT_TRUE(run.solved) << what;
    ASSERT_EQ(run.moment.size(), alone.moment.size()) << what;
    double largest = 0;
    for (double m : alone.moment) largest = std::max(largest, std::fabs(m));
    for (std::size_t j = 0; j < alone.moment.size(); ++j) {
        EXPECT_NEAR(run.moment[j], alone.moment[j], 1e-9 * largest) << what << " M at " << j;
        EXPECT_NEAR(run.shear[j], alone.shear[j], 1e-9 * largest) << what << " V at " << j;
    }
    for (std::size_t s = 0; s < alone.reaction.size(); ++s)
        EXPECT_NEAR(run.reaction[s], alone.reaction[s], 1e-9 * std::fabs(alone.reaction[s]) + 1e-9) << what << " R" << s;
    for (std::size_t i = 0; i < alone.deflection.size(); ++i)
        EXPECT_NEAR(run.deflection[i], alone.deflection[i], 1e-9 * std::fabs(alone.deflection[i]) + 1e-9)
            << what << " deflection " << i;
}

/// The passes differ in the permanent load by γG alone, and the run solves
/// that case once: every pass's permanent case must still be the case that
/// its own factor gives, moments, shears and reactions scaled, deflections
/// (of the unfactored loads) the same.
TEST(RunCalculation, PermanentCaseOfEveryPassIsThatOfItsOwnFactor) {
    const BeamBuilder eurocode = BeamBuilder()
                                     .LeftCantilever(1200)
                                     .Spans({4000, 5500, 3000}, {1, 1.4f, 0.8f})
                                     .RightCantilever(900)
                                     .Uniform(2.5, 3, 1)
                                     .Point(2000, 4, 2)
                                     .Point(9000, 3)
                                     .Code(DesignCode::Eurocode, 1.15, 1.5, 1.1f);
    const BeamBuilder limitState =
        BeamBuilder().Spans({3000, 4200}).Clamped(true, false).Uniform(1.5, 2).Point(5000, 2, 1).Code(DesignCode::LimitState, 1.2, 1.6);
    const std::pair<const BeamBuilder*, std::vector<int>> beams[] = {{&eurocode, {3, 4, 5}}, {&limitState, {1, 2}}};
    for (const auto& [builder, passes] : beams) {
        CalculationResults run;
        RunCalculation(builder->Build(), run);
        for (int pass : passes) {
            BeamModel model = builder->Build();
            CalculationResults alone;
            test::SolveOnePass(model, alone, pass);
            ExpectSameCase(run.casesByPass[Index(pass)].G, alone.cases.G, "pass " + std::to_string(pass));
        }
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
