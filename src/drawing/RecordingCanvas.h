#pragma once

#include "drawing/Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace rakso8 {

/// The user coordinates of a canvas's four edges.
struct CanvasScale {
    double left = 0;
    double top = 0;
    double right = 1;
    double bottom = 1;

    friend bool operator==(const CanvasScale&, const CanvasScale&) = default;
};

/// The drawing state that a figure is drawn with.
struct CanvasStyle {
    Rgb foreColor = kBlack;
    int penWidth = 1;
    LineStyle lineStyle = LineStyle::Solid;
    double dash = 0;  // the dash pattern in user units; 0 = the surface's own
    double gap = 0;
    DrawMode drawMode = DrawMode::Copy;
    double fontSize = 8;
    bool bold = false;
    std::string fontFamily;

    friend bool operator==(const CanvasStyle&, const CanvasStyle&) = default;
};

/// One recorded figure with the scale and state it was drawn in.
struct CanvasOp {
    enum class Kind { Line, Rectangle, FilledRectangle, Circle, Text };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0;  // line start, rectangle corner, circle centre, text corner
    double x2 = 0, y2 = 0;  // line end, opposite corner; x2 is a circle's radius
    Rgb color = kBlack;     // rectangles: their own colour; else the fore colour
    std::string text;
    CanvasScale scale;
    CanvasStyle style;
};

/// A canvas that keeps what is drawn on it as a list of figures since the
/// last clear. Picture boxes draw into one and replay it whenever they are
/// painted; tests read the figures back.
class RecordingCanvas : public Canvas {
public:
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
    /// A face whose every character is equally wide: `charWidthPerPoint` and
    /// `lineHeightPerPoint` user units per point of font size.
    double averageCharWidth() const override;
    double textWidth(const std::string& utf8) const override;
    double lineHeight() const override;
    void setTextMetrics(double charWidthPerPoint, double lineHeightPerPoint);
    void moveTo(double x, double y) override;
    void lineTo(double x, double y) override;
    void rectangle(double x1, double y1, double x2, double y2, Rgb color) override;
    void fillRectangle(double x1, double y1, double x2, double y2, Rgb color) override;
    void circle(double x, double y, double radius) override;
    void text(double x, double y, const std::string& utf8) override;

    /// Everything drawn since the last clear, in order.
    const std::vector<CanvasOp>& ops() const { return ops_; }
    /// The figures of one kind, in order.
    std::vector<CanvasOp> ops(CanvasOp::Kind kind) const;
    bool empty() const { return ops_.empty(); }
    /// True when some text figure reads exactly `utf8`.
    bool hasText(const std::string& utf8) const;

    const CanvasScale& scale() const { return scale_; }
    const CanvasStyle& style() const { return style_; }
    Rgb backColor() const { return backColor_; }
    int clearCount() const { return clearCount_; }

    /// Draws the recorded picture onto `target`: its back colour and the
    /// scale the recording started with, a clear, then every figure in its
    /// own scale and state.
    void replay(Canvas& target) const;

    /// Called after every change of the picture (a figure or a clear).
    std::function<void()> onChange;

private:
    void add(CanvasOp op);

    std::vector<CanvasOp> ops_;
    CanvasScale scale_;
    CanvasScale clearedScale_;  // the scale in force at the last clear
    CanvasStyle style_;
    Rgb backColor_ = kWhite;
    double currentX_ = 0;
    double currentY_ = 0;
    int clearCount_ = 0;
    // About a proportional face on a page measured in 0.1 mm.
    double charWidthPerPoint_ = 1.6;
    double lineHeightPerPoint_ = 4.0;
};

}  // namespace rakso8
