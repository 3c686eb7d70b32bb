// The report command with a design history of many families: each --family
// with the design options that follow it is one run, and the report lists
// the runs as the design window lists its history, the newest first.
#include "cli/CliRun.h"
#include "support/PdfText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

namespace fs = std::filesystem;

using test::CliRun;
using test::RunOnExample;

/// A dozen runs of timber and steel families, some with options of their
/// own material that the other material would refuse, and deflection
/// limits that must not carry over to the family after them.
const std::vector<std::vector<std::string>> kDesignRuns{
    {"--family", "C18"},
    {"--family", "C24", "--width", "48", "--height", "200"},
    {"--family", "IPE", "--grade", "275"},
    {"--family", "C30", "--service-class", "1"},
    {"--family", "GL24c"},
    {"--family", "HEA"},
    {"--family", "GL30c", "--deflection-divisor", "400"},
    {"--family", "KERTO-S"},
    {"--family", "RNPU"},
    {"--family", "GL30h", "--duration", "short"},
    {"--family", "HEB", "--deflection-divisor", "250"},
    {"--family", "C35"},
};

class ReportManyDesignsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("rakso8-many-designs-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// The block that `rakso8-cli design` prints for one run alone.
    static std::string BlockOf(const std::vector<std::string>& run, bool english) {
        std::vector<std::string> options = run;
        if (english) options.push_back("--english");
        const CliRun design = RunOnExample("design", "floor-joist.RKS", options);
        EXPECT_EQ(design.code, 0) << design.err;
        return design.out;
    }

    /// `report` of `kind` with every run of kDesignRuns in turn.
    CliRun Report(const std::string& kind, bool english, const fs::path& pdf) {
        std::vector<std::string> options{"--kind", kind, "--pdf", pdf.string()};
        if (english) options.push_back("--english");
        for (const auto& run : kDesignRuns) options.insert(options.end(), run.begin(), run.end());
        return RunOnExample("report", "floor-joist.RKS", options);
    }

    /// The text of every page of `pdf` in turn, blanks collapsed, without
    /// each page's frame: its number as the last line and, from page 2 on,
    /// the beam's identification as the first.
    static std::string AllPages(const fs::path& pdf) {
        std::string text;
        const int count = test::PdfPageCount(pdf.string());
        for (int p = 1; p <= count; ++p) {
            std::vector<std::string> lines = test::NonBlankLines(test::PdfPageText(pdf.string(), p));
            const std::string number = std::to_string(p) + "/" + std::to_string(count);
            EXPECT_TRUE(!lines.empty() && (lines.back() == "sivu " + number || lines.back() == "page " + number))
                << "page " << p << " ends without its number";
            if (!lines.empty()) lines.pop_back();
            if (p > 1 && !lines.empty()) lines.erase(lines.begin());
            for (const std::string& line : lines) text += line + "\n";
        }
        return test::CollapsedSpace(text);
    }

    fs::path dir;
};

#ifdef RAKSO8_HAVE_RENDER
TEST_F(ReportManyDesignsTest, ADozenFamiliesRunOnOverPagesNewestFirst) {
    ASSERT_EQ(std::system("pdftotext -v > /dev/null 2>&1"), 0) << "poppler-utils (pdftotext) is needed";
    for (const std::string kind : {"design", "graphic"})
        for (const bool english : {false, true}) {
            SCOPED_TRACE(kind + (english ? " in English" : " in Finnish"));
            const fs::path pdf = dir / (kind + (english ? "-en" : "-fi") + ".pdf");
            const CliRun run = Report(kind, english, pdf);
            ASSERT_EQ(run.code, 0) << run.err;
            EXPECT_GT(test::PdfPageCount(pdf.string()), 1);
            const std::string text = AllPages(pdf);
            // The last run given stands first.
            std::size_t from = 0;
            for (auto run = kDesignRuns.rbegin(); run != kDesignRuns.rend(); ++run) {
                const std::string block = test::CollapsedSpace(BlockOf(*run, english));
                SCOPED_TRACE((*run)[1]);
                ASSERT_FALSE(block.empty());
                const std::size_t at = text.find(block, from);
                ASSERT_NE(at, std::string::npos) << "not after the block before it: " << block.substr(0, 60);
                from = at + block.size();
            }
        }
}
#endif

TEST_F(ReportManyDesignsTest, OptionsBeforeTheFirstOfSeveralFamiliesAreRefused) {
    const fs::path pdf = dir / "out.pdf";
    const CliRun run = RunOnExample("report", "floor-joist.RKS",
                                    {"--kind", "design", "--pdf", pdf.string(), "--height", "200", "--family",
                                     "C24", "--family", "C30"});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("--height on annettu ennen ensimmäistä useista --family-valitsimista"), std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(ReportManyDesignsTest, AnUnknownFamilyAmongSeveralIsRefused) {
    const fs::path pdf = dir / "out.pdf";
    const CliRun run = RunOnExample("report", "floor-joist.RKS",
                                    {"--kind", "graphic", "--pdf", pdf.string(), "--family", "C24", "--family",
                                     "XYZ"});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("tuntematon profiiliperhe 'XYZ'"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(ReportManyDesignsTest, EachFamilyTakesTheOptionsThatFollowIt) {
    // --service-class, which a steel family refuses, belongs to the timber
    // family before it and not to the steel family given first.
    const fs::path pdf = dir / "out.pdf";
    const CliRun run = RunOnExample("report", "floor-joist.RKS",
                                    {"--kind", "design", "--pdf", pdf.string(), "--family", "HEA", "--family",
                                     "C24", "--service-class", "1"});
    EXPECT_EQ(run.code, 0) << run.err;
}

}  // namespace
}  // namespace rakso8
