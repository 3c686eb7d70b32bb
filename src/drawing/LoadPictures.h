#pragma once

#include "drawing/BeamScheme.h"
#include "drawing/Canvas.h"
#include "model/BeamModel.h"
#include "model/LoadTable.h"

namespace rakso8 {

/// The colours of the distributed-load picture.
inline constexpr Rgb kLoadPictureBack{192, 255, 255};
inline constexpr Rgb kPermanentLoadColour{122, 199, 112};
inline constexpr Rgb kQk1LoadColour{255, 255, 175};
inline constexpr Rgb kQk2LoadColour{84, 154, 253};

/// The row that the distributed-load picture ends with: the first row at
/// the beam's end, else `pointCount`.
int LastDrawnDistributedRow(const BeamModel& model);

/// The distributed-load picture of a settled table: scaled x from −L/50 to
/// 1.02·L and y from 2·LoadScaleOf down to 0, the three loads stacked and
/// hatched (gk green, qk1 yellow, qk2 blue) with their outlines, the value
/// labels of each row and the point loads as gray arrows.
void DrawDistributedLoads(Canvas& picture, const BeamModel& model, char decimalSeparator = '.');

/// The point-load picture: scaled x from −L/50 to 1.02·L and y from 1000
/// down to 0, one arrow of one size per load and its Gk, Qk1 and Qk2 with
/// the fixed share of Qk2 above it (odd rows lifted).
void DrawPointLoads(Canvas& picture, const BeamModel& model, char decimalSeparator = '.');

/// The beam strip of the load windows: scaled x from −L/50 to 1.02·L and y
/// from p to −p, cleared; the beam a black bar from (x0, 750) to (L, 750 + p/4),
/// pinned supports black triangles L/60 wide either side below it, clamped
/// ends gray outlines, a lone support a column.
void DrawBeamStrip(Canvas& picture, double x0, double length, double scale, int supportCount,
                   const SupportArray& supportPositions, EndFixity fixity);

/// The dimension line under the strip with the lengths of the cantilevers and spans.
void DrawStripDimensions(Canvas& picture, const BeamModel& model, char decimalSeparator = '.');

/// The short note on the units of the loads.
void DrawInfoBox(Canvas& picture);

/// A mouse position on a load picture as an entry x: held to the beam
/// (`beamStart`…`totalLength`) and, inside it, rounded down to a multiple of
/// 50 mm, or of `fineStep` on a beam shorter than 500 mm.
double SnappedLoadPosition(const BeamModel& model, double x, double fineStep);

/// The distance of x from the support to its left (from 0 left of the first
/// support), as the load windows show it under the mouse.
double DistanceFromSupportOnLeft(const BeamModel& model, double x);

}  // namespace rakso8
