// The QPainter canvas on an image, its pixels read back.
#include "render/QPainterCanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <vector>

namespace rakso8 {
namespace {

/// The lengths of the alternating dark and light runs along a row or a
/// column of `image`, starting with the first dark pixel.
std::vector<int> Runs(const QImage& image, bool alongRow, int at) {
    const int n = alongRow ? image.width() : image.height();
    std::vector<int> runs;
    bool dark = true;
    int length = 0;
    bool started = false;
    for (int i = 0; i < n; ++i) {
        const QRgb px = alongRow ? image.pixel(i, at) : image.pixel(at, i);
        const bool isDark = qGray(px) < 128;
        if (!started) {
            if (!isDark) continue;
            started = true;
        }
        if (isDark == dark) {
            ++length;
        } else {
            runs.push_back(length);
            dark = isDark;
            length = 1;
        }
    }
    return runs;  // the last run may be cut off by the edge: left out
}

// A dotted line of a dash pattern keeps its dashes and gaps in user units
// along the line, whatever the scale of each axis: 2 px per unit across,
// 1 px per unit down.
TEST(QPainterCanvasTest, DottedLineTakesItsDashPatternInUserUnits) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QPainterCanvas c(painter, QRectF(0, 0, 200, 100));
        c.setScale(0, 0, 100, 100);
        c.setLineStyle(LineStyle::Dotted);
        c.setDashPattern(3, 5);
        c.line(0, 10, 45, 10);  // clear of the column read below
        c.line(50, 20, 50, 100);
    }
    const std::vector<int> across = Runs(image, true, 10);
    ASSERT_GE(across.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(across[i], i % 2 == 0 ? 6 : 10) << i;
    const std::vector<int> down = Runs(image, false, 100);
    ASSERT_GE(down.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(down[i], i % 2 == 0 ? 3 : 5) << i;
}

}  // namespace
}  // namespace rakso8
