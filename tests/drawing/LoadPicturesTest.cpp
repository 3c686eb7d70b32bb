#include "drawing/LoadPictures.h"
#include "drawing/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace rakso8 {
namespace {

/// Two spans of 3000 mm and a left cantilever of 1000 mm: L = 7000.
BeamModel TwoSpans() {
    BeamModel model;
    model.totalLength = 7000;
    model.leftCantilever = 1000;
    model.supportCount = 3;
    model.supportPositions[1] = 1000;
    model.supportPositions[2] = 4000;
    model.supportPositions[3] = 7000;
    return model;
}

TEST(SettleDistributedRows, PushesAThirdRowAtOnePositionAndCutsAtTheEnd) {
    BeamModel model = TwoSpans();
    model.pointCount = 5;
    model.distributedLoads[1] = {0, 1, 2, 0};
    model.distributedLoads[2] = {3000, 1, 2, 0};
    model.distributedLoads[3] = {3000, 2, 3, 1};  // a jump: two rows at one x are fine
    model.distributedLoads[4] = {3000, 2, 3, 1};  // a third is pushed right by L/100
    model.distributedLoads[5] = {9000, 2, 3, 1};  // beyond the end
    EXPECT_TRUE(SettleDistributedRows(model));
    EXPECT_NEAR(model.distributedLoads[3].x, 3000, 1e-9);
    EXPECT_NEAR(model.distributedLoads[4].x, 3070, 1e-9);
    EXPECT_NEAR(model.distributedLoads[5].x, 7000, 1e-9);
    // |gk| + |qk1 + qk2| of the rows on the beam: 2 + 4 (row 5 lay beyond the end).
    EXPECT_NEAR(LoadScaleOf(model), 6, 1e-12);
}

TEST(SettleDistributedRows, RaisesADecreasingXAndLeavesRowsAfterTheEnd) {
    BeamModel model = TwoSpans();
    model.pointCount = 4;
    model.distributedLoads[1] = {0, 1, 0, 0};
    model.distributedLoads[2] = {2000, 1, 0, 0};
    model.distributedLoads[3] = {1500, 1, 0, 0};
    model.distributedLoads[4] = {100, 5, 0, 0};
    model.distributedLoads[3].x = 7000;
    model.distributedLoads[2].x = 8000;  // cut to the end: rows after it stay as they are
    EXPECT_FALSE(SettleDistributedRows(model));
    EXPECT_NEAR(model.distributedLoads[2].x, 7000, 1e-9);
    EXPECT_NEAR(model.distributedLoads[4].x, 100, 1e-9);
    EXPECT_EQ(LastDrawnDistributedRow(model), 2);

    BeamModel empty = TwoSpans();
    EXPECT_NEAR(LoadScaleOf(empty), 1e-6, 1e-18);
}

TEST(DrawDistributedLoads, UniformLoadStackedLabelledAndClosedAtTheEnd) {
    BeamModel model = TwoSpans();
    model.pointCount = 2;
    model.distributedLoads[1] = {0, 1, 2, 0.5};
    model.distributedLoads[2] = {7000, 1, 2, 0.5};
    model.pointLoadCount = 1;
    model.pointLoads[1] = {2000, 5, 0, 0};
    SettleDistributedRows(model);
    RecordingCanvas c;
    DrawDistributedLoads(c, model, ',');

    EXPECT_NEAR(c.scale().top, 2 * 3.5, 1e-12);
    EXPECT_NEAR(c.scale().left, -140, 1e-9);
    EXPECT_EQ(c.backColor(), kLoadPictureBack);
    int green = 0, yellow = 0, blue = 0;
    for (const CanvasOp& op : c.ops(CanvasOp::Kind::Line)) {
        // From row 0 (zeros) to row 1 the load rises at x = 0; the rest is uniform.
        if (op.x1 == 0) continue;
        if (op.style.foreColor == kPermanentLoadColour) {
            ++green;
            EXPECT_NEAR(op.y2, 1, 1e-9);
        }
        if (op.style.foreColor == kQk1LoadColour) {
            ++yellow;
            EXPECT_NEAR(op.y2, 3, 1e-9);
        }
        if (op.style.foreColor == kQk2LoadColour) {
            ++blue;
            EXPECT_NEAR(op.y2, 3.5, 1e-9);
        }
    }
    EXPECT_EQ(green, 600);
    EXPECT_EQ(yellow, 600);
    EXPECT_EQ(blue, 600);
    // The closing vertical at the end up to gk + q.
    const auto lines = c.ops(CanvasOp::Kind::Line);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const CanvasOp& op) {
        return op.x1 == 7000 && op.x2 == 7000 && op.y1 == 0 && std::abs(op.y2 - 3.5) < 1e-9 &&
               op.style.foreColor == kBlack;
    }));
    EXPECT_TRUE(c.hasText("0,5"));
    EXPECT_TRUE(c.hasText("2"));
    // The point load as a gray arrow from 1.5·M down to the axis.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const CanvasOp& op) {
        return op.x1 == 2000 && std::abs(op.y1 - 5.25) < 1e-9 && op.style.foreColor == QBColor(8);
    }));
}

