#include "model/Geometry.h"

#include <cmath>

namespace rakso8 {

namespace {

float NonZeroStiffness(float k) { return k == 0.0f ? 1.0f : k; }

}  // namespace

SpanGeometryNotes ApplySpanGeometry(BeamModel& model) {
    SpanGeometryNotes notes;
    model.leftCantilever = std::floor(std::fabs(model.leftCantilever));
    model.rightCantilever = std::floor(std::fabs(model.rightCantilever));
    model.memberStiffness[kLeftCantilever] = NonZeroStiffness(model.memberStiffness[kLeftCantilever]);
    model.memberStiffness[kRightCantilever] =
        NonZeroStiffness(model.memberStiffness[kRightCantilever]);

    model.totalLength = model.leftCantilever;
    model.supportPositions = {};
    model.supportPositions[1] = model.leftCantilever;
    int n = 0;
    for (int i = 1; i <= kMaxSpans; ++i) {
        const double s = std::fabs(std::nearbyint(model.memberLengths[i]));
        const float k = NonZeroStiffness(model.memberStiffness[i]);
        model.memberLengths[i] = 0;
        model.memberStiffness[i] = 1;
        if (s <= 0) continue;
        ++n;
        model.memberLengths[n] = s;
        model.memberStiffness[n] = k;
        model.totalLength += s;
        model.supportPositions[n] = model.totalLength - s;
        model.supportPositions[n + 1] = model.totalLength;
        if (s <= 200) notes.shortSpan = true;
    }
    model.memberLengths[kLeftCantilever] = model.leftCantilever;
    model.memberLengths[kRightCantilever] = model.rightCantilever;
    model.totalLength += model.rightCantilever;
    model.spanCount = n;
    model.supportCount = n + 1;
    return notes;
}

void ClearGeometry(BeamModel& model) {
    model.memberLengths = {};
    model.memberStiffness.fill(1.0f);
    model.leftCantilever = 0;
    model.rightCantilever = 0;
    model.spanCount = 0;
    model.supportCount = 0;
    model.supportPositions = {};
    model.totalLength = 0;
    model.startFixed = 0;
    model.endFixed = 0;
}

}  // namespace rakso8
