#include "drawing/FormulaPictures.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/SectionSketches.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rakso8 {
namespace {

// The sketch column of the family table: codes 0..21.
TEST(SectionSketches, FamiliesShowTheirSketch) {
    const struct {
        int code;
        int picture;
    } cases[] = {{0, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {8, 4},  {9, 5},   {13, 5},  {14, 6},
                 {15, 8}, {16, 7}, {17, 9}, {18, 7}, {19, 9}, {20, 10}, {21, 10}, {22, 0}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(SectionSketchOf(c.code), c.picture) << c.code;
}

bool Inside(const CanvasOp& op) {
    const auto in = [](double x, double y) { return x >= 0 && x <= 41 && y >= 0 && y <= 80; };
    if (op.kind == CanvasOp::Kind::Circle) return in(op.x1 - op.x2, op.y1 - op.x2) && in(op.x1 + op.x2, op.y1 + op.x2);
    if (op.kind == CanvasOp::Kind::Text) return in(op.x1, op.y1);
    return in(op.x1, op.y1) && in(op.x2, op.y2);
}

TEST(SectionSketches, EverySketchDrawsItsShapeInsideThePicture) {
    for (int picture = 1; picture <= kSectionSketchCount; ++picture) {
        RecordingCanvas canvas;
        DrawSectionSketch(canvas, picture);
        ASSERT_FALSE(canvas.empty()) << picture;
        for (const CanvasOp& op : canvas.ops()) EXPECT_TRUE(Inside(op)) << "sketch " << picture;
        EXPECT_EQ(canvas.ops().front().scale, (CanvasScale{0, 0, 41, 80})) << picture;
    }
}

TEST(SectionSketches, ShapesDifferByFamily) {
    const auto count = [](int picture, CanvasOp::Kind kind) {
        RecordingCanvas canvas;
        DrawSectionSketch(canvas, picture);
        return canvas.ops(kind).size();
    };
    EXPECT_EQ(count(5, CanvasOp::Kind::Line), 12u);  // an I section's twelve edges
    EXPECT_EQ(count(6, CanvasOp::Kind::Line), 8u);   // a channel
    EXPECT_EQ(count(10, CanvasOp::Kind::Line), 6u);  // an angle
    EXPECT_EQ(count(9, CanvasOp::Kind::Circle), 2u);  // a round tube: outer and inner wall
    EXPECT_EQ(count(7, CanvasOp::Kind::Rectangle), 2u);
    RecordingCanvas none;
    DrawSectionSketch(none, 11);
    EXPECT_TRUE(none.empty());
}

TEST(FormulaPictures, TimberPictureStatesTheKcritFormulas) {
    RecordingCanvas canvas;
    DrawKcritFormulas(canvas);
    EXPECT_TRUE(canvas.hasText("σm,crit = c · b² · E0,05 / (h · lef)"));
    EXPECT_TRUE(canvas.hasText("kcrit = 1.56 − 0.75 · λrel,m"));
    EXPECT_TRUE(canvas.hasText("kun 0.75 < λrel,m ≤ 1.4"));
    EXPECT_TRUE(canvas.hasText("kcrit = 1 / λrel,m²"));
    EXPECT_TRUE(canvas.hasText("kun λrel,m > 1.4"));
}

TEST(FormulaPictures, SteelPictureStatesMcrAndMbRd) {
    RecordingCanvas canvas;
    DrawBucklingResistanceFormulas(canvas);
    EXPECT_TRUE(canvas.hasText("λLT = √( Wpl · fy / Mcr )"));
    EXPECT_TRUE(canvas.hasText("Mb,Rd = χLT · Wpl · fy / γM1"));
    EXPECT_TRUE(canvas.hasText("αLT = 0.34 (h/b ≤ 2),  0.49 (h/b > 2)"));
}

}  // namespace
}  // namespace rakso8

namespace rakso8 {
namespace {

TEST(FormulaPictures, CalculatorPicturesShowTheirFormulaAndBeam) {
    RecordingCanvas timber, steel;
    DrawKcritIllustration(timber);
    DrawBucklingIllustration(steel);
    EXPECT_TRUE(timber.hasText("lef = kerroin · L + 2·h"));
    EXPECT_TRUE(timber.hasText("lef"));
    EXPECT_TRUE(steel.hasText("Lcr"));
    EXPECT_TRUE(steel.hasText("Mb,Rd = χLT · Wpl · fy / γM1,  zg = h/2"));
    // The beam: a thick line between two supports.
    EXPECT_FALSE(steel.ops(CanvasOp::Kind::Line).empty());
    EXPECT_EQ(steel.ops().front().scale, (CanvasScale{0, 0, 100, 30}));
}

}  // namespace
}  // namespace rakso8
