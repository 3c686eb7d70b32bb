#include "model/Geometry.h"

#include <gtest/gtest.h>

namespace rakso8 {
namespace {

TEST(GeometryTest, EmptySpansAreRemovedAndLaterSpansMoveLeftWithTheirStiffness) {
    BeamModel m;
    m.memberLengths[2] = 4000;
    m.memberStiffness[2] = 2;
    m.memberLengths[5] = 3000;
    m.memberStiffness[5] = 0;  // read as 1
    m.leftCantilever = 1200;
    m.rightCantilever = 800;
    const SpanGeometryNotes notes = ApplySpanGeometry(m);
    EXPECT_FALSE(notes.shortSpan);
    EXPECT_EQ(m.spanCount, 2);
    EXPECT_EQ(m.supportCount, 3);
    EXPECT_DOUBLE_EQ(m.memberLengths[1], 4000);
    EXPECT_FLOAT_EQ(m.memberStiffness[1], 2.0f);
    EXPECT_DOUBLE_EQ(m.memberLengths[2], 3000);
    EXPECT_FLOAT_EQ(m.memberStiffness[2], 1.0f);
    EXPECT_DOUBLE_EQ(m.memberLengths[5], 0);
    EXPECT_DOUBLE_EQ(m.supportPositions[1], 1200);
    EXPECT_DOUBLE_EQ(m.supportPositions[2], 5200);
    EXPECT_DOUBLE_EQ(m.supportPositions[3], 8200);
    EXPECT_DOUBLE_EQ(m.totalLength, 9000);
    EXPECT_DOUBLE_EQ(m.memberLengths[kLeftCantilever], 1200);
    EXPECT_DOUBLE_EQ(m.memberLengths[kRightCantilever], 800);
}

TEST(GeometryTest, TwoCantileversOnOneSupport) {
    BeamModel m;
    m.leftCantilever = 1500;
    m.rightCantilever = 2000;
    ApplySpanGeometry(m);
    EXPECT_EQ(m.spanCount, 0);
    EXPECT_EQ(m.supportCount, 1);
    EXPECT_DOUBLE_EQ(m.supportPositions[1], 1500);
    EXPECT_DOUBLE_EQ(m.totalLength, 3500);
}

TEST(GeometryTest, FlagsSpansTypedInMetres) {
    BeamModel m;
    m.memberLengths[1] = 6;
    EXPECT_TRUE(ApplySpanGeometry(m).shortSpan);
}

TEST(GeometryTest, ClearingTheGeometryKeepsTheLoadsAndTheSettings) {
    BeamModel m;
    m.beamId = " Palkin tunnus: P1";
    m.loadWidth = 600;
    m.gammaG = 1.15;
    m.qk1Category = "A";
    m.memberLengths[1] = 5000;
    m.memberLengths[kLeftCantilever] = 1200;
    m.leftCantilever = 1200;
    m.memberStiffness[1] = 2.5f;
    ApplySpanGeometry(m);
    m.endFixed = 1;
    m.pointCount = 2;
    m.distributedLoads[2] = {6200, 1, 2, 0};
    m.pointLoadCount = 1;
    m.pointLoads[1] = {3000, 5, 10, 0};

    ClearGeometry(m);
    EXPECT_EQ(m.spanCount, 0);
    EXPECT_EQ(m.supportCount, 0);
    EXPECT_DOUBLE_EQ(m.totalLength, 0);
    EXPECT_DOUBLE_EQ(m.leftCantilever, 0);
    EXPECT_EQ(m.memberLengths, MemberArray{});
    EXPECT_EQ(m.supportPositions, SupportArray{});
    for (int i = 1; i <= kMemberCount; ++i) EXPECT_FLOAT_EQ(m.memberStiffness[static_cast<std::size_t>(i)], 1.0f) << i;
    EXPECT_EQ(m.endFixed, 0);
    // The loads are the engineer's and stay.
    EXPECT_EQ(m.pointCount, 2);
    EXPECT_DOUBLE_EQ(m.distributedLoads[2].x, 6200);
    EXPECT_DOUBLE_EQ(m.distributedLoads[2].qk1, 2);
    EXPECT_EQ(m.pointLoadCount, 1);
    EXPECT_DOUBLE_EQ(m.pointLoads[1].x, 3000);
    EXPECT_DOUBLE_EQ(m.pointLoads[1].Qk1, 10);
    EXPECT_EQ(m.beamId, " Palkin tunnus: P1");
    EXPECT_DOUBLE_EQ(m.loadWidth, 600);
    EXPECT_NEAR(m.gammaG, 1.15, 1e-12);
    EXPECT_EQ(m.qk1Category, "A");
}

}  // namespace
}  // namespace rakso8
