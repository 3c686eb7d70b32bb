#pragma once

#include "drawing/Canvas.h"
#include "drawing/RecordingCanvas.h"

#include <QFont>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace rakso8 {

/// The canvas drawn with QPainter into a rectangle of a widget, an image or
/// a printer page. User coordinates map linearly onto `area`.
class QPainterCanvas : public Canvas {
public:
    QPainterCanvas(QPainter& painter, const QRectF& area);

    void setScale(double left, double top, double right, double bottom) override;
    void clear() override;
    void setForeColor(Rgb color) override;
    void setBackColor(Rgb color) override;
    void setPenWidth(int pixels) override;
    void setLineStyle(LineStyle style) override;
    void setDashPattern(double dash, double gap) override;
    void setDrawMode(DrawMode mode) override;
    void setFont(double pointSize, bool bold) override;
    void setFontFamily(const std::string& family) override;
    double averageCharWidth() const override;
    double textWidth(const std::string& utf8) const override;
    double lineHeight() const override;
    void moveTo(double x, double y) override;
    void lineTo(double x, double y) override;
    void rectangle(double x1, double y1, double x2, double y2, Rgb color) override;
    void fillRectangle(double x1, double y1, double x2, double y2, Rgb color) override;
    void circle(double x, double y, double radius) override;
    void text(double x, double y, const std::string& utf8) override;

    /// The device point of user point (x, y).
    QPointF toDevice(double x, double y) const;

private:
    void applyPen(Rgb color);
    /// The pen's dash pattern for a line of `userLength` user units that is
    /// `deviceLength` pixels long.
    void applyDashes(double userLength, double deviceLength);
    /// User units per device pixel along x and y (positive).
    double userPerPixelX() const;
    double userPerPixelY() const;

    QPainter& painter_;
    QRectF area_;
    CanvasScale scale_;
    Rgb fore_ = kBlack;
    Rgb back_ = kWhite;
    int penWidth_ = 1;
    LineStyle lineStyle_ = LineStyle::Solid;
    double dash_ = 0;
    double gap_ = 0;
    QFont font_;
    double currentX_ = 0;
    double currentY_ = 0;
};

/// Maps between the user coordinates of `scale` and the device rectangle `area`.
QPointF UserToDevice(const CanvasScale& scale, const QRectF& area, double x, double y);
QPointF DeviceToUser(const CanvasScale& scale, const QRectF& area, const QPointF& device);

}  // namespace rakso8
