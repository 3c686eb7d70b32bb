#include "render/QPainterCanvas.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace rakso8 {

namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

QPointF UserToDevice(const CanvasScale& s, const QRectF& area, double x, double y) {
    const double w = s.right - s.left;
    const double h = s.bottom - s.top;
    const double px = w == 0 ? area.left() : area.left() + (x - s.left) / w * area.width();
    const double py = h == 0 ? area.top() : area.top() + (y - s.top) / h * area.height();
    return {px, py};
}

QPointF DeviceToUser(const CanvasScale& s, const QRectF& area, const QPointF& device) {
    const double fx = area.width() > 0 ? (device.x() - area.left()) / area.width() : 0;
    const double fy = area.height() > 0 ? (device.y() - area.top()) / area.height() : 0;
    return {s.left + fx * (s.right - s.left), s.top + fy * (s.bottom - s.top)};
}

QPainterCanvas::QPainterCanvas(QPainter& painter, const QRectF& area)
    : painter_(painter), area_(area), font_(painter.font()) {
    font_.setPointSizeF(8);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    applyPen(fore_);
}

void QPainterCanvas::setScale(double left, double top, double right, double bottom) {
    scale_ = CanvasScale{left, top, right, bottom};
}

void QPainterCanvas::clear() {
    const QPainter::CompositionMode mode = painter_.compositionMode();
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.fillRect(area_, ToQColor(back_));
    painter_.setCompositionMode(mode);
    currentX_ = 0;
    currentY_ = 0;
}

void QPainterCanvas::setForeColor(Rgb color) {
    fore_ = color;
    applyPen(fore_);
}

void QPainterCanvas::setBackColor(Rgb color) { back_ = color; }

void QPainterCanvas::setPenWidth(int pixels) {
    penWidth_ = pixels < 1 ? 1 : pixels;
    applyPen(fore_);
}

void QPainterCanvas::setLineStyle(LineStyle style) {
    lineStyle_ = style;
    applyPen(fore_);
}

void QPainterCanvas::setDashPattern(double dash, double gap) {
    dash_ = dash;
    gap_ = gap;
}

void QPainterCanvas::setDrawMode(DrawMode mode) {
    painter_.setCompositionMode(mode == DrawMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                      : QPainter::CompositionMode_SourceOver);
}

void QPainterCanvas::setFont(double pointSize, bool bold) {
    if (pointSize > 0) font_.setPointSizeF(pointSize);
    font_.setBold(bold);
}

void QPainterCanvas::setFontFamily(const std::string& family) {
    if (!family.empty()) font_.setFamily(QString::fromStdString(family));
}

double QPainterCanvas::userPerPixelX() const {
    return area_.width() > 0 ? std::fabs(scale_.right - scale_.left) / area_.width() : 0;
}

double QPainterCanvas::userPerPixelY() const {
    return area_.height() > 0 ? std::fabs(scale_.bottom - scale_.top) / area_.height() : 0;
}

double QPainterCanvas::averageCharWidth() const {
    return QFontMetricsF(font_, painter_.device()).averageCharWidth() * userPerPixelX();
}

double QPainterCanvas::textWidth(const std::string& utf8) const {
    return QFontMetricsF(font_, painter_.device()).horizontalAdvance(QString::fromStdString(utf8)) *
           userPerPixelX();
}

double QPainterCanvas::lineHeight() const {
    return QFontMetricsF(font_, painter_.device()).lineSpacing() * userPerPixelY();
}

void QPainterCanvas::applyPen(Rgb color) {
    QPen pen(ToQColor(color));
    pen.setWidth(penWidth_);
    switch (lineStyle_) {
        case LineStyle::Solid: pen.setStyle(Qt::SolidLine); break;
        case LineStyle::Dashed: pen.setStyle(Qt::DashLine); break;
        case LineStyle::Dotted: pen.setStyle(Qt::DotLine); break;
    }
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

QPointF QPainterCanvas::toDevice(double x, double y) const { return UserToDevice(scale_, area_, x, y); }

void QPainterCanvas::moveTo(double x, double y) {
    currentX_ = x;
    currentY_ = y;
}

void QPainterCanvas::applyDashes(double userLength, double deviceLength) {
    if (lineStyle_ == LineStyle::Solid || dash_ <= 0 || userLength <= 0) return;
    // Qt measures dashes in pen widths. A dash keeps at least a pixel, so a
    // small picture still shows its dots.
    const double pixelsPerUnit = deviceLength / userLength;
    const double width = penWidth_;
    QPen pen = painter_.pen();
    pen.setDashPattern({std::max(dash_ * pixelsPerUnit, 1.0) / width, std::max(gap_ * pixelsPerUnit, 1.0) / width});
    // Square caps would lengthen every dash by the pen's width.
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
}

void QPainterCanvas::lineTo(double x, double y) {
    const QPointF from = toDevice(currentX_, currentY_);
    const QPointF to = toDevice(x, y);
    const QPointF d = to - from;
    applyDashes(std::hypot(x - currentX_, y - currentY_), std::hypot(d.x(), d.y()));
    painter_.drawLine(from, to);
    applyPen(fore_);
    currentX_ = x;
    currentY_ = y;
}

void QPainterCanvas::rectangle(double x1, double y1, double x2, double y2, Rgb color) {
    applyPen(color);
    painter_.drawRect(QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized());
    applyPen(fore_);
    currentX_ = x2;
    currentY_ = y2;
}

void QPainterCanvas::fillRectangle(double x1, double y1, double x2, double y2, Rgb color) {
    QRectF r = QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized();
    // The figure includes both corner pixels, as a filled box drawn with lines would.
    r.setWidth(std::max(r.width(), 1.0));
    r.setHeight(std::max(r.height(), 1.0));
    painter_.fillRect(r, ToQColor(color));
    currentX_ = x2;
    currentY_ = y2;
}

void QPainterCanvas::circle(double x, double y, double radius) {
    const QPointF centre = toDevice(x, y);
    const double r = std::fabs(toDevice(x + radius, y).x() - centre.x());
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.drawEllipse(centre, r, r);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    currentX_ = x;
    currentY_ = y;
}

void QPainterCanvas::text(double x, double y, const std::string& utf8) {
    const QFont saved = painter_.font();
    painter_.setFont(font_);
    const QFontMetricsF metrics(font_, painter_.device());
    QPointF at = toDevice(x, y);
    const QStringList lines = QString::fromStdString(utf8).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        painter_.drawText(QPointF(at.x(), at.y() + metrics.ascent()), line);
        at.setY(at.y() + metrics.lineSpacing());
    }
    painter_.setFont(saved);
}

}  // namespace rakso8
