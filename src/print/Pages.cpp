#include "print/Pages.h"

#include <utility>

namespace rakso8 {

Canvas& RecordingPages::newPage() {
    pages_.push_back(std::make_unique<RecordingCanvas>());
    if (onNewPage) onNewPage(*pages_.back());
    return *pages_.back();
}

void SetPageScale(Canvas& page, double left) { page.setScale(left, 0, left + kPageWidth, kPageHeight); }

PageFlow::PageFlow(ReportPages& pages, Canvas& page, double y, std::function<void(Canvas&)> startPage,
                   double spacing)
    : pages_(pages), page_(&page), y_(y), startPage_(std::move(startPage)), spacing_(spacing) {}

Canvas& PageFlow::nextLine(double& y) {
    const double height = spacing_ > 0 ? spacing_ : page_->lineHeight();
    if (y_ + height > kPageHeight - kPageMargin) {
        page_ = &pages_.newPage();
        startPage_(*page_);
        y_ = kPageMargin;
    }
    y = y_;
    y_ += height;
    return *page_;
}

namespace {

/// Bytes of the first `n` characters of a UTF-8 text.
std::size_t BytesOfCharacters(const std::string& text, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen++ == n) break;
    }
    return i;
}

/// The longest head of `line` (in bytes) that fits, at least one character.
std::size_t FittingHead(const std::string& line, double width, const Canvas& canvas) {
    std::size_t fit = BytesOfCharacters(line, 1);
    for (std::size_t n = 2; n <= Utf8Length(line); ++n) {
        const std::size_t bytes = BytesOfCharacters(line, n);
        if (canvas.textWidth(line.substr(0, bytes)) > width) break;
        fit = bytes;
    }
    return fit;
}

}  // namespace

std::vector<std::string> WrapToWidth(const std::string& line, double width, const Canvas& canvas) {
    std::vector<std::string> pieces;
    std::string rest = line;
    while (canvas.textWidth(rest) > width && Utf8Length(rest) > 1) {
        std::size_t cut = FittingHead(rest, width, canvas);
        const std::size_t blank = rest.rfind(' ', cut);
        if (blank != std::string::npos && blank > 0 && rest.find_first_not_of(' ') < blank) cut = blank + 1;
        pieces.push_back(rest.substr(0, cut));
        rest = rest.substr(cut);
    }
    pieces.push_back(rest);
    return pieces;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

void DrawReport(ReportPages& pages, ReportKind kind, const ReportContent& content) {
    switch (kind) {
        case ReportKind::Numeric: DrawNumericReport(pages, content); break;
        case ReportKind::Graphic: DrawGraphicReport(pages, content); break;
        case ReportKind::Design: DrawDesignReport(pages, content.designReport); break;
    }
}

}  // namespace rakso8
