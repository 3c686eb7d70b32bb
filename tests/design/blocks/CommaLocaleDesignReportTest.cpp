// The design report writes every number with the separator it is given,
// also when the C library's locale has a decimal comma.

#include "design/CalculatedBeam.h"
#include "design/RunDesignOn.h"
#include "design/SectionFamilies.h"
#include "support/CommaLocale.h"

#include <gtest/gtest.h>

#include <string>

namespace rakso8 {
namespace {

using test::Around;
using test::DecimalWith;

class DesignReportInCommaLocale : public test::CommaLocaleTest<>, public ::testing::WithParamInterface<char> {
protected:
    char separator() const { return GetParam(); }
    char other() const { return GetParam() == '.' ? ',' : '.'; }

    /// The report block and the extra information of `key` b × h.
    std::string Report(const char* key, float b, double h) {
        Session s = test::Calculated({});
        test::Select(s, key, b, h);
        const DesignRunOutcome outcome = test::RunDesignOn(s, "?", separator());
        EXPECT_TRUE(outcome.ran) << outcome.message;
        return outcome.block + outcome.extraInformationText;
    }

    void ExpectOneSeparator(const std::string& text) {
        ASSERT_NE(DecimalWith(text, separator()), std::string::npos) << "the report shows decimals";
        const std::size_t at = DecimalWith(text, other());
        EXPECT_EQ(at, std::string::npos) << Around(text, at);
    }
};

TEST_P(DesignReportInCommaLocale, TimberReportUsesOneSeparator) { ExpectOneSeparator(Report("C24", 50, 250)); }

TEST_P(DesignReportInCommaLocale, SteelReportUsesOneSeparator) { ExpectOneSeparator(Report("HEA", 0, 200)); }

INSTANTIATE_TEST_SUITE_P(Separators, DesignReportInCommaLocale, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

}  // namespace
}  // namespace rakso8
