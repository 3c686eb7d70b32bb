#pragma once

#include "drawing/RecordingCanvas.h"

#include <QFrame>
#include <QPointF>
#include <QRect>

namespace rakso8 {

/// A picture box: a framed widget with a user coordinate system. Drawings
/// go into its recording canvas and are replayed with QPainter whenever the
/// widget paints, so they survive resizing and covering. Mouse positions are
/// reported in the picture's coordinates.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    RecordingCanvas& canvas() { return canvas_; }
    const RecordingCanvas& canvas() const { return canvas_; }

    /// Leaves `pixels` of paper between the frame and the drawing, so that
    /// strokes on the drawing's edges stay clear of the frame.
    void setInset(int pixels);

    /// The widget pixel of user point (x, y) and the user point of a pixel.
    QPointF toPixel(double x, double y) const;
    QPointF toUser(const QPointF& pixel) const;
    /// The pixel rectangle whose top-left corner is at user (left, top) and
    /// which is `width` user units wide and `heightPixels` high.
    QRect placeAt(double left, double top, double width, int heightPixels) const;

signals:
    void mouseMoved(double x, double y);
    void mousePressed(double x, double y, Qt::MouseButton button);
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The rectangle the user coordinates map onto.
    QRectF drawingArea() const;

    RecordingCanvas canvas_;
    int inset_ = 0;
};

}  // namespace rakso8
