// rakso8-cli loads no Qt library: its report command runs in the helper
// rakso8-report, started as a process of its own.
#include "cli/ChildRun.h"
#include "support/PdfText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace rakso8 {
namespace {

namespace fs = std::filesystem;

TEST(ReportHelper, TheCommandLineLinksNoQtLibrary) {
    const std::string libraries = test::CommandOutput("ldd '" + std::string(RAKSO8_CLI_PATH) + "' 2>&1");
    ASSERT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
    EXPECT_EQ(libraries.find("Qt"), std::string::npos) << libraries;
}

#ifdef RAKSO8_HAVE_RENDER
TEST(ReportHelper, TheCommandLinesReportIsDrawnByTheHelper) {
    const fs::path pdf = fs::temp_directory_path() /
                         ("rakso8-helper-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".pdf");
    const std::string example = std::string(RAKSO8_SOURCE_DIR) + "/examples/floor-joist.RKS";
    const test::ChildRun run =
        test::RunChild(RAKSO8_CLI_PATH, {"report", example, "--kind", "numeric", "--pdf", pdf.string()});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(test::PdfPageCount(pdf.string()), 1);
    // A refusal of the helper reaches the caller with its exit code.
    const test::ChildRun refused = test::RunChild(RAKSO8_CLI_PATH, {"report", example, "--pdf", pdf.string()});
    EXPECT_EQ(refused.code, 2);
    EXPECT_NE(refused.err.find("--kind numeric|graphic|design|calculation puuttuu"), std::string::npos) << refused.err;
    fs::remove(pdf);
}
#endif

}  // namespace
}  // namespace rakso8
