#include "ui/PictureBox.h"

#include "render/QPainterCanvas.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace rakso8 {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    // A styled frame shows on all four sides, also against white paper.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setLineWidth(1);
    setMouseTracking(true);
    canvas_.onChange = [this] { update(); };
}

void PictureBox::setInset(int pixels) {
    inset_ = pixels;
    update();
}

QRectF PictureBox::drawingArea() const {
    return QRectF(contentsRect().adjusted(inset_, inset_, -inset_, -inset_));
}

QPointF PictureBox::toPixel(double x, double y) const { return UserToDevice(canvas_.scale(), drawingArea(), x, y); }

QPointF PictureBox::toUser(const QPointF& pixel) const { return DeviceToUser(canvas_.scale(), drawingArea(), pixel); }

QRect PictureBox::placeAt(double left, double top, double width, int heightPixels) const {
    const QPointF a = toPixel(left, top);
    const QPointF b = toPixel(left + width, top);
    return QRect(static_cast<int>(std::lround(a.x())), static_cast<int>(std::lround(a.y())),
                 static_cast<int>(std::lround(b.x() - a.x())), heightPixels);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const Rgb paper = canvas_.backColor();
    painter.fillRect(contentsRect(), QColor(paper.r, paper.g, paper.b));
    painter.setClipRect(contentsRect());
    QPainterCanvas target(painter, drawingArea());
    canvas_.replay(target);
    // A disabled picture is washed over with the colour of disabled controls.
    if (!isEnabled()) {
        QColor wash = palette().color(QPalette::Disabled, QPalette::Window);
        wash.setAlpha(190);
        painter.fillRect(contentsRect(), wash);
    }
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = toUser(event->position());
    emit mouseMoved(p.x(), p.y());
    QFrame::mouseMoveEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    const QPointF p = toUser(event->position());
    emit mousePressed(p.x(), p.y(), event->button());
    QFrame::mousePressEvent(event);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    emit resized();
}

}  // namespace rakso8
