/*
 * Runs the `report` command on the examples and inspects the PDFs it writes with the poppler tools
 * pdftotext, pdfinfo and pdftoppm. Builds with the renderer check the expected texts, the page
 * count, the A4 size, that an existing file is replaced, and that the first page keeps a white
 * margin. Builds without it check that the command refuses and writes nothing. In every build,
 * each refusal must exit with 2 and leave an existing target byte for byte as it was, with no
 * temporary file left beside it.
 */
#include "cli/CliRun.h"
#include "support/PdfText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

namespace fs = std::filesystem;

using test::CliRun;
using test::RunOnExample;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shared prefix of the message for a target that cannot be written.
constexpr const char* kWriteFailure = "Tiedostoa ei voitu tallentaa: ";

class ReportCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name keeps the directories of different tests apart, since the seed is the same
        // for all of them.
        dir = fs::temp_directory_path() /
              ("rakso8-report-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// The text of a PDF as pdftotext lays it out; fails when poppler-utils is missing.
    std::string PdfText(const fs::path& pdf) {
        // A missing pdftotext is reported as its own failure, instead of only as the key searches
        // failing on empty text.
        EXPECT_EQ(std::system("pdftotext -v > /dev/null 2>&1"), 0) << "poppler-utils (pdftotext) is needed";
        // -layout keeps table columns on their lines, and "-" sends the text to standard output.
        return test::CommandOutput("pdftotext -layout '" + pdf.string() + "' -");
    }
    int PdfPages(const fs::path& pdf) {
        const std::string info = test::CommandOutput("pdfinfo '" + pdf.string() + "'");
        const auto at = info.find("Pages:");
        // Pages are counted by parsing the number after "Pages:" (6 characters long); stoi skips
        // the spaces before it. If pdfinfo prints no such field, the result is 0 and the page
        // assertions fail.
        return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
    }

    fs::path dir;
};

#ifdef RAKSO8_HAVE_RENDER
TEST_F(ReportCommandTest, NumericReportAsPdfHasItsTextsOnA4Pages) {
    const fs::path pdf = dir / "numeerinen.pdf";
    const CliRun run = RunOnExample("report", "floor-joist.RKS", {"--kind", "numeric", "--pdf", pdf.string()});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string text = PdfText(pdf);
    for (const char* key : {"Palkin tunnus:", "Ins. Maija Virtanen", "Rakso8 v.1.40", "Jatkuvat kuormat (ominaiskuormia)",
                            "Kenttien pituudet", "Tukir max", "Momenttien ja leikkausvoimien tulostus"})
        EXPECT_NE(text.find(key), std::string::npos) << key;
    // The 13 stations of a 4800 mm span fit on one page (more pages: test_print).
    EXPECT_EQ(PdfPages(pdf), 1);
    // pdfinfo appends "(A4)" to the page size when it matches A4.
    EXPECT_NE(test::CommandOutput("pdfinfo '" + pdf.string() + "'").find("(A4)"), std::string::npos);
}

TEST_F(ReportCommandTest, GraphicReportInEnglishWithADesignIsOnePage) {
    const fs::path pdf = dir / "graphic.pdf";
    const CliRun run = RunOnExample("report", "floor-joist.RKS",
                                    {"--kind", "graphic", "--pdf", pdf.string(), "--english", "--family", "C24",
                                     "--width", "48", "--height", "200"});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string text = PdfText(pdf);
    for (const char* key : {"Beam Id:", "Structural Engineer:", "Load factor of dead load=1.15",
                            "Category A: domestic, residental areas", "Max reactions of beam [kN]",
                            "Design method:", "Eurocode 5(FI)"})
        EXPECT_NE(text.find(key), std::string::npos) << key;
    // The English report must contain none of the Finnish labels.
    EXPECT_EQ(text.find("Pysyvän kuorman"), std::string::npos);
    EXPECT_EQ(PdfPages(pdf), 1);
}

TEST_F(ReportCommandTest, DesignReportReplacesAnExistingFile) {
    const fs::path pdf = dir / "mitoitus.pdf";
    std::ofstream(pdf) << "vanha";
    const CliRun run = RunOnExample("report", "floor-joist.RKS",
                                    {"--kind", "design", "--pdf", pdf.string(), "--family", "C24"});
    ASSERT_EQ(run.code, 0) << run.err;
    // rfind at position 0 checks that the file starts with "%PDF-", so the old "vanha" text was
    // replaced, not appended to.
    EXPECT_EQ(ReadFile(pdf).rfind("%PDF-", 0), 0u);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Mitoitusnormi: Eurokoodi 5"), std::string::npos) << text;
    EXPECT_NE(text.find("Käyttöluokka"), std::string::npos) << text;
    EXPECT_EQ(PdfPages(pdf), 1);
}

/// A grey image of the first page of a PDF (pdftoppm), 0 black … 255 white.
struct PageImage {
    int width = 0;
    int height = 0;
    // Row-major grey bytes, width × height of them, one byte per pixel.
    std::string pixels;

    /// The darkest pixel of the strip `mm` wide along each edge of an A4 sheet.
    int darkestAtEdges(double mm) const {
        // At 40 dpi an A4 page is about 331 pixels wide, so a 5 mm strip is 331·5/210 ≈ 7.9,
        // truncated to 7 pixels.
        const int dx = static_cast<int>(width * mm / 210.0);
        const int dy = static_cast<int>(height * mm / 297.0);
        // The darkest value starts at white, so an edge with no ink returns 255.
        int darkest = 255;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (x < dx || x >= width - dx || y < dy || y >= height - dy)
                    darkest = std::min(darkest, static_cast<int>(static_cast<unsigned char>(
                                                    pixels[static_cast<std::size_t>(y * width + x)])));
        return darkest;
    }
};

