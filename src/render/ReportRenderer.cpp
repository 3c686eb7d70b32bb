#include "render/ReportRenderer.h"

#include "files/SafeFile.h"
#include "model/Version.h"
#include "render/QPainterCanvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

namespace rakso8 {

namespace {

/// The resolution of the PDF pages: that of a common laser printer, so pen
/// widths in device pixels come out as on paper.
constexpr int kPdfDotsPerInch = 600;

/// Pages of a paged device: a new page starts a new sheet, and the canvas
/// of the sheet before goes with it (ReportPages::newPage).
class PainterPages : public ReportPages {
public:
    PainterPages(QPagedPaintDevice& device, QPainter& painter)
        : device_(device), painter_(painter), area_(0, 0, device.width(), device.height()) {}

    Canvas& newPage() override {
        if (canvas_) device_.newPage();
        canvas_ = std::make_unique<QPainterCanvas>(painter_, area_);
        return *canvas_;
    }

private:
    QPagedPaintDevice& device_;
    QPainter& painter_;
    QRectF area_;
    std::unique_ptr<QPainterCanvas> canvas_;
};

}  // namespace

bool RenderReport(QPagedPaintDevice& device, ReportKind kind, const ReportContent& content) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    PainterPages pages(device, painter);
    DrawReport(pages, kind, content);
    return painter.end();
}

std::string WriteReportPdf(const std::string& path, ReportKind kind, const ReportContent& content,
                           const std::vector<std::string>& keep) {
    // Refused before drawing, so a refused target costs nothing.
    if (FileReason refusal = OutputRefusal(path, keep)) return *refusal;
    // A report is a few hundred kilobytes at most: drawn in memory, it
    // reaches the disk in one piece through ReplaceFile, which keeps the old
    // file whole when the disk is full.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfDotsPerInch);
        writer.setCreator(QStringLiteral("Rakso8 v.") + QString::fromUtf8(kProgramVersion));
        drawn = RenderReport(writer, kind, content);
    }
    if (!drawn) return "PDF-sivuja ei voitu piirtää";
    if (FileReason reason = ReplaceFile(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size()))))
        return *reason;
    return {};
}

}  // namespace rakso8
