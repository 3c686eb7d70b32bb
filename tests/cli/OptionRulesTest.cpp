// Rules of the command line that every command shares: an option is given
// once (the report's --family starts a design run each time), and a size
// entry that says "0 or ? lets the program choose" takes both.
#include "cli/CliRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

namespace fs = std::filesystem;

using test::CliRun;
using test::RunOnExample;

struct RepeatCase {
    const char* command;
    std::vector<std::string> options;
    const char* option;  // the repeated option, as the message names it
};

void PrintTo(const RepeatCase& c, std::ostream* os) {
    *os << c.command;
    for (const std::string& o : c.options) *os << ' ' << o;
}

class RepeatedOptionTest : public ::testing::TestWithParam<RepeatCase> {};

// Taking the first and leaving the second unsaid designed another beam
// than the user asked for, or wrote one of two files.
TEST_P(RepeatedOptionTest, IsRefusedNamingTheOption) {
    const RepeatCase& c = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("rakso8-cli-repeat-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<std::string> options = c.options;
    for (std::string& o : options)
        if (o.starts_with("@")) o = (dir / o.substr(1)).string();
    const CliRun run = RunOnExample(c.command, "floor-joist.RKS", options);
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find(std::string("rakso8-cli: valitsin ") + c.option + " on annettu useammin kuin kerran"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(fs::is_empty(dir));
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, RepeatedOptionTest,
    ::testing::Values(
        RepeatCase{"design", {"--family", "C24", "--height", "300", "--height", "100"}, "--height"},
        RepeatCase{"design", {"--family", "C24", "--family", "C30"}, "--family"},
        RepeatCase{"design", {"--family", "IPE", "--json", "--json"}, "--json"},
        RepeatCase{"calc", {"--english", "--english"}, "--english"},
        RepeatCase{"ltb", {"--family", "IPE", "--height", "300", "--lcr", "4000", "--lcr", "5000"}, "--lcr"},
        RepeatCase{"compare", {"--tube-width", "100", "--tube-width", "120"}, "--tube-width"},
        RepeatCase{"report", {"--kind", "numeric", "--pdf", "@a.pdf", "--pdf", "@b.pdf"}, "--pdf"},
        RepeatCase{"report", {"--kind", "numeric", "--kind", "graphic", "--pdf", "@a.pdf"}, "--kind"},
        // Within the options of one family; the next --family starts afresh.
        RepeatCase{"report",
                   {"--kind", "design", "--pdf", "@a.pdf", "--family", "C24", "--height", "200", "--family", "C30",
                    "--height", "300", "--height", "250"},
                   "--height"},
        RepeatCase{"report", {"--kind", "design", "--pdf", "@a.pdf", "--height", "200", "--family", "C24",
                              "--height", "300"},
                   "--height"}),
    [](const auto& info) { return std::to_string(info.index) + "_" + info.param.command; });

#ifdef RAKSO8_HAVE_RENDER
TEST(RepeatedOption, EachFamilyOfAReportTakesTheSameOptionsOnceEach) {
    const fs::path pdf = fs::temp_directory_path() / ("rakso8-cli-families-" + std::to_string(::getpid()) + ".pdf");
    const CliRun run = RunOnExample("report", "floor-joist.RKS",
                                    {"--kind", "design", "--pdf", pdf.string(), "--family", "C24", "--height",
                                     "200", "--family", "C30", "--height", "225"});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(fs::exists(pdf));
    fs::remove(pdf);
}
#endif

// The tube sizes of compare: a refusal names the option as typed, and "?",
// which the refusal offers, reads as 0.
TEST(CompareTubeSizes, RefusalNamesTheOptionTypedAndQuestionMarkIsZero) {
    for (const char* option : {"--tube-width", "--tube-height", "--wall", "--diameter"}) {
        SCOPED_TRACE(option);
        const CliRun run = RunOnExample("compare", "floor-joist.RKS", {option, "nan"});
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.err.rfind(std::string("rakso8-cli: ") + option + " 'nan' ei kelpaa: anna ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find("(0 tai ? = ohjelma valitsee)"), std::string::npos) << run.err;

        const CliRun zero = RunOnExample("compare", "floor-joist.RKS", {option, "0", "--json"});
        const CliRun question = RunOnExample("compare", "floor-joist.RKS", {option, "?", "--json"});
        ASSERT_EQ(zero.code, 0) << zero.err;
        EXPECT_EQ(question.code, 0) << question.err;
        EXPECT_EQ(question.out, zero.out);
    }
}

}  // namespace
}  // namespace rakso8
