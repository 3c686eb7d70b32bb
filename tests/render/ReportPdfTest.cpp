// Reports drawn with QPainter onto real PDF pages and read back page by page.
#include "print/HandBeam.h"
#include "render/ReportRenderer.h"
#include "support/DesignHistory.h"
#include "support/PdfText.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPrinter>

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rakso8 {
namespace {

namespace fs = std::filesystem;

/// Fonts, PDF writers and printers need one application object for the run,
/// on the offscreen platform unless another one is asked for.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[12] = "test_render";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kGuiEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

/// The lines of `history` that hold more than blanks, as pdftotext reads them back.
std::vector<std::string> PrintedLines(const test::DesignHistory& history) {
    std::vector<std::string> lines;
    for (const std::string& line : history.lines)
        if (!test::CollapsedSpace(line).empty()) lines.push_back(test::CollapsedSpace(line));
    return lines;
}

class ReportPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("rakso8-render-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        ASSERT_EQ(std::system("pdftotext -v > /dev/null 2>&1"), 0) << "poppler-utils (pdftotext) is needed";
    }
    void TearDown() override { fs::remove_all(dir); }

    ReportContent Content(ReportLanguage language) const {
        return {b.m, b.r, history.text, true, true, {language, "12-12-2026", '.'}};
    }

    /// The non-blank lines of every page of `pdf`, page by page, without the
    /// frame that every page must have: its number of all pages as the last
    /// line and, from page 2 on, the beam's identification as the first.
    static std::vector<std::vector<std::string>> PageLines(const fs::path& pdf) {
        std::vector<std::vector<std::string>> pages;
        const int count = test::PdfPageCount(pdf.string());
        for (int p = 1; p <= count; ++p) {
            std::vector<std::string> lines = test::NonBlankLines(test::PdfPageText(pdf.string(), p));
            const std::string number = std::to_string(p) + "/" + std::to_string(count);
            const std::vector<std::string> foot = {"sivu " + number, "page " + number};
            if (lines.empty() || std::find(foot.begin(), foot.end(), lines.back()) == foot.end()) {
                ADD_FAILURE() << "page " << p << " does not end with its number " << number;
            } else {
                lines.pop_back();
            }
            if (p > 1) {
                const std::vector<std::string> head = {"Palkin tunnus: P1 Pvm 12-12-2026",
                                                       "Beam Id: P1 Date 12-12-2026"};
                if (lines.empty() || std::find(head.begin(), head.end(), lines.front()) == head.end()) {
                    ADD_FAILURE() << "page " << p << " does not start with the beam's identification";
                } else {
                    lines.erase(lines.begin());
                }
            }
            pages.push_back(std::move(lines));
        }
        return pages;
    }

    /// The design report on `pdf`: more than one page, none empty, and the
    /// pages read in turn give the `header` lines and then every line of the
    /// history once and in order.
    void ExpectDesignReportPages(const fs::path& pdf, const std::vector<std::string>& header) {
        const std::vector<std::vector<std::string>> pages = PageLines(pdf);
        ASSERT_GT(pages.size(), 1u);
        std::vector<std::string> read;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            EXPECT_FALSE(pages[p].empty()) << "page " << p + 1;
            read.insert(read.end(), pages[p].begin(), pages[p].end());
        }
        std::vector<std::string> expected = header;
        const std::vector<std::string> lines = PrintedLines(history);
        expected.insert(expected.end(), lines.begin(), lines.end());
        EXPECT_EQ(read, expected);
    }

    /// The graphic report on `pdf`: page 1 holds the diagrams and their
    /// texts, `pageText` among them, and the design history follows them
    /// there and on further pages that hold nothing else.
    void ExpectGraphicReportPages(const fs::path& pdf, const std::string& pageText) {
        const std::vector<std::vector<std::string>> pages = PageLines(pdf);
        ASSERT_GT(pages.size(), 1u);
        std::vector<std::string> read;
        for (const auto& page : pages) read.insert(read.end(), page.begin(), page.end());
        const std::vector<std::string> expected = PrintedLines(history);
        ASSERT_GT(read.size(), expected.size());
        const auto designStart = read.end() - static_cast<std::ptrdiff_t>(expected.size());
        EXPECT_EQ(std::vector<std::string>(designStart, read.end()), expected);
        const std::vector<std::string> graphicTexts(read.begin(), designStart);
        EXPECT_NE(std::find(graphicTexts.begin(), graphicTexts.end(), pageText), graphicTexts.end()) << pageText;
        EXPECT_LE(graphicTexts.size(), pages.front().size()) << "the diagrams' texts stand on page 1 only";
    }

    fs::path dir;
    HandBeam b;
    test::DesignHistory history = test::MakeDesignHistory(12, 24);
};

