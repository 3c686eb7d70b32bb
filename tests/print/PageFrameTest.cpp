// Every page of every report carries its page number at the foot, and every
// page after the first the beam's identification at the top, so a loose
// sheet still tells what it belongs to.
#include "HandBeam.h"
#include "print/Pages.h"
#include "support/DesignHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rakso8 {
namespace {

struct Case {
    ReportKind kind;
    ReportLanguage language;
    const char* head;  // the identification line of pages 2…
    const char* foot;  // the page number's word
};

class PageFrameTest : public ::testing::TestWithParam<Case> {
protected:
    PageFrameTest() {
        // 200 stations run the numeric report over several pages; a dozen
        // design blocks the graphic and the design report.
        b.r.stationCount = 200;
        b.r.stationX.assign(201, 0.0);
        for (int i = 0; i <= 200; ++i) b.r.stationX[static_cast<std::size_t>(i)] = 45.0 * i;
        b.r.envelope.reset(201);
    }

    HandBeam b;
    test::DesignHistory history = test::MakeDesignHistory(12, 24);
    RecordingPages pages;
};

/// The text of `page` that reads `text`, or a text op of kind Line when none does.
CanvasOp Find(const RecordingCanvas& page, const std::string& text) {
    for (const CanvasOp& op : page.ops(CanvasOp::Kind::Text))
        if (op.text == text) return op;
    return {};
}

/// The bottom of a text: the recording face's lines are 4 units per point.
double Bottom(const CanvasOp& text) { return text.y1 + 4 * text.style.fontSize; }

TEST_P(PageFrameTest, EveryPageHasItsNumberAtTheFootAndTheIdentificationAtTheTop) {
    const Case& c = GetParam();
    DrawReport(pages, c.kind, {b.m, b.r, history.text, true, true, {c.language, "12-12-2026", '.'}});
    const int count = pages.count();
    ASSERT_GE(count, 2);
    for (int p = 0; p < count; ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const RecordingCanvas& page = pages.page(p);
        const std::string footText = c.foot + std::to_string(p + 1) + "/" + std::to_string(count);
        const CanvasOp foot = Find(page, footText);
        ASSERT_EQ(foot.kind, CanvasOp::Kind::Text) << "no '" << footText << "'";
        EXPECT_LE(Bottom(foot), kPageHeight - 50) << "5 mm from the bottom edge";
        const CanvasOp head = Find(page, c.head);
        if (p > 0) {
            ASSERT_EQ(head.kind, CanvasOp::Kind::Text) << "no '" << c.head << "'";
        }
        int others = 0;
        for (const CanvasOp& op : page.ops(CanvasOp::Kind::Text)) {
            // The date stands on the head's line.
            if (op.text == footText || (p > 0 && op.y1 == head.y1)) continue;
            ++others;
            EXPECT_LE(Bottom(op), foot.y1) << op.text << " runs into the foot";
            if (p > 0) {
                EXPECT_GE(op.y1, Bottom(head)) << op.text << " runs into the head";
            }
        }
        EXPECT_GT(others, 0);
    }
}

// The boxes' own labels, typed before the id and the name, are printed
// once: as the report's labels.
TEST_P(PageFrameTest, TheBoxesLabelsArePrintedOnce) {
    const Case& c = GetParam();
    b.m.beamId = " Palkin tunnus: Välipohjapalkki P1";
    b.m.designerName = " Palkin mitoittaja: Ins. Maija";
    DrawReport(pages, c.kind, {b.m, b.r, history.text, true, true, {c.language, "12-12-2026", '.'}});
    ASSERT_GE(pages.count(), 2);
    for (int p = 0; p < pages.count(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        std::string all;
        for (const CanvasOp& op : pages.page(p).ops(CanvasOp::Kind::Text)) all += op.text + "\n";
        const auto count = [&all](const std::string& what) {
            int n = 0;
            for (std::size_t at = all.find(what); at != std::string::npos; at = all.find(what, at + 1)) ++n;
            return n;
        };
        // The Finnish reports have their own "Palkin tunnus:", the English ones none.
        EXPECT_EQ(count("Palkin tunnus"), c.language == ReportLanguage::Finnish ? 1 : 0);
        EXPECT_EQ(count("mitoittaja"), 0);
        EXPECT_EQ(count("Välipohjapalkki P1"), 1);
        if (p == 0) {
            EXPECT_EQ(count("Ins. Maija"), 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllReports, PageFrameTest,
    ::testing::Values(Case{ReportKind::Numeric, ReportLanguage::Finnish, "Palkin tunnus: P1", "sivu "},
                      Case{ReportKind::Numeric, ReportLanguage::English, "Beam Id: P1", "page "},
                      Case{ReportKind::Graphic, ReportLanguage::Finnish, "Palkin tunnus: P1", "sivu "},
                      Case{ReportKind::Graphic, ReportLanguage::English, "Beam Id: P1", "page "},
                      Case{ReportKind::Design, ReportLanguage::Finnish, "Palkin tunnus: P1", "sivu "},
                      Case{ReportKind::Design, ReportLanguage::English, "Beam Id: P1", "page "}));

}  // namespace
}  // namespace rakso8
