// The command line writes its numbers with "." for a Finnish user too: the
// texts of the commands and the PDF reports, which make the command set up
// Qt and with it the user's locale.

#include "cli/CliRun.h"
#include "support/CommaLocale.h"
#include "support/PdfText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace rakso8 {
namespace {

namespace fs = std::filesystem;

using test::Around;
using test::DecimalWith;

class CliInCommaLocale : public test::CommaLocaleTest<> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("rakso8-comma-cli-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        test::CommaLocaleTest<>::SetUp();
    }
    void TearDown() override {
        test::CommaLocaleTest<>::TearDown();
        fs::remove_all(dir);
    }

    static void ExpectOnlyPoints(const std::string& text) {
        ASSERT_NE(DecimalWith(text, '.'), std::string::npos) << "the text shows decimals:\n" << text;
        const std::size_t at = DecimalWith(text, ',');
        EXPECT_EQ(at, std::string::npos) << Around(text, at);
    }

    /// The text of the PDF report `kind` of the example, written by the
    /// program itself run in the Finnish locale.
    std::string ReportText(const std::string& kind) {
        const fs::path pdf = dir / (kind + ".pdf");
        const std::string example = std::string(RAKSO8_SOURCE_DIR) + "/examples/raja-beam.RKS";
        const std::string command = std::string("LC_ALL=") + test::kCommaLocale + " '" + RAKSO8_CLI_PATH +
                                    "' report '" + example + "' --kind " + kind + " --pdf '" + pdf.string() + "'";
        EXPECT_EQ(std::system((command + " > /dev/null").c_str()), 0) << command;
        EXPECT_EQ(std::system("pdftotext -v > /dev/null 2>&1"), 0) << "poppler-utils (pdftotext) is needed";
        return test::CommandOutput("pdftotext -layout '" + pdf.string() + "' -");
    }

    fs::path dir;
};

TEST_F(CliInCommaLocale, CalcAndBasisTextsUsePoints) {
    const test::CliRun calc = test::RunOnExample("calc", "raja-beam.RKS", {});
    ASSERT_EQ(calc.code, 0) << calc.err;
    ExpectOnlyPoints(calc.out);
    const test::CliRun basis = test::RunOnExample("basis", "raja-beam.RKS", {});
    ASSERT_EQ(basis.code, 0) << basis.err;
    ExpectOnlyPoints(basis.out);
}

TEST_F(CliInCommaLocale, NumericReportUsesPoints) { ExpectOnlyPoints(ReportText("numeric")); }

TEST_F(CliInCommaLocale, GraphicReportUsesPoints) { ExpectOnlyPoints(ReportText("graphic")); }

}  // namespace
}  // namespace rakso8
