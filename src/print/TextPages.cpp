// The two reports that are text only: the numeric report and the design
// report history.
#include "print/NumericReport.h"
#include "print/Pages.h"

namespace rakso8 {

namespace {

constexpr double kNumericLeft = 100;  // 10 mm
constexpr double kNumericTop = 150;
constexpr double kNumericFontSize = 10;
constexpr const char* kNumericFont = "Arial";

constexpr double kDesignLeft = -200;  // the text starts 20 mm in
constexpr double kDesignRight = kPageWidth + kDesignLeft - kPageMargin;
constexpr double kDesignFontSize = 8;

void StartNumericPage(Canvas& page) {
    SetPageScale(page);
    page.setFontFamily(kNumericFont);
    page.setFont(kNumericFontSize, false);
}

}  // namespace

void StartDesignPage(Canvas& page) {
    SetPageScale(page, kDesignLeft);
    page.setFontFamily(kNumericFont);
    page.setFont(kDesignFontSize, false);
}

void FlowDesignLines(PageFlow& flow, const std::string& designReport) {
    for (const std::string& line : SplitLines(designReport))
        // Each line is measured on the page in hand: once the flow has
        // started a further page, the first one is no longer there.
        for (const std::string& piece : WrapToWidth(line, kDesignRight, flow.page())) {
            double y = 0;
            flow.nextLine(y).text(0, y, piece);
        }
}

void DrawNumericReport(ReportPages& pages, const ReportContent& content) {
    Canvas& first = pages.newPage();
    StartNumericPage(first);
    const std::vector<ReportLine> lines = BuildNumericReport(content.model, content.results, content.options);
    const PlacedReport placed = PlaceReportItems(
        lines, first.averageCharWidth(), [&first](const std::string& text) { return first.textWidth(text); });
    PageFlow flow(pages, first, kNumericTop, StartNumericPage);
    int row = -1;
    Canvas* page = &first;
    double y = 0;
    for (const PlacedItem& item : placed.items) {
        while (row < item.row) {
            page = &flow.nextLine(y);
            ++row;
        }
        page->text(kNumericLeft + item.x, y, item.text);
    }
}

void DrawDesignReport(ReportPages& pages, const std::string& designReport) {
    Canvas& first = pages.newPage();
    StartDesignPage(first);
    PageFlow flow(pages, first, kPageMargin, StartDesignPage);
    FlowDesignLines(flow, designReport);
}

}  // namespace rakso8
