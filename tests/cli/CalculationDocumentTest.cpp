// The calculation document read back from its PDF: its numbers must be the
// ones calc --json and design --json give for the same file.
#include "cli/CliRun.h"
#include "support/PdfText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

namespace fs = std::filesystem;

using nlohmann::json;
using test::CliRun;
using test::RunOnExample;

#ifdef RAKSO8_HAVE_RENDER

// Each test writes into its own temporary directory, named from the random seed and the test name,
// and TearDown deletes it.
class CalculationDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The PDF helpers read text with pdftotext. The ASSERT stops the test before its body runs
        // if the tool cannot be started.
        ASSERT_EQ(std::system("pdftotext -v > /dev/null 2>&1"), 0) << "poppler-utils (pdftotext) is needed";
        dir = fs::temp_directory_path() /
              ("rakso8-calculation-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// The document of `example` with the given designs, as lines with their blanks collapsed, page by page.
    std::vector<std::vector<std::string>> Document(const char* example, std::vector<std::string> args) {
        const fs::path pdf = dir / "laskelma.pdf";
        // The fixed options go first, so the caller's own options follow "--kind calculation --pdf
        // <path>".
        args.insert(args.begin(), {"--kind", "calculation", "--pdf", pdf.string()});
        const CliRun run = RunOnExample("report", example, args);
        // EXPECT is used rather than ASSERT because this function returns a value, so the pages
        // are still read after a failed run.
        EXPECT_EQ(run.code, 0) << run.err;
        std::vector<std::vector<std::string>> pages;
        // Pages are numbered from 1.
        for (int p = 1; p <= test::PdfPageCount(pdf.string()); ++p)
            pages.push_back(test::NonBlankLines(test::PdfPageText(pdf.string(), p)));
        return pages;
    }
    // json::parse throws on output that is not JSON, and the exception fails the test.
    static json Json(const char* command, const char* example, const std::vector<std::string>& args) {
        const CliRun run = RunOnExample(command, example, args);
        EXPECT_EQ(run.code, 0) << run.err;
        return json::parse(run.out);
    }

    fs::path dir;
};

// The pages are joined in order so that a line can be searched for in the whole document.
std::vector<std::string> AllLines(const std::vector<std::vector<std::string>>& pages) {
    std::vector<std::string> lines;
    for (const auto& page : pages) lines.insert(lines.end(), page.begin(), page.end());
    return lines;
}

/// The first line that starts with `start` and holds `holding`, or "".
std::string LineStarting(const std::vector<std::string>& lines, const std::string& start,
                         const std::string& holding = "") {
    // rfind(start, 0) == 0 is a prefix test. With the default empty `holding`, find always
    // succeeds, so only the prefix counts.
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0 && line.find(holding) != std::string::npos) return line;
    return "";
}

/// The number that follows `label` in `text` (decimal point), NaN when none does.
double NumberAfter(const std::string& text, const std::string& label) {
    const auto at = text.find(label);
    // NaN makes any EXPECT_NEAR on the result fail, because NaN compares unequal to everything.
    if (at == std::string::npos) return std::nan("");
    // strtod returns 0.0 when no number follows the label.
    return std::strtod(text.c_str() + at + label.size(), nullptr);
}