TEST(DrawPointLoads, OneArrowPerLoadAndItsComponents) {
    BeamModel model = TwoSpans();
    model.pointLoadCount = 2;
    model.pointLoads[1] = {1000, 5, 2.5, 0};
    model.pointLoads[2] = {6900, 1, 0, 4};
    model.qk2FixedPercent = 80;
    RecordingCanvas c;
    DrawPointLoads(c, model, '.');
    EXPECT_EQ(c.ops(CanvasOp::Kind::Line).size(), 6u);
    EXPECT_TRUE(c.hasText(" 5 "));
    EXPECT_TRUE(c.hasText(" 2.5 "));
    EXPECT_TRUE(c.hasText(" 4  80 "));
    // A load beyond 0.9·L is labelled at 0.9·L; odd rows are lifted by 400.
    for (const CanvasOp& t : c.ops(CanvasOp::Kind::Text)) {
        if (t.text == " 4  80 ") {
            EXPECT_NEAR(t.x1, 6300, 1e-9);
            EXPECT_NEAR(t.y1, 730 / 1.28, 1e-9);
        }
        if (t.text == " 5 ") {
            EXPECT_NEAR(t.y1, 400 + 730 / 2.3, 1e-9);
        }
    }
}

TEST(DrawBeamStrip, BeamAtBaseTrianglesAndDimensions) {
    BeamModel model = TwoSpans();
    RecordingCanvas c;
    DrawBeamStrip(c, 0, model.totalLength, 1000, model.supportCount, model.supportPositions, {});
    const auto bars = c.ops(CanvasOp::Kind::FilledRectangle);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_NEAR(bars[0].y1, 750, 1e-9);
    EXPECT_NEAR(bars[0].y2, 1000, 1e-9);
    EXPECT_EQ(c.ops(CanvasOp::Kind::Line).size(), 9u);

    DrawStripDimensions(c, model);
    EXPECT_TRUE(c.hasText("1000"));
    EXPECT_TRUE(c.hasText("3000"));
    DrawBeamStrip(c, 0, model.totalLength, 1000, model.supportCount, model.supportPositions, {false, true});
    EXPECT_EQ(c.ops(CanvasOp::Kind::Rectangle).size(), 1u);
}

TEST(LoadEntryPosition, SnapsTo50OrTheFineStepWithinTheBeam) {
    BeamModel model = TwoSpans();
    EXPECT_NEAR(SnappedLoadPosition(model, 1234, 0.5), 1200, 1e-9);
    EXPECT_NEAR(SnappedLoadPosition(model, -30, 0.5), 0, 1e-9);
    EXPECT_NEAR(SnappedLoadPosition(model, 7100, 0.5), 7000, 1e-9);
    model.totalLength = 7025;  // the end itself is not rounded down
    EXPECT_NEAR(SnappedLoadPosition(model, 7100, 0.5), 7025, 1e-9);
    EXPECT_NEAR(SnappedLoadPosition(model, 7020, 0.5), 7000, 1e-9);
    model.totalLength = 400;
    EXPECT_NEAR(SnappedLoadPosition(model, 123.7, 0.5), 123.5, 1e-9);
    EXPECT_NEAR(SnappedLoadPosition(model, 123.77, 0.1), 123.7, 1e-9);
}

TEST(LoadEntryPosition, DistanceFromTheSupportOnTheLeft) {
    const BeamModel model = TwoSpans();
    EXPECT_NEAR(DistanceFromSupportOnLeft(model, 500), 500, 1e-9);
    EXPECT_NEAR(DistanceFromSupportOnLeft(model, 1500), 500, 1e-9);
    EXPECT_NEAR(DistanceFromSupportOnLeft(model, 4100), 100, 1e-9);
    EXPECT_NEAR(DistanceFromSupportOnLeft(model, 7000), 0, 1e-9);
}

}  // namespace
}  // namespace rakso8
