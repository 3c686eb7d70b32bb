#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rakso8 {

/// A colour as red, green and blue 0..255.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

/// Characters of a UTF-8 text (continuation bytes do not count).
inline std::size_t Utf8Length(const std::string& utf8) {
    std::size_t n = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

/// The classic 16-colour palette by index 0..15 (0 black, 7 light gray,
/// 8 gray, 15 white); an index outside the range gives black.
Rgb QBColor(int index);

enum class LineStyle { Solid, Dashed, Dotted };

/// Copy draws the colour; Xor combines it with what is already there, so
/// drawing the same figure twice restores the picture.
enum class DrawMode { Copy, Xor };

/// A drawing surface with a user coordinate system, as a picture box of the
/// program offers it. The four edges are set freely, so y grows upward when
/// the top edge is given the larger value. Lines, rectangle outlines and
/// text use the fore colour; every figure uses the current pen width, line
/// style and draw mode. Texts are UTF-8.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// User coordinates of the left, top, right and bottom edges.
    virtual void setScale(double left, double top, double right, double bottom) = 0;
    /// Fills the surface with the back colour and forgets what was drawn.
    virtual void clear() = 0;

    virtual void setForeColor(Rgb color) = 0;
    virtual void setBackColor(Rgb color) = 0;
    /// Pen width in device pixels (1 = the thinnest line).
    virtual void setPenWidth(int pixels) = 0;
    virtual void setLineStyle(LineStyle style) = 0;
    /// Dashed and dotted lines as dashes `dash` long with `gap` between
    /// them, in user units along the line. 0 leaves the surface its own
    /// pattern, whose dots are one device pixel: invisible on a fine printer.
    virtual void setDashPattern(double dash, double gap) {
        (void)dash;
        (void)gap;
    }
    virtual void setDrawMode(DrawMode mode) = 0;
    virtual void setFont(double pointSize, bool bold) = 0;
    /// The face of the text font ("Arial"); an empty name or a surface
    /// without faces keeps its own.
    virtual void setFontFamily(const std::string& family) { (void)family; }

    // Text measures in the current font, in user units; a surface that
    // cannot measure gives 0. Pages lay out tab columns and wrap with them.
    /// Width of the font's average character, along x.
    virtual double averageCharWidth() const { return 0; }
    /// Width of `utf8` (one line), along x.
    virtual double textWidth(const std::string& utf8) const {
        (void)utf8;
        return 0;
    }
    /// Distance from one text line to the next, along y (never negative).
    virtual double lineHeight() const { return 0; }

    /// Sets the current point without drawing.
    virtual void moveTo(double x, double y) = 0;
    /// A line from the current point to (x, y), which becomes the current point.
    virtual void lineTo(double x, double y) = 0;
    /// Outline of the rectangle with corners (x1, y1) and (x2, y2) in `color`.
    virtual void rectangle(double x1, double y1, double x2, double y2, Rgb color) = 0;
    /// The rectangle filled (and outlined) in `color`.
    virtual void fillRectangle(double x1, double y1, double x2, double y2, Rgb color) = 0;
    /// A circle round (x, y) whose radius is measured along the x axis.
    virtual void circle(double x, double y, double radius) = 0;
    /// Text whose top-left corner is at (x, y); "\n" starts a new line below.
    virtual void text(double x, double y, const std::string& utf8) = 0;

    /// A line from (x1, y1) to (x2, y2); (x2, y2) becomes the current point.
    void line(double x1, double y1, double x2, double y2) {
        moveTo(x1, y1);
        lineTo(x2, y2);
    }
};

}  // namespace rakso8