PageImage FirstPageImage(const fs::path& pdf, const fs::path& prefix) {
    PageImage image;
    // -singlefile writes prefix.pgm with no page-number suffix, and -gray makes it a binary PGM
    // (P5). On failure the image stays 0 × 0, which the caller's ASSERT_GT catches.
    if (std::system(("pdftoppm -r 40 -gray -f 1 -l 1 -singlefile '" + pdf.string() + "' '" + prefix.string() + "'")
                        .c_str()) != 0)
        return image;
    std::istringstream in(ReadFile(prefix.string() + ".pgm"));
    std::string magic;
    int maxValue = 0;
    in >> magic >> image.width >> image.height >> maxValue;
    // Skips the single whitespace byte after the maximum value, so the pixel bytes start at the
    // first pixel.
    in.get();
    image.pixels.assign(std::istreambuf_iterator<char>(in), {});
    // A header other than P5, or a pixel count that does not match, empties the image, so
    // darkestAtEdges never indexes past the data.
    if (magic != "P5" || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) image = {};
    return image;
}

/// Nothing of any report runs off the sheet: the 5 mm along every edge stays
/// white on the first page of each report of beams with cantilevers, point
/// loads and a steel or a timber design.
TEST_F(ReportCommandTest, PagesKeepClearOfTheSheetEdges) {
    struct Case {
        const char* example;
        std::vector<std::string> options;
    };
    const std::vector<Case> cases{
        {"floor-joist.RKS", {"--kind", "numeric"}},
        {"floor-joist.RKS", {"--kind", "graphic", "--family", "C24"}},
        {"two-cantilevers.RKS", {"--kind", "graphic", "--family", "HEA", "--english"}},
        {"two-span-point-loads.RKS", {"--kind", "graphic"}},
        {"two-cantilevers.RKS", {"--kind", "design", "--family", "HEA"}},
    };
    // n gives each case its own PDF and image prefix, so no case overwrites another's files.
    int n = 0;
    for (const Case& c : cases) {
        // options[1] is the value of --kind, which tells the cases apart in the trace.
        SCOPED_TRACE(c.example + (" " + c.options[1]));
        const fs::path pdf = dir / ("page" + std::to_string(++n) + ".pdf");
        std::vector<std::string> options = c.options;
        options.insert(options.end(), {"--pdf", pdf.string()});
        ASSERT_EQ(RunOnExample("report", c.example, options).code, 0);
        const PageImage image = FirstPageImage(pdf, dir / ("page" + std::to_string(n)));
        ASSERT_GT(image.width, 0) << "pdftoppm (poppler-utils) is needed";
        // 297/210 ≈ 1.414; the check passes only for an A4 portrait page.
        EXPECT_NEAR(static_cast<double>(image.height) / image.width, 297.0 / 210.0, 0.01);
        // Any pixel darker than 250 within 5 mm of an edge fails the case.
        EXPECT_GE(image.darkestAtEdges(5), 250);
    }
}
#else
// Without the renderer, the refusal must name the build option and no PDF may appear.
TEST_F(ReportCommandTest, ABuildWithoutTheRendererRefusesAndWritesNothing) {
    const fs::path pdf = dir / "out.pdf";
    const CliRun run = RunOnExample("report", "floor-joist.RKS", {"--kind", "numeric", "--pdf", pdf.string()});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("RAKSO8_BUILD_GUI"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(pdf));
}
#endif

TEST_F(ReportCommandTest, RefusalsExitWith2AndLeaveTheFileAlone) {
    struct Case {
        std::vector<std::string> options;
        const char* message;
    };
    const fs::path pdf = dir / "out.pdf";
    const std::string out = pdf.string();
    // The --service-class case expects only the common message prefix. The last two cases target a
    // path in a missing directory and the directory itself; both must fail with kWriteFailure.
    const std::vector<Case> cases{
        {{"--pdf", out}, "--kind numeric|graphic|design|calculation puuttuu"},
        {{"--kind", "table", "--pdf", out}, "tuntematon tulosteen laji 'table'"},
        {{"--kind", "numeric"}, "--pdf OUT.pdf puuttuu"},
        {{"--kind", "design", "--pdf", out}, "mitoitustuloste tarvitsee mitoituksen: anna --family KEY"},
        {{"--kind", "numeric", "--pdf", out, "--family", "C24"}, "numeerinen tuloste ei ota mitoituksen valitsimia"},
        {{"--kind", "graphic", "--pdf", out, "--family", "XYZ"}, "tuntematon profiiliperhe 'XYZ'"},
        {{"--kind", "graphic", "--pdf", out, "--family", "C24", "--service-class", "7"}, "rakso8-cli: "},
        {{"--kind", "graphic", "--pdf", out, "--colour"}, "--colour"},
        {{"--kind", "graphic", "--pdf", (dir / "puuttuu" / "out.pdf").string()}, kWriteFailure},
        {{"--kind", "graphic", "--pdf", dir.string()}, kWriteFailure},
    };
    // The old file is written once, before all the cases, so each case also proves that the
    // refusals before it left the file alone.
    std::ofstream(pdf) << "vanha";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const CliRun run = RunOnExample("report", "floor-joist.RKS", c.options);
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(ReadFile(pdf), "vanha");
    }
    // Only the old file: no temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    // A missing project file must also be refused; only the exit code is checked here.
    const CliRun missing = test::RunCommand({"report", (dir / "ei.RKS").string(), "--kind", "numeric", "--pdf", out});
    EXPECT_EQ(missing.code, 2);
}

}  // namespace
}  // namespace rakso8
