// The printouts write every number with the separator they are given (the
// program gives the system's, the command line "."), also when the C
// library's locale has a decimal comma.

#include "HandBeam.h"
#include "print/Pages.h"
#include "print/NumericReport.h"
#include "support/CommaLocale.h"

#include <gtest/gtest.h>

#include <string>

namespace rakso8 {
namespace {

using test::Around;
using test::DecimalWith;

// Each test runs once for each separator the reports are told to use, and checks that the text
// shows only that one.
class ReportsInCommaLocale : public test::CommaLocaleTest<>, public ::testing::WithParamInterface<char> {
protected:
    char separator() const { return GetParam(); }
    // The separator that must not appear: ',' when the reports are given '.', and '.' when given
    // ','.
    char other() const { return GetParam() == '.' ? ',' : '.'; }
    // The separator goes in as the options' third field; language and date stay fixed, so only the
    // separator differs between the two runs.
    ReportOptions options() const { return {ReportLanguage::Finnish, "12-12-2026", separator()}; }

    HandBeam b;
};

// The first assertion needs at least one decimal with the given separator, so the search for the
// other one cannot pass on text without decimals.
TEST_P(ReportsInCommaLocale, NumericReportUsesOneSeparator) {
    const std::string text = LayOutReport(BuildNumericReport(b.m, b.r, options()));
    ASSERT_NE(DecimalWith(text, separator()), std::string::npos) << "the report shows decimals";
    const std::size_t at = DecimalWith(text, other());
    EXPECT_EQ(at, std::string::npos) << Around(text, at);
}

// Only page 0's texts are joined, one per line, and checked as the numeric report is.
TEST_P(ReportsInCommaLocale, GraphicPageUsesOneSeparator) {
    RecordingPages pages;
    DrawGraphicReport(pages, {b.m, b.r, "", false, true, options()});
    std::string texts;
    for (const CanvasOp& op : pages.page(0).ops(CanvasOp::Kind::Text)) texts += op.text + "\n";
    ASSERT_NE(DecimalWith(texts, separator()), std::string::npos) << "the page shows decimals";
    const std::size_t at = DecimalWith(texts, other());
    EXPECT_EQ(at, std::string::npos) << Around(texts, at);
}

// The name generator labels the two runs Point and Comma after their parameter.
INSTANTIATE_TEST_SUITE_P(Separators, ReportsInCommaLocale, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

}  // namespace
}  // namespace rakso8
