#pragma once

#include "model/BeamModel.h"

namespace rakso8 {

/// What deriving the geometry found that the user should be told.
struct SpanGeometryNotes {
    bool shortSpan = false;  // a span of 1..200 mm: probably typed in metres
};

/// Derives the supports from the member lengths as the spans window's
/// Valmis does: lengths and cantilevers are whole millimetres (magnitudes),
/// empty spans are removed so that the later spans move left together with
/// their stiffness, a stiffness of 0 becomes 1, supportPositions[1] is the
/// left cantilever and supportPositions[k+1] = supportPositions[k] + L_k,
/// totalLength = left cantilever + spans + right cantilever,
/// supportCount = spanCount + 1, memberLengths[9] and [10] the cantilevers.
SpanGeometryNotes ApplySpanGeometry(BeamModel& model);

/// A new beam geometry: no members or supports, every stiffness 1 and both
/// ends pinned. The loads stay, as do the load width, the factors, the load
/// categories and the identification texts: the engineer typed them and
/// starting the geometry anew is no reason to lose them.
void ClearGeometry(BeamModel& model);

}  // namespace rakso8
