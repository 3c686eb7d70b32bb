/*
 * Records each figure drawn on it as a CanvasOp so that a picture can be drawn again later or read
 * back. The setters only change the current scale, style or back colour; each figure method builds
 * an op and passes it to add, which stamps the op with the scale and style in force and calls
 * onChange. clear empties the list and remembers the scale at that moment. replay starts the
 * target from that remembered scale, clears it, then issues every op again with its own scale and
 * style.
 */
#include "drawing/RecordingCanvas.h"

#include <utility>

namespace rakso8 {

void RecordingCanvas::setScale(double left, double top, double right, double bottom) {
    scale_ = CanvasScale{left, top, right, bottom};
    // With no figures yet, the new scale also becomes the one replay starts from. For example,
    // clear under (0,0,1,1) then setScale(−20,0,1020,1000) makes replay begin in the second scale.
    // Once figures exist, the scale saved at the clear stays.
    if (ops_.empty()) clearedScale_ = scale_;
}

void RecordingCanvas::clear() {
    ops_.clear();
    // The scale in force now is what replay sets before its own clear. The pen returns to the
    // origin, and onChange fires even though no figure was added.
    clearedScale_ = scale_;
    currentX_ = 0;
    currentY_ = 0;
    ++clearCount_;
    if (onChange) onChange();
}

void RecordingCanvas::setForeColor(Rgb color) { style_.foreColor = color; }
void RecordingCanvas::setBackColor(Rgb color) { backColor_ = color; }
// A width of 0 or less is stored as 1.
void RecordingCanvas::setPenWidth(int pixels) { style_.penWidth = pixels < 1 ? 1 : pixels; }
void RecordingCanvas::setLineStyle(LineStyle style) { style_.lineStyle = style; }

void RecordingCanvas::setDashPattern(double dash, double gap) {
    style_.dash = dash;
    style_.gap = gap;
}
void RecordingCanvas::setDrawMode(DrawMode mode) { style_.drawMode = mode; }

void RecordingCanvas::setFont(double pointSize, bool bold) {
    style_.fontSize = pointSize;
    style_.bold = bold;
}

void RecordingCanvas::setFontFamily(const std::string& family) { style_.fontFamily = family; }

void RecordingCanvas::setTextMetrics(double charWidthPerPoint, double lineHeightPerPoint) {
    charWidthPerPoint_ = charWidthPerPoint;
    lineHeightPerPoint_ = lineHeightPerPoint;
}

// Metrics are per point of font size: at the defaults, 8 pt × 1.6 gives 12.8 units per character.
double RecordingCanvas::averageCharWidth() const { return style_.fontSize * charWidthPerPoint_; }

double RecordingCanvas::textWidth(const std::string& utf8) const {
    // Every character is taken as equally wide: a count of 5 from Utf8Length at 8 pt gives 5 ×
    // 12.8 = 64 units.
    return static_cast<double>(Utf8Length(utf8)) * averageCharWidth();
}

// At the defaults, 8 pt × 4.0 gives a line height of 32 units.
double RecordingCanvas::lineHeight() const { return style_.fontSize * lineHeightPerPoint_; }

void RecordingCanvas::moveTo(double x, double y) {
    currentX_ = x;
    currentY_ = y;
}

void RecordingCanvas::lineTo(double x, double y) {
    // Runs from the current point to (x, y) and then moves the current point there, so that
    // chained lineTo calls record a connected polyline.
    CanvasOp op;
    op.kind = CanvasOp::Kind::Line;
    op.x1 = currentX_;
    op.y1 = currentY_;
    op.x2 = x;
    op.y2 = y;
    op.color = style_.foreColor;
    currentX_ = x;
    currentY_ = y;
    add(std::move(op));
}

void RecordingCanvas::rectangle(double x1, double y1, double x2, double y2, Rgb color) {
    // Rectangles keep the colour passed in rather than the fore colour, and they leave the current
    // point at the second corner.
    add(CanvasOp{CanvasOp::Kind::Rectangle, x1, y1, x2, y2, color, {}, {}, {}});
    currentX_ = x2;
    currentY_ = y2;
}

void RecordingCanvas::fillRectangle(double x1, double y1, double x2, double y2, Rgb color) {
    add(CanvasOp{CanvasOp::Kind::FilledRectangle, x1, y1, x2, y2, color, {}, {}, {}});
    currentX_ = x2;
    currentY_ = y2;
}

void RecordingCanvas::circle(double x, double y, double radius) {
    // The radius travels in x2, and the centre becomes the current point.
    add(CanvasOp{CanvasOp::Kind::Circle, x, y, radius, 0, style_.foreColor, {}, {}, {}});
    currentX_ = x;
    currentY_ = y;
}

void RecordingCanvas::text(double x, double y, const std::string& utf8) {
    // Text does not move the current point.
    add(CanvasOp{CanvasOp::Kind::Text, x, y, 0, 0, style_.foreColor, utf8, {}, {}});
}

void RecordingCanvas::add(CanvasOp op) {
    // Stamping at the time of the call keeps later setter calls from changing figures already
    // recorded.
    op.scale = scale_;
    op.style = style_;
    ops_.push_back(std::move(op));
    if (onChange) onChange();
}

// Returns copies, so the caller can keep them past the next clear.
std::vector<CanvasOp> RecordingCanvas::ops(CanvasOp::Kind kind) const {
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : ops_)
        if (op.kind == kind) out.push_back(op);
    return out;
}

bool RecordingCanvas::hasText(const std::string& utf8) const {
    for (const CanvasOp& op : ops_)
        if (op.kind == CanvasOp::Kind::Text && op.text == utf8) return true;
    return false;
}

void RecordingCanvas::replay(Canvas& target) const {
    // The back colour and the starting scale are set before the target's clear, as clear happened
    // under them when recording.
    target.setBackColor(backColor_);
    CanvasScale scale = clearedScale_;
    target.setScale(scale.left, scale.top, scale.right, scale.bottom);
    target.clear();
    for (const CanvasOp& op : ops_) {
        // The scale is sent again only when it changes between ops, while all style setters are
        // sent for every op.
        if (!(op.scale == scale)) {
            scale = op.scale;
            target.setScale(scale.left, scale.top, scale.right, scale.bottom);
        }
        target.setForeColor(op.style.foreColor);
        target.setPenWidth(op.style.penWidth);
        target.setLineStyle(op.style.lineStyle);
        target.setDashPattern(op.style.dash, op.style.gap);
        target.setDrawMode(op.style.drawMode);
        target.setFont(op.style.fontSize, op.style.bold);
        target.setFontFamily(op.style.fontFamily);
        switch (op.kind) {
            case CanvasOp::Kind::Line: target.line(op.x1, op.y1, op.x2, op.y2); break;
            case CanvasOp::Kind::Rectangle:
                target.rectangle(op.x1, op.y1, op.x2, op.y2, op.color);
                break;
            case CanvasOp::Kind::FilledRectangle:
                target.fillRectangle(op.x1, op.y1, op.x2, op.y2, op.color);
                break;
            // x2 holds the radius.
            case CanvasOp::Kind::Circle: target.circle(op.x1, op.y1, op.x2); break;
            case CanvasOp::Kind::Text: target.text(op.x1, op.y1, op.text); break;
        }
    }
    // Leaves the target in the recorder's current scale rather than the last op's scale.
    if (!(scale == scale_)) target.setScale(scale_.left, scale_.top, scale_.right, scale_.bottom);
}

}  // namespace rakso8
