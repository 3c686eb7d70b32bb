#include "analysis/Preparation.h"

#include "analysis/BeamBuilder.h"
#include "analysis/Calculation.h"
#include "model/LoadCategories.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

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

// --- A model no calculation may take -----------------------------------------

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

struct ImpossibleCase {
    const char* name;
    std::function<void(BeamModel&)> spoil;
    const char* refusal;  // nullptr: the model is calculated
};

void PrintTo(const ImpossibleCase& c, std::ostream* out) { *out << c.name; }

/// Two spans of 4 m and 3 m, a 1 m left cantilever, a distributed load
/// and a point load: every value a file or a window could have given.
BeamModel PlainBeam() {
    BeamModel m = BeamBuilder()
                      .Spans({4000, 3000})
                      .LeftCantilever(1000)
                      .Row(0, 2, 1.5)
                      .Row(8000, 2, 1.5)
                      .Point(2000, 5, 3)
                      .Code(DesignCode::Eurocode, 1.15, 1.5)
                      .Build();
    SelectQk1Category(m, 0);
    SelectQk2Category(m, 8);
    return m;
}

class ImpossibleModelTest : public ::testing::TestWithParam<ImpossibleCase> {};

/// The preparation is the last guard before the solver, for the windows and
/// the command line alike: a value that the input rules refuse stops the
/// run with the rule's message and leaves the model as it was.
TEST_P(ImpossibleModelTest, RefusedWithTheRulesMessage) {
    const ImpossibleCase& c = GetParam();
    BeamModel m = PlainBeam();
    c.spoil(m);
    m.designCode = DesignCode::Unset;
    const std::optional<std::string> refusal = PrepareCalculation(m, CalculationStart::Elsewhere);
    if (!c.refusal) {
        EXPECT_FALSE(refusal.has_value()) << *refusal;
        return;
    }
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(*refusal, c.refusal);
    EXPECT_EQ(m.designCode, DesignCode::Unset);  // nothing was prepared
}

INSTANTIATE_TEST_SUITE_P(
    Models, ImpossibleModelTest,
    ::testing::Values(
        ImpossibleCase{"PlainBeam", [](BeamModel&) {}, nullptr},
        ImpossibleCase{"SpanAtTheLimit", [](BeamModel& m) { m.memberLengths[2] = 100000; }, nullptr},
        ImpossibleCase{"SpanOf150Metres", [](BeamModel& m) { m.memberLengths[2] = 150000; },
                       "pituus 150000 mm ylittää suurimman sallitun pituuden 100000 mm (100 m)"},
        ImpossibleCase{"SpanOfTheReproducer", [](BeamModel& m) { m.memberLengths[1] = 1e18; },
                       "pituus 1E+18 mm ylittää suurimman sallitun pituuden 100000 mm (100 m)"},
        ImpossibleCase{"SpanNaN", [](BeamModel& m) { m.memberLengths[1] = kNaN; }, "pituus ei ole äärellinen luku"},
        ImpossibleCase{"LeftCantileverPastTheLimit",
                       [](BeamModel& m) { m.leftCantilever = m.memberLengths[kLeftCantilever] = 200000; },
                       "pituus 200000 mm ylittää suurimman sallitun pituuden 100000 mm (100 m)"},
        ImpossibleCase{"RightCantileverInfinite", [](BeamModel& m) { m.rightCantilever = kInf; },
                       "pituus ei ole äärellinen luku"},
        ImpossibleCase{"StiffnessZeroMeansOne", [](BeamModel& m) { m.memberStiffness[1] = 0; }, nullptr},
        ImpossibleCase{"StiffnessNegative", [](BeamModel& m) { m.memberStiffness[2] = -5; },
                       "jäykkyys ei voi olla negatiivinen (-5)"},
        ImpossibleCase{"CantileverStiffnessInfinite",
                       [](BeamModel& m) { m.memberStiffness[kRightCantilever] = std::numeric_limits<float>::infinity(); },
                       "jäykkyys ei ole äärellinen luku"},
        ImpossibleCase{"LoadWidthZeroMeansAMetre", [](BeamModel& m) { m.loadWidth = 0; }, nullptr},
        ImpossibleCase{"LoadWidthNegative", [](BeamModel& m) { m.loadWidth = -600; },
                       "kuormitusleveys ei voi olla negatiivinen (-600 mm)"},
        ImpossibleCase{"LoadWidthNaN", [](BeamModel& m) { m.loadWidth = kNaN; },
                       "kuormitusleveys ei ole äärellinen luku"},
        ImpossibleCase{"PermanentFactorNegative", [](BeamModel& m) { m.gammaG = -1.35; },
                       "osavarmuuskerroin ei voi olla negatiivinen (-1.35)"},
        ImpossibleCase{"ImposedFactorInfinite", [](BeamModel& m) { m.gammaQ = kInf; },
                       "osavarmuuskerroin ei ole äärellinen luku"},
        ImpossibleCase{"UpwardLoadIsALoad", [](BeamModel& m) { m.distributedLoads[1].gk = -1; }, nullptr},
        ImpossibleCase{"DistributedLoadNaN", [](BeamModel& m) { m.distributedLoads[2].qk2 = kNaN; },
                       "kuorma ei ole äärellinen luku"},
        ImpossibleCase{"DistributedPositionInfinite", [](BeamModel& m) { m.distributedLoads[2].x = kInf; },
                       "kuorman sijainti ei ole äärellinen luku"},
        ImpossibleCase{"PointLoadInfinite", [](BeamModel& m) { m.pointLoads[1].Qk1 = -kInf; },
                       "kuorma ei ole äärellinen luku"},
        ImpossibleCase{"PointPositionNaN", [](BeamModel& m) { m.pointLoads[1].x = kNaN; },
                       "kuorman sijainti ei ole äärellinen luku"},
        // Rows past the counts are no loads: no run reads them.
        ImpossibleCase{"UnusedDistributedRow", [](BeamModel& m) { m.distributedLoads[3].gk = kNaN; }, nullptr},
        ImpossibleCase{"UnusedPointLoadRow", [](BeamModel& m) { m.pointLoads[2].Gk = kInf; }, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rakso8
