/*
 * Draws one of ten small cross-section sketches in a 41 × 80 unit picture, and maps section family
 * codes to sketch numbers. DrawSectionSketch resets the canvas (scale, white ground, clear, black
 * solid pen) and then calls the sketch function found at index picture − 1 of its table. The
 * sketches share helpers for filled rectangles, closed outlines, tube walls and the b/h labels.
 */
#include "drawing/SectionSketches.h"

#include <array>

namespace rakso8 {

namespace {

constexpr double kW = 41;  // picture width
constexpr double kH = 80;  // picture height
constexpr Rgb kWood{222, 184, 135};

struct Point {
    double x, y;
};

// Returns to the first point so the polygon is closed; N must be at least 1.
template <std::size_t N>
void Outline(Canvas& c, const std::array<Point, N>& points) {
    c.moveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < N; ++i) c.lineTo(points[i].x, points[i].y);
    c.lineTo(points[0].x, points[0].y);
}

// "b" under the section and "h" beside it.
void Dimensions(Canvas& c, const char* width, const char* height) {
    c.setFont(7, false);
    // The width label sits below the section at y 69, and the height label sits at x 33, y 35.
    c.text(kW / 2 - 3, kH - 11, width);
    c.text(kW - 8, kH / 2 - 5, height);
}

void Rectangle(Canvas& c, double left, double right, Rgb fill) {
    // The fill comes first so that the black outline is drawn over its edge; the section spans y 8
    // to 66.
    c.fillRectangle(left, 8, right, kH - 14, fill);
    c.rectangle(left, 8, right, kH - 14, kBlack);
}

void Sawn(Canvas& c) {
    Rectangle(c, 12, 26, kWood);
    // One stroke every 10 units from y 16 to 56 gives six strokes, each dropping 4 units.
    for (double y = 16; y < kH - 14; y += 10) c.line(14, y, 24, y + 4);  // grain
    Dimensions(c, "b", "h");
}

void Glulam(Canvas& c) {
    Rectangle(c, 10, 28, kWood);
    // One line every 6 units from y 14 to 62 gives nine laminations.
    for (double y = 14; y < kH - 14; y += 6) c.line(10, y, 28, y);  // laminations
    Dimensions(c, "b", "h");
}

void Kerto(Canvas& c) {
    Rectangle(c, 14, 24, kWood);
    // Four lines, at x 16, 18, 20 and 22.
    for (double x = 16; x < 24; x += 2) c.line(x, 8, x, kH - 14);  // veneers on edge
    Dimensions(c, "b", "h");
}

void Logs(Canvas& c) {
    for (const double y : {22.0, 50.0}) {
        c.circle(kW / 2 - 2, y, 13);
        // Short vertical strokes at x 5.5 and 31.5, the left and right edges of a radius-13 circle
        // centred at x 18.5.
        c.line(kW / 2 - 15, y - 5, kW / 2 - 15, y + 5);  // milled flats
        c.line(kW / 2 + 11, y - 5, kW / 2 + 11, y + 5);
    }
    c.setFont(7, false);
    c.text(kW / 2 - 4, kH - 11, "D");
}

void IBeam(Canvas& c) {
    // Flanges 5 units thick at y 8–13 and 61–66, joined by a web from x 17 to 21.
    Outline(c, std::array<Point, 12>{{{6, 8}, {32, 8}, {32, 13}, {21, 13}, {21, kH - 19}, {32, kH - 19},
                                      {32, kH - 14}, {6, kH - 14}, {6, kH - 19}, {17, kH - 19}, {17, 13}, {6, 13}}});
    Dimensions(c, "b", "h");
}

void Channel(Canvas& c) {
    Outline(c, std::array<Point, 8>{{{10, 8}, {30, 8}, {30, 13}, {15, 13}, {15, kH - 19}, {30, kH - 19},
                                     {30, kH - 14}, {10, kH - 14}}});
    Dimensions(c, "b", "h");
}

void Tube(Canvas& c, double left, double right, double top, double bottom) {
    c.rectangle(left, top, right, bottom, kBlack);
    // The inner rectangle lies 3 units inside, giving the wall thickness that "t" labels.
    c.rectangle(left + 3, top + 3, right - 3, bottom - 3, kBlack);
    c.setFont(7, false);
    c.text(left + 4, top + 4, "t");
}

void RectangularTube(Canvas& c) {
    Tube(c, 10, 30, 8, kH - 14);
    Dimensions(c, "b", "h");
}

void SquareTube(Canvas& c) {
    Tube(c, 6, 32, 22, 48);
    // A square of 26 × 26 units, so both labels read "b".
    Dimensions(c, "b", "b");
}

void RoundTube(Canvas& c) {
    c.circle(kW / 2 - 1, 36, 15);
    c.circle(kW / 2 - 1, 36, 12);
    c.setFont(7, false);
    c.text(kW / 2 - 4, kH - 11, "D,t");
}

void Angle(Canvas& c) {
    Outline(c, std::array<Point, 6>{{{8, 8}, {13, 8}, {13, kH - 19}, {32, kH - 19}, {32, kH - 14}, {8, kH - 14}}});
    Dimensions(c, "b", "h");
}

}  // namespace

int SectionSketchOf(int code) {
    // Sawn 0..3, glulam 4..6, Kerto-S 7, logs 8, rolled I/H 9..13, UNP 14,
    // RNPU 15, RSPU 16, RPPU 17, SPU 18, PPU 19, angles 20..21.
    static constexpr std::array<int, 22> kPictures{1, 1, 1, 1, 2, 2, 2, 3, 4, 5, 5,
                                                   5, 5, 5, 6, 8, 7, 9, 7, 9, 10, 10};
    // Codes outside 0..21 give 0. Code 15, for example, gives kPictures[15] = 8, the square tube.
    if (code < 0 || code >= static_cast<int>(kPictures.size())) return 0;
    return kPictures[static_cast<std::size_t>(code)];
}

void DrawSectionSketch(Canvas& c, int picture) {
    using Sketch = void (*)(Canvas&);
    static constexpr std::array<Sketch, kSectionSketchCount> kSketches{
        Sawn, Glulam, Kerto, Logs, IBeam, Channel, RectangularTube, SquareTube, RoundTube, Angle};
    // Checked before indexing by picture − 1, so 0 or 11 draws nothing and leaves the canvas
    // untouched.
    if (picture < 1 || picture > kSectionSketchCount) return;
    // Every state is set here so that a sketch looks the same whatever was drawn on the canvas
    // before.
    c.setScale(0, 0, kW, kH);
    c.setBackColor(kWhite);
    c.clear();
    c.setForeColor(kBlack);
    c.setPenWidth(1);
    c.setLineStyle(LineStyle::Solid);
    c.setDrawMode(DrawMode::Copy);
    // The I/H, channel and angle sketches use the fore colour Rgb{0, 0, 128} in place of black.
    if (picture == 5 || picture == 6 || picture == 10) c.setForeColor(Rgb{0, 0, 128});
    kSketches[static_cast<std::size_t>(picture - 1)](c);
}

}  // namespace rakso8