TEST_F(CalculationDocumentTest, TimberAndSteelNumbersAreThoseOfCalcAndDesign) {
    // C24 designs a timber section and IPE a steel one, so one document holds both design
    // chapters.
    const auto pages = Document("floor-joist.RKS", {"--family", "C24", "--family", "IPE"});
    ASSERT_GE(pages.size(), 4u);
    const std::vector<std::string> lines = AllLines(pages);
    const json calc = Json("calc", "floor-joist.RKS", {"--json"});
    const json timber = Json("design", "floor-joist.RKS", {"--family", "C24", "--json"});
    const json steel = Json("design", "floor-joist.RKS", {"--family", "IPE", "--json"});

    // Results: the span maximum and the reactions, each with its combination.
    const json& table = calc["governing"]["combinations"];
    const std::string span = LineStarting(lines, "kenttä 1 Mmax [kNm] ");
    ASSERT_FALSE(span.empty());
    // The JSON moment is divided by 1e6 to give kNm. A tolerance of 0.0051 allows for the document
    // rounding to two decimals.
    EXPECT_NEAR(NumberAfter(span, "[kNm] "), calc["spanMomentMax"][0].get<double>() / 1e6, 0.0051);
    // The governing index picks the combination row, and that row's name must appear on the same
    // line.
    const json& spanCombination = table[calc["governing"]["spanMomentMax"][0].get<std::size_t>()];
    EXPECT_NE(span.find(spanCombination["combination"].get<std::string>()), std::string::npos) << span;
    for (int s = 1; s <= 2; ++s) {
        const std::string reaction = LineStarting(lines, "tuki " + std::to_string(s) + " Rmax [kN] ");
        ASSERT_FALSE(reaction.empty()) << s;
        // Support s is matched with reactionMax[s - 1], converted from N to kN.
        EXPECT_NEAR(NumberAfter(reaction, "[kN] "), calc["reactionMax"][s - 1].get<double>() / 1e3, 0.0051);
    }

    // Timber, medium-term bending and shear: the capacities and stresses of design --json.
    const json& caps = timber["timberCapacities"];
    // The prefix includes the first digit of the stress, so the line found is the one whose value
    // starts with 9.
    const std::string bending = LineStarting(lines, "σm,d = 9");
    ASSERT_FALSE(bending.empty());
    EXPECT_NEAR(NumberAfter(bending, "σm,d = "), caps["sigma"]["mediumTerm"].get<double>(), 0.0051);
    EXPECT_NEAR(NumberAfter(bending, "fm,d = "), caps["fmd"]["mediumTerm"].get<double>(), 0.0051);
    // A tolerance of 0.00051 is just over half a unit in the third decimal, so capacities must be
    // printed to three decimals.
    EXPECT_NEAR(NumberAfter(bending, "MRd = "), caps["MR"]["mediumTerm"].get<double>(), 0.00051);
    const std::string shear = LineStarting(lines, "τd = 0.56");
    ASSERT_FALSE(shear.empty());
    EXPECT_NEAR(NumberAfter(shear, "VRd = "), caps["VR"]["mediumTerm"].get<double>(), 0.00051);
    EXPECT_NE(LineStarting(lines, "Taivutus, keskipitkä EN 1995-1-1 6.1.6 61 % OK"), "");

    // Steel: the capacities of design --json.
    const json& result = steel["designResult"];
    // The required " ≤ Mc,Rd = " picks the check line among the lines that start with "MEd = ".
    const std::string moment = LineStarting(lines, "MEd = ", " ≤ Mc,Rd = ");
    ASSERT_FALSE(moment.empty());
    EXPECT_NEAR(NumberAfter(moment, "Mc,Rd = "), result["momentCapacity"].get<double>(), 0.00051);
    const std::string shearSteel = LineStarting(lines, "VEd = ", " ≤ Vpl,Rd = ");
    ASSERT_FALSE(shearSteel.empty());
    EXPECT_NEAR(NumberAfter(shearSteel, "Vpl,Rd = "), result["shearCapacity"].get<double>(), 0.00051);
    // The percentages of the summary are those of the checks: Md/Mc,Rd.
    const double designMoment = steel["designMoment"].get<double>();
    const std::string summary = LineStarting(lines, "IPE 140 Taivutus EN 1993-1-1 6.2.5 ");
    ASSERT_FALSE(summary.empty());
    // The percentage is 100·MEd/Mc,Rd, and 0.51 allows for rounding to whole percent.
    EXPECT_NEAR(NumberAfter(summary, "6.2.5 "), 100 * designMoment / result["momentCapacity"].get<double>(), 0.51);

    // Every page: the head and "sivu N/M".
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The page's lines are joined into one text so that a key can match anywhere on the page,
        // not only at the start of a line.
        const std::string all = [&] {
            std::string text;
            for (const std::string& line : pages[p]) text += line + "\n";
            return text;
        }();
        // The footer must number each page as p/N, where N is the page count of the whole
        // document.
        for (const std::string& key : {std::string("Palkin tunnus: Välipohjan vasa VP1"), std::string("Rakso8 v.1.40"),
                                      std::string("Laskennan suoritti: Ins. Maija Virtanen"), std::string("Pvm "),
                                      "sivu " + std::to_string(p + 1) + "/" + std::to_string(pages.size())})
            EXPECT_NE(all.find(key), std::string::npos) << "page " << p + 1 << ": " << key;
    }
}

// No --family is passed, so the design chapter must say that nothing was designed.
TEST_F(CalculationDocumentTest, EnglishDocumentOfTheLargestExampleWithoutADesign) {
    const auto pages = Document("three-span-snow.RKS", {"--english"});
    ASSERT_GE(pages.size(), 3u);
    const std::vector<std::string> lines = AllLines(pages);
    for (const char* key : {"Structural calculation", "1. Input", "2. Load combinations", "3. Results", "4. Design",
                            "No section has been designed for this calculation."})
        EXPECT_NE(LineStarting(lines, key), "") << key;
    EXPECT_NE(LineStarting(lines, "6.10a: 1.35·Gk"), "");
    const std::string last = "page " + std::to_string(pages.size()) + "/" + std::to_string(pages.size());
    EXPECT_NE(LineStarting(pages.back(), last), "") << last;
}

#endif

}  // namespace
}  // namespace rakso8
