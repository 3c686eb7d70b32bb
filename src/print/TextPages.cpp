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

namespace {

/// Lines of the numeric report from its top on the first page, running on
/// to further pages; returns the flow, whose next line follows the last.
PageFlow FlowNumericLines(ReportPages& pages, const std::vector<ReportLine>& lines) {
    Canvas& first = pages.newPage();
    StartNumericPage(first);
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
    return flow;
}

}  // namespace

void DrawNumericReport(ReportPages& pages, const ReportContent& content) {
    FlowNumericLines(pages, BuildNumericReport(content.model, content.results, content.options));
}

void DrawDesignReport(ReportPages& pages, const ReportContent& content) {
    PageFlow header = FlowNumericLines(pages, NumericReportIdentification(content.model, content.options));
    // An empty line of the header's font between it and the first block.
    double y = 0;
    header.nextLine(y);
    header.nextLine(y);
    Canvas& page = header.page();
    StartDesignPage(page);
    PageFlow flow(pages, page, y, StartDesignPage);
    FlowDesignLines(flow, content.designReport);
}

void DrawDesignReport(ReportPages& pages, const std::string& designReport) {
    Canvas& first = pages.newPage();
    StartDesignPage(first);
    PageFlow flow(pages, first, kPageMargin, StartDesignPage);
    FlowDesignLines(flow, designReport);
}

}  // namespace rakso8
