// A design report history longer than a page, laid out on pages that behave
// as a printer's: once the next page has started, the one before is gone.
#include "HandBeam.h"
#include "print/GraphicReport.h"
#include "support/DesignHistory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

/// A recorded page that counts every use after the next page has started:
/// on a printer that page no longer exists.
class SheetCanvas : public RecordingCanvas {
public:
    explicit SheetCanvas(int& lateUses) : lateUses_(lateUses) {}

    void end() { ended_ = true; }

    void setScale(double left, double top, double right, double bottom) override {
        use();
        RecordingCanvas::setScale(left, top, right, bottom);
    }
    void setFont(double pointSize, bool bold) override {
        use();
        RecordingCanvas::setFont(pointSize, bold);
    }
    double averageCharWidth() const override {
        use();
        return RecordingCanvas::averageCharWidth();
    }
    double textWidth(const std::string& utf8) const override {
        use();
        return RecordingCanvas::textWidth(utf8);
    }
    double lineHeight() const override {
        use();
        return RecordingCanvas::lineHeight();
    }
    void text(double x, double y, const std::string& utf8) override {
        use();
        RecordingCanvas::text(x, y, utf8);
    }

private:
    void use() const {
        if (ended_) ++lateUses_;
    }

    int& lateUses_;
    bool ended_ = false;
};

/// Pages where starting a page ends the one before, as on a printer.
class SheetPages : public ReportPages {
public:
    Canvas& newPage() override {
        if (!pages_.empty()) pages_.back()->end();
        pages_.push_back(std::make_unique<SheetCanvas>(lateUses_));
        return *pages_.back();
    }
    int count() const { return static_cast<int>(pages_.size()); }
    const RecordingCanvas& page(int index) const { return *pages_.at(static_cast<std::size_t>(index)); }
    /// Measures and drawings on a page after the next one had started.
    int lateUses() const { return lateUses_; }

private:
    std::vector<std::unique_ptr<SheetCanvas>> pages_;
    int lateUses_ = 0;
};

/// The design lines of one page: the texts drawn 20 mm in, where the page's left edge is x = −200.
std::vector<CanvasOp> DesignLines(const RecordingCanvas& page) {
    std::vector<CanvasOp> lines;
    for (const CanvasOp& op : page.ops(CanvasOp::Kind::Text))
        if (op.scale.left == -200) lines.push_back(op);
    return lines;
}

/// Checks the flow of `history` over `pages`: every line exactly once and in
/// order, `spacing` apart, none below the bottom margin, the first one of
/// page 1 at `firstTop` and of each further page below its head, and
/// every page but the last filled.
void ExpectFlowedOverPages(const SheetPages& pages, const test::DesignHistory& history, double firstTop,
                           double spacing) {
    EXPECT_EQ(pages.lateUses(), 0) << "a page was measured or drawn on after the next page had started";
    ASSERT_GT(pages.count(), 1);
    std::vector<std::string> drawn;
    for (int p = 0; p < pages.count(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::vector<CanvasOp> lines = DesignLines(pages.page(p));
        ASSERT_FALSE(lines.empty());
        EXPECT_DOUBLE_EQ(lines.front().y1, p == 0 ? firstTop : kContinuedTop);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            drawn.push_back(lines[i].text);
            EXPECT_DOUBLE_EQ(lines[i].y1, lines.front().y1 + static_cast<double>(i) * spacing) << lines[i].text;
            EXPECT_LE(lines[i].y1 + spacing, kPageHeight - kPageMargin) << lines[i].text;
            EXPECT_DOUBLE_EQ(lines[i].style.fontSize, 8);
        }
        if (p + 1 < pages.count()) {
            EXPECT_GT(lines.back().y1 + 2 * spacing, kPageHeight - kPageMargin) << "room left for another line";
        }
    }
    EXPECT_EQ(drawn, history.lines);
}

TEST(DesignPagesTest, ADozenDesignBlocksFlowOverPagesEachLineOnceInOrder) {
    const test::DesignHistory history = test::MakeDesignHistory(12, 24);
    SheetPages pages;
    DrawDesignReport(pages, history.text);
    // Size 8 at 4 units of line height per point: lines 32 apart from the top margin.
    ExpectFlowedOverPages(pages, history, kPageMargin, 32);
}

TEST(DesignPagesTest, TheGraphicPageContinuesADozenDesignBlocksOnFurtherPages) {
    const test::DesignHistory history = test::MakeDesignHistory(12, 24);
    const HandBeam b;
    SheetPages pages;
    DrawGraphicReport(pages, {b.m, b.r, history.text, true, true, {ReportLanguage::English, "12-12-2026", '.'}});
    // Below the designed page's text block (2010) and its four lines of 30.
    ExpectFlowedOverPages(pages, history, 2010 + 4 * 30, 30);
}

TEST(DesignPagesTest, TwoDesignBlocksAlreadyRunPastTheGraphicPage) {
    const test::DesignHistory history = test::MakeDesignHistory(2, 24);
    const HandBeam b;
    SheetPages pages;
    DrawGraphicReport(pages, {b.m, b.r, history.text, true, true, {ReportLanguage::Finnish, "12-12-2026", '.'}});
    ExpectFlowedOverPages(pages, history, 2010 + 4 * 30, 30);
}

// Printed on its own, the design report names its beam, designer and date
// with the numeric report's header lines, above the first block.
TEST(DesignPagesTest, TheDesignReportOnItsOwnStartsWithTheNumericReportsHeader) {
    struct Case {
        ReportLanguage language;
        std::vector<std::string> header;  // the texts in order
    };
    const Case cases[] = {
        {ReportLanguage::Finnish,
         {"Pvm 12-12-2026", "Palkin tunnus:", " P1", "Rakso8 v.1.40 Ins tsto Kelvaro  Laskennan suoritti:", " Matti"}},
        {ReportLanguage::English, {"Date 12-12-2026", "Beam Id:", " P1", "Structural Engineer:", " Matti"}},
    };
    const test::DesignHistory history = test::MakeDesignHistory(1, 3);
    const HandBeam b;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header.front());
        RecordingPages pages;
        DrawReport(pages, ReportKind::Design, {b.m, b.r, history.text, true, true, {c.language, "12-12-2026", '.'}});
        ASSERT_EQ(pages.count(), 1);
        const std::vector<CanvasOp> texts = pages.page(0).ops(CanvasOp::Kind::Text);
        ASSERT_GT(texts.size(), c.header.size());
        for (std::size_t i = 0; i < c.header.size(); ++i) EXPECT_EQ(texts[i].text, c.header[i]);
        // Arial 10 from the numeric report's 10 mm margin: the date at tab
        // column 50 of 16-unit characters, the id at column 11.
        EXPECT_DOUBLE_EQ(texts[0].x1, 100 + 49 * 16);
        EXPECT_DOUBLE_EQ(texts[1].x1, 100 + 10 * 16);
        EXPECT_DOUBLE_EQ(texts[1].style.fontSize, 10);
        const CanvasOp& firstLine = texts[c.header.size()];
        EXPECT_EQ(firstLine.text, history.lines.front());
        EXPECT_GE(firstLine.y1, texts[c.header.size() - 1].y1 + 40) << "below the header's last line of 40 units";
    }
}

}  // namespace
}  // namespace rakso8
