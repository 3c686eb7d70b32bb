/*
 * Renders what the canvas records into a cached image and copies that image to the screen on every
 * paint, so moving the cross-hair never redraws the diagram itself. A canvas change or a resize
 * marks the cache dirty, and cachedImage renders again, lazily, when the cache is dirty or its
 * size no longer matches the contents rectangle. setCrossHair repaints only the strips under the
 * old and the new line, and paintEvent draws the gray line on top of the cached image.
 */
#include "ui/DiagramBox.h"

#include "render/QPainterCanvas.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace rakso8 {

DiagramBox::DiagramBox(QWidget* parent) : PictureBox(parent) {
    canvas().onChange = [this] {
        dirty_ = true;
        update();
    };
}

void DiagramBox::render() {
    const QRect area = contentsRect();
    // expandedTo keeps the image at least 1×1 pixel, so a box with no area still gets a valid
    // image to fill and paint.
    cache_ = QImage(area.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const Rgb paper = canvas().backColor();
    cache_.fill(QColor(paper.r, paper.g, paper.b));
    QPainter painter(&cache_);
    QPainterCanvas target(painter, QRectF(0, 0, area.width(), area.height()));
    canvas().replay(target);
    dirty_ = false;
    ++renders_;
}

const QImage& DiagramBox::cachedImage() {
    if (dirty_ || cache_.size() != contentsRect().size()) render();
    return cache_;
}

QRect DiagramBox::lineStrip(double x) const {
    const double px = toPixel(x, 0).x();
    // A 5-pixel strip around the line's floored column: px 100.6 gives columns 98 to 102, which
    // holds the line that paintEvent draws at lround(100.6) = 101.
    return QRect(static_cast<int>(std::floor(px)) - 2, contentsRect().top(), 5, contentsRect().height());
}

void DiagramBox::setCrossHair(std::optional<double> x) {
    if (x == crossHair_) return;
    if (crossHair_) update(lineStrip(*crossHair_));
    crossHair_ = x;
    if (crossHair_) update(lineStrip(*crossHair_));
}

void DiagramBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(event->rect() & contentsRect());
    painter.drawImage(contentsRect().topLeft(), cachedImage());
    if (crossHair_) {
        // Half the picture's height either side of the axis.
        const CanvasScale& s = canvas().scale();
        const double half = (s.top - s.bottom) / 2;
        const QPointF top = toPixel(*crossHair_, half);
        const QPointF bottom = toPixel(*crossHair_, -half);
        const Rgb gray = QBColor(8);
        painter.setPen(QPen(QColor(gray.r, gray.g, gray.b), 1));
        const int px = static_cast<int>(std::lround(top.x()));
        painter.drawLine(px, static_cast<int>(std::lround(top.y())), px, static_cast<int>(std::lround(bottom.y())));
    }
    if (!isEnabled()) {
        QColor wash = palette().color(QPalette::Disabled, QPalette::Window);
        wash.setAlpha(190);
        painter.fillRect(contentsRect(), wash);
    }
}

void DiagramBox::resizeEvent(QResizeEvent* event) {
    dirty_ = true;
    PictureBox::resizeEvent(event);
}

}  // namespace rakso8
