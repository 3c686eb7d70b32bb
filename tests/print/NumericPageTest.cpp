#include "HandBeam.h"
#include "print/Pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace rakso8 {
namespace {

/// The numeric report on pages of a face whose every character is 1 unit
/// per point wide and lines 2 units per point high: at size 10 a character
/// is 10 units and a line 20, so tab column n stands at 100 + (n − 1)·10.
class NumericPageTest : public ::testing::Test {
protected:
    NumericPageTest() {
        pages.onNewPage = [](RecordingCanvas& page) { page.setTextMetrics(1, 2); };
    }

    void Draw() {
        DrawNumericReport(pages, {b.m, b.r, {}, false, true, {language, "12-12-2026", '.'}});
    }

    /// The first text that reads `text` on page `index`; fails when none.
    CanvasOp Text(const std::string& text, int index = 0) {
        for (const CanvasOp& op : pages.page(index).ops(CanvasOp::Kind::Text))
            if (op.text == text) return op;
        ADD_FAILURE() << "no text '" << text << "'";
        return {};
    }

    static double Column(int n) { return 100 + (n - 1) * 10.0; }

    HandBeam b;
    RecordingPages pages;
    ReportLanguage language = ReportLanguage::Finnish;
};

TEST_F(NumericPageTest, ItemsStandAtTheirTabColumnsInArial10) {
    Draw();
    ASSERT_EQ(pages.count(), 1);
    const CanvasOp date = Text("Pvm 12-12-2026");
    EXPECT_NEAR(date.x1, Column(50), 1e-9);
    EXPECT_EQ(date.style.fontFamily, "Arial");
    EXPECT_NEAR(date.style.fontSize, 10, 1e-9);
    const CanvasOp id = Text("Palkin tunnus:");
    const CanvasOp name = Text(" P1");
    EXPECT_NEAR(id.x1, Column(11), 1e-9);
    // "Palkin tunnus:" is 14 characters of 10 units; the id follows directly.
    EXPECT_NEAR(name.x1, Column(11) + 140, 1e-9);
    EXPECT_NEAR(name.y1, id.y1, 1e-9);
    EXPECT_NEAR(id.y1 - date.y1, 20, 1e-9);  // the next line
    // The page keeps the 0.1 mm scale of an A4 sheet.
    EXPECT_EQ(pages.page(0).ops().front().scale, (CanvasScale{0, 0, 2100, 2970}));
}

TEST_F(NumericPageTest, FirstSupportRowHasNoSpanMomentTheLastCarriesTheLastSpans) {
    Draw();
    const CanvasOp first = Text("12.50");   // reactionMax of support 1
    const CanvasOp last = Text("15.25");    // reactionMax of support 3
    EXPECT_NEAR(first.x1, Column(11), 1e-9);
    const CanvasOp lastSpan = Text("19.13");  // 19.125 kNm, the second span
    EXPECT_NEAR(lastSpan.x1, Column(63), 1e-9);
    EXPECT_NEAR(lastSpan.y1, last.y1, 1e-9);
    for (const CanvasOp& op : pages.page(0).ops(CanvasOp::Kind::Text))
        if (std::abs(op.y1 - first.y1) < 1e-9) {
            EXPECT_LT(op.x1, Column(63)) << op.text;
        }
}

TEST_F(NumericPageTest, CantileverLabelsFollowColumn11) {
    b.m.leftCantilever = 1200;
    b.m.memberStiffness[kLeftCantilever] = 2;
    Draw();
    EXPECT_NEAR(Text("V uloke= 1200 ").x1, Column(11), 1e-9);
    EXPECT_NEAR(Text("Vas uloke  2 ").x1, Column(11), 1e-9);
}

TEST_F(NumericPageTest, EnglishHeaderNamesTheEngineerWithoutVersion) {
    language = ReportLanguage::English;
    Draw();
    EXPECT_NEAR(Text("Structural Engineer:").x1, Column(11), 1e-9);
    EXPECT_NEAR(Text("Date 12-12-2026").x1, Column(50), 1e-9);
    for (const CanvasOp& op : pages.page(0).ops(CanvasOp::Kind::Text))
        EXPECT_EQ(op.text.find("Rakso8"), std::string::npos) << op.text;
}

TEST_F(NumericPageTest, ManyStationsRunOnToFurtherPagesWithinTheMargins) {
    // 200 stations of 20 units each need more than one page of 2970 units.
    b.r.stationCount = 200;
    b.r.stationX.assign(201, 0.0);
    for (int i = 0; i <= 200; ++i) b.r.stationX[static_cast<std::size_t>(i)] = 45.0 * i;
    b.r.envelope.reset(201);
    Draw();
    ASSERT_GE(pages.count(), 2);
    for (int p = 0; p < pages.count(); ++p)
        for (const CanvasOp& op : pages.page(p).ops(CanvasOp::Kind::Text)) {
            EXPECT_GE(op.y1, 100);
            EXPECT_LE(op.y1 + 20, 2970 - 100) << op.text;
            EXPECT_NEAR(op.style.fontSize, 10, 1e-9);
        }
    // The last station (9000 mm) stands on the last page.
    EXPECT_NEAR(Text("9000.00", pages.count() - 1).x1, Column(11), 1e-9);
}

}  // namespace
}  // namespace rakso8
