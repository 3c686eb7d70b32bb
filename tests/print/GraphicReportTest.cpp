#include "HandBeam.h"
#include "print/GraphicReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

class GraphicReportTest : public ::testing::Test {
protected:
    ReportContent Content() const {
        return {b.m, b.r, designReport, designed, true, {language, "12-12-2026", '.'}};
    }

    RecordingCanvas& Draw() {
        DrawGraphicReport(pages, Content());
        return pages.page(0);
    }

    CanvasOp Text(const std::string& text) {
        for (const CanvasOp& op : pages.page(0).ops(CanvasOp::Kind::Text))
            if (op.text == text) return op;
        ADD_FAILURE() << "no text '" << text << "'";
        return {};
    }

    /// Whether a text reads `text` with its top at `y`.
    bool HasTextAt(const std::string& text, double y) {
        for (const CanvasOp& op : pages.page(0).ops(CanvasOp::Kind::Text))
            if (op.text == text && std::abs(op.y1 - y) < 1e-6) return true;
        return false;
    }

    std::vector<CanvasOp> LinesIn(Rgb colour) {
        std::vector<CanvasOp> out;
        for (const CanvasOp& op : pages.page(0).ops(CanvasOp::Kind::Line))
            if (op.color == colour) out.push_back(op);
        return out;
    }

    HandBeam b;
    RecordingPages pages;
    std::string designReport;
    bool designed = false;
    ReportLanguage language = ReportLanguage::Finnish;
};

TEST_F(GraphicReportTest, LayoutWithAndWithoutDesign) {
    struct Case {
        bool designed;
        double yM, HM, yV, HV, yT;
    };
    for (const Case& c : {Case{false, 1300, 600, 1960, 600, 2310}, Case{true, 1200, 500, 1750, 500, 2010}}) {
        SCOPED_TRACE(c.designed);
        pages = RecordingPages();
        designed = c.designed;
        const RecordingCanvas& page = Draw();
        EXPECT_NEAR(Text("Pysyvän kuorman osavarm kerr=1.15  Muuttuvan kuorman osavarm kerr=1.5").y1, c.yT, 1e-9);
        EXPECT_NEAR(Text("Kuormitusleveys 1 [m], jolla yllä esitetyt jatkuvat kuormat on laskennassa kerrottu. ").y1,
                    c.yT + 30, 1e-9);
        EXPECT_NEAR(Text("  Max tukivoimat [kN]  12.500  40.000  15.250").y1, c.yT + 60, 1e-9);
        EXPECT_NEAR(Text("  Min tukivoimat  [kN]  -1.500  30.000  9.000").y1, c.yT + 90, 1e-9);
        // The frames: moment and shear diagrams of their heights about their axes, the load frame.
        const auto frames = page.ops(CanvasOp::Kind::Rectangle);
        ASSERT_GE(frames.size(), 3u);
        EXPECT_NEAR(frames[0].x1, 200, 1e-9);
        EXPECT_NEAR(frames[0].x2, 1800, 1e-9);
        EXPECT_NEAR(frames[0].y1, c.yM - c.HM / 2, 1e-9);
        EXPECT_NEAR(frames[0].y2, c.yM + c.HM / 2, 1e-9);
        EXPECT_NEAR(frames[1].y1, c.yV - c.HV / 2, 1e-9);
        EXPECT_NEAR(frames[1].y2, c.yV + c.HV / 2, 1e-9);
        EXPECT_NEAR(frames[2].y1, 700 - 600 / 1.3, 1e-9);
        EXPECT_NEAR(frames[2].y2, 700 + 600 / 2.5, 1e-9);
    }
}

TEST_F(GraphicReportTest, TheLargestMomentAndShearReachHalfTheirDiagrams) {
    Draw();
    // The sagging moment of −25.5 kNm at 4000 mm: 25.5 of 25.5 → HM/2 = 300 above the axis 1300.
    bool found = false;
    for (const CanvasOp& op : pages.page(0).ops(CanvasOp::Kind::Line))
        if (std::abs(op.x2 - (200 + 1600.0 * 4000 / 9000)) < 1e-6 && std::abs(op.y2 - 1000) < 1e-6) found = true;
    EXPECT_TRUE(found);
    // Grid of 25.5 kNm: step 5 kNm (halved from 10), lines up to 25 kNm with labels.
    EXPECT_TRUE(HasTextAt("-25", 1300 - 25.0 / 25.5 * 300));
    EXPECT_TRUE(HasTextAt("25 ", 1300 + 25.0 / 25.5 * 300));
    EXPECT_FALSE(HasTextAt("-30", 1300 - 30.0 / 25.5 * 300));
    // Shear 21 kN: step 5 kN, positive labels above the axis 1960.
    EXPECT_TRUE(HasTextAt("20 ", 1960 - 20.0 / 21 * 300));
    EXPECT_TRUE(HasTextAt("-20", 1960 + 20.0 / 21 * 300));
    EXPECT_FALSE(HasTextAt("25 ", 1960 - 25.0 / 21 * 300));
}

