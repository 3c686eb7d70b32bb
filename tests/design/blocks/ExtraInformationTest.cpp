// The formula lines of the extra information must add up: the reader checks
// the design strength by multiplying the printed factors.

#include "design/CalculatedBeam.h"
#include "design/RunDesignOn.h"
#include "design/SectionFamilies.h"
#include "design/DesignRun.h"
#include "design/blocks/ExtraInformation.h"
#include "session/Session.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

/// The product of the factors of a line "( 1/a x b x c ... = r" and its result r.
struct Formula {
    double product = 1;
    double result = 0;
};

std::vector<Formula> FormulaLines(const std::string& text) {
    std::vector<Formula> formulas;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("( 1/", 0) != 0) continue;
        const auto equals = line.find('=');
        Formula f;
        std::string factors = line.substr(4, equals - 4);  // "a x b x c"
        std::istringstream parts(factors);
        std::string part;
        bool first = true;
        while (std::getline(parts, part, 'x')) {
            const double value = std::stod(part);
            f.product *= first ? 1 / value : value;
            first = false;
        }
        f.result = std::stod(line.substr(equals + 1));
        formulas.push_back(f);
    }
    return formulas;
}

class OldMethodFormulaLines : public ::testing::TestWithParam<double> {};

TEST_P(OldMethodFormulaLines, PrintedFactorsGiveThePrintedStrength) {
    test::UniformBeam beam;
    beam.gammaG = beam.gammaQ = GetParam();
    if (GetParam() != 1.0) {
        beam.gammaG = 1.2;
        beam.gammaQ = 1.6;
    }
    Session s = test::Calculated(beam);
    DesignSelection& sel = s.design.selection;
    sel.family = *FamilyCodeForKey("T24");
    sel.width = 50;
    sel.height = 200;
    sel.oldDuration = OldDurationClass::C;
    sel.serviceClass = 2;
    ASSERT_TRUE(test::RunDesignOn(s).ran);
    const std::vector<Formula> formulas = FormulaLines(BuildExtraInformation(s.model, s.results, s.design, test::ReportOptionsOf(s)));
    ASSERT_EQ(formulas.size(), 2u);
    for (const Formula& f : formulas) EXPECT_NEAR(f.product, f.result, 0.011 * f.result);
}

INSTANTIATE_TEST_SUITE_P(PermissibleAndLimitState, OldMethodFormulaLines, ::testing::Values(1.0, 1.2));

}  // namespace
}  // namespace rakso8