TEST_F(ReportPdfTest, ADozenDesignBlocksRunOnOverFurtherPdfPages) {
    const fs::path pdf = dir / "mitoitus.pdf";
    ASSERT_EQ(WriteReportPdf(pdf.string(), ReportKind::Design, Content(ReportLanguage::Finnish)), "");
    ExpectDesignReportPages(pdf, {"Pvm 12-12-2026", "Palkin tunnus: P1",
                                  "Rakso8 v.1.40 Ins tsto Kelvaro Laskennan suoritti: Matti"});
}

TEST_F(ReportPdfTest, TheGraphicPageContinuesADozenDesignBlocksInBothLanguages) {
    struct Case {
        ReportLanguage language;
        const char* pageText;
    };
    for (const Case& c : {Case{ReportLanguage::Finnish, "Max tukivoimat [kN] 12.500 40.000 15.250"},
                          Case{ReportLanguage::English, "Max reactions of beam [kN] 12.500 40.000 15.250"}}) {
        SCOPED_TRACE(c.pageText);
        const fs::path pdf = dir / "graafinen.pdf";
        ASSERT_EQ(WriteReportPdf(pdf.string(), ReportKind::Graphic, Content(c.language)), "");
        ExpectGraphicReportPages(pdf, c.pageText);
    }
}

/// The printer starts its sheets as the PDF writer does: a printer that
/// writes its pages to a file takes the same pages.
TEST_F(ReportPdfTest, APrinterTakesADozenDesignBlocksOnFurtherSheets) {
    const fs::path pdf = dir / "kirjoitin.pdf";
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        printer.setFullPage(true);
        ASSERT_TRUE(RenderReport(printer, ReportKind::Design, Content(ReportLanguage::English)));
    }
    ExpectDesignReportPages(pdf, {"Date 12-12-2026", "Beam Id: P1", "Structural Engineer: Matti"});
}

/// The value of a field of pdfinfo's listing ("Title", "Author"), blanks trimmed.
std::string PdfInfoField(const fs::path& pdf, const std::string& field) {
    const std::string info = test::CommandOutput("pdfinfo '" + pdf.string() + "' 2>&1");
    const std::string key = "\n" + field + ":";
    const std::size_t at = ("\n" + info).find(key);
    if (at == std::string::npos) return "<no " + field + ">";
    std::string value = info.substr(at + key.size() - 1);
    value = value.substr(0, value.find('\n'));
    return test::CollapsedSpace(value);
}

// A PDF names its beam and report in the title and its designer as the
// author, as the file managers and readers show them; the boxes' labels
// are left out there too.
TEST_F(ReportPdfTest, ThePdfIsTitledByBeamAndReportAndAuthoredByTheDesigner) {
    struct Case {
        ReportKind kind;
        ReportLanguage language;
        const char* title;
        const char* subject;
    };
    const Case cases[] = {
        {ReportKind::Numeric, ReportLanguage::Finnish, "Välipohjapalkki P1 - numeerinen tuloste", "Rakso8 palkkilaskelma"},
        {ReportKind::Graphic, ReportLanguage::Finnish, "Välipohjapalkki P1 - graafinen tuloste", "Rakso8 palkkilaskelma"},
        {ReportKind::Design, ReportLanguage::Finnish, "Välipohjapalkki P1 - mitoitustuloste", "Rakso8 palkkilaskelma"},
        {ReportKind::Numeric, ReportLanguage::English, "Välipohjapalkki P1 - numeric report", "Rakso8 beam calculation"},
        {ReportKind::Graphic, ReportLanguage::English, "Välipohjapalkki P1 - graphic report", "Rakso8 beam calculation"},
        {ReportKind::Design, ReportLanguage::English, "Välipohjapalkki P1 - design report", "Rakso8 beam calculation"},
    };
    b.m.beamId = " Palkin tunnus: Välipohjapalkki P1";
    b.m.designerName = " Palkin mitoittaja: Ins. Maija Virtanen";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const fs::path pdf = dir / "tiedot.pdf";
        ASSERT_EQ(WriteReportPdf(pdf.string(), c.kind, Content(c.language)), "");
        EXPECT_EQ(PdfInfoField(pdf, "Title"), c.title);
        EXPECT_EQ(PdfInfoField(pdf, "Author"), "Ins. Maija Virtanen");
        EXPECT_EQ(PdfInfoField(pdf, "Subject"), c.subject);
        EXPECT_EQ(PdfInfoField(pdf, "Creator"), "Rakso8 v.1.40");
        // The pages are all there still.
        EXPECT_GE(test::PdfPageCount(pdf.string()), 1);
    }
}

}  // namespace
}  // namespace rakso8