TEST_F(GraphicReportTest, ClassCurvesOnlyWhenAShorterClassExists) {
    struct Case {
        const char* name;
        int g, longTerm, medium, shortTerm, instant;
        std::vector<int> colours;  // palette colours that must appear; the others must not
    };
    const std::vector<Case> cases{
        {"permanent only", 1, 0, 0, 0, 0, {}},
        {"permanent and long-term", 1, 1, 0, 0, 0, {2}},
        {"long and medium", 1, 1, 1, 0, 0, {2, 4}},
        {"medium and instantaneous", 1, 0, 1, 0, 1, {2, 1}},
        {"short without instantaneous", 0, 0, 0, 1, 0, {}},
        {"short and instantaneous", 1, 0, 0, 1, 1, {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pages = RecordingPages();
        b.r.hasG = c.g;
        b.r.hasLongTerm = c.longTerm;
        b.r.hasMediumTerm = c.medium;
        b.r.hasShortTerm = c.shortTerm;
        b.r.hasInstantaneous = c.instant;
        Draw();
        for (const int colour : {1, 2, 3, 4}) {
            const bool expected = std::find(c.colours.begin(), c.colours.end(), colour) != c.colours.end();
            // Moment and shear: two curves each of three stations (plus the shear's closing line).
            EXPECT_EQ(LinesIn(QBColor(colour)).size(), expected ? 2u * 3 + 2u * 4 : 0u) << colour;
        }
    }
    // The old methods draw no class curves at all.
    pages = RecordingPages();
    b.m.designCode = DesignCode::LimitState;
    Draw();
    for (const int colour : {1, 2, 3, 4}) EXPECT_TRUE(LinesIn(QBColor(colour)).empty());
}

TEST_F(GraphicReportTest, FixedEndsGetWallsInAllThreeDiagrams) {
    b.m.startFixed = 1;
    b.m.endFixed = 1;
    const RecordingCanvas& page = Draw();
    std::vector<CanvasOp> walls;
    for (const CanvasOp& op : page.ops(CanvasOp::Kind::Rectangle))
        if (std::abs(std::abs(op.x2 - op.x1) - 1600.0 / 80) < 1e-9) walls.push_back(op);
    ASSERT_EQ(walls.size(), 6u);
    for (const CanvasOp& w : walls) {
        const bool left = std::abs(w.x1 - 180) < 1e-9 && std::abs(w.x2 - 200) < 1e-9;
        const bool right = std::abs(w.x1 - 1800) < 1e-9 && std::abs(w.x2 - 1820) < 1e-9;
        EXPECT_TRUE(left || right) << w.x1 << " " << w.x2;
    }
    // Only the middle support keeps its triangle: three of its lines go down-left from its apex.
    int apexLines = 0;
    for (const CanvasOp& op : page.ops(CanvasOp::Kind::Line))
        if (op.style.penWidth == 2 && op.y2 > op.y1 && std::abs(op.x2 - op.x1 + 1600.0 / 30) < 1e-9) ++apexLines;
    EXPECT_EQ(apexLines, 3);
}

TEST_F(GraphicReportTest, LoadScaleOfAnUnloadedBeamIsAQuarterOfTheDiagramPerUnit) {
    const GraphicLayout layout = GraphicPageLayout(false);
    EXPECT_NEAR(GraphicPageScales(layout, b.m, 1, 1).sL, 600.0 / 2.5 / 4, 1e-9);  // largest 0.5 + 2
    for (int i = 1; i <= 2; ++i) b.m.distributedLoads[static_cast<std::size_t>(i)] = {0, 0, 0, 0};
    EXPECT_NEAR(GraphicPageScales(layout, b.m, 1, 1).sL, 150, 1e-9);
    EXPECT_NEAR(GraphicPageScales(layout, b.m, 0, 0).sM, 300, 1e-9);
}

TEST_F(GraphicReportTest, PrintingLeavesTheResultsAsTheyWere) {
    b.r.maxAbsMoment = 25500000.004;
    b.r.reactionMax[1] = 12500.0049;
    const CalculationResults before = b.r;
    Draw();
    EXPECT_TRUE(b.r == before);
}

TEST_F(GraphicReportTest, EnglishPageNamesTheCategoriesInEnglish) {
    language = ReportLanguage::English;
    Draw();
    Text("  q1 Category A: domestic, residental areas  q2 Short-term load (e.g. imposed load on stairs)");
    Text("Qk2 80% =permanent part of imposed load");
    Text("Structural Engineer: Matti");
    EXPECT_EQ(EnglishCategoryName("Luokka F:liikennöitävät tilat, ajon paino <=30 kN", false),
              "Category F:traffic area, vehicle weight<=30kN");
    EXPECT_EQ(EnglishCategoryName("Luokka F:liikennöitävät tilat, ajon paino <=30 kN", true),
              "Category F:trafic area, vehicle weight<=30kN");
}

TEST_F(GraphicReportTest, DesignReportFollowsTheReactionsAndRunsOnToAFurtherPage) {
    designed = true;
    for (int i = 0; i < 40; ++i) designReport += "rivi " + std::to_string(i) + "\r\n";
    Draw();
    // At x = 0 of a page whose left edge is −200, on the line below the reactions.
    const RecordingCanvas& first = pages.page(0);
    const auto texts = first.ops(CanvasOp::Kind::Text);
    const auto line0 = std::find_if(texts.begin(), texts.end(), [](const CanvasOp& op) { return op.text == "rivi 0"; });
    ASSERT_NE(line0, texts.end());
    EXPECT_NEAR(line0->x1, 0, 1e-9);
    EXPECT_NEAR(line0->y1, 2010 + 4 * 30, 1e-9);
    EXPECT_NEAR(line0->scale.left, -200, 1e-9);
    ASSERT_EQ(pages.count(), 2);
    for (const CanvasOp& op : pages.page(1).ops(CanvasOp::Kind::Text)) {
        EXPECT_NEAR(op.scale.left, -200, 1e-9);
        EXPECT_LE(op.y1, 2870);
    }
    EXPECT_TRUE(pages.page(1).hasText("rivi 39"));
}

TEST(DesignReportPagesTest, LinesStart20mmInAndLongLinesBreakAtBlanks) {
    RecordingPages pages;
    const std::string longLine(300, 'x');
    DrawDesignReport(pages, "C24 48 x 200\r\n" + std::string(100, 'a') + " " + std::string(100, 'b') + "\r\n" + longLine);
    const RecordingCanvas& page = pages.page(0);
    const auto texts = page.ops(CanvasOp::Kind::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "C24 48 x 200");
    EXPECT_NEAR(texts[0].x1, 0, 1e-9);
    EXPECT_NEAR(texts[0].y1, 100, 1e-9);
    EXPECT_EQ(texts[0].scale, (CanvasScale{-200, 0, 1900, 2970}));
    EXPECT_NEAR(texts[0].style.fontSize, 8, 1e-9);
    // Size 8 at 1.6 units per point: 12.8 units a character, 140 to the 1800 units up to the right margin.
    for (const CanvasOp& op : texts) EXPECT_LE(page.textWidth(op.text), 1800) << op.text;
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[1].text, std::string(100, 'a') + " ");
    EXPECT_EQ(texts[2].text, std::string(100, 'b'));
    EXPECT_EQ(texts[3].text, std::string(140, 'x'));
    EXPECT_EQ(texts[5].text, std::string(20, 'x'));
}

// The hand beam's grids are halved (25.5 kNm over 5 kNm steps, 21 kN over
// 5 kN steps), so every odd line is dotted. A dot is a few tenths of a
// millimetre with a gap about as long again or longer: seen on paper, where
// the device's own dots (a pixel of 600 dpi) vanish.
TEST_F(GraphicReportTest, DottedGridLinesHaveDotsOfAFewTenthsOfAMillimetre) {
    const RecordingCanvas& page = Draw();
    int dotted = 0;
    for (const CanvasOp& op : page.ops(CanvasOp::Kind::Line)) {
        if (op.style.lineStyle != LineStyle::Dotted) continue;
        ++dotted;
        EXPECT_GE(op.style.dash, 2) << "0.2 mm";
        EXPECT_LE(op.style.dash, 6) << "0.6 mm";
        EXPECT_GE(op.style.gap, op.style.dash);
        EXPECT_LE(op.style.gap, 15) << "1.5 mm";
    }
    // ±5, ±15, ±25 kNm and ±5, ±15 kN.
    EXPECT_EQ(dotted, 10);
}

}  // namespace
}  // namespace rakso8
