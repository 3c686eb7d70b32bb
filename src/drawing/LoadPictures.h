#pragma once

#include "drawing/BeamScheme.h"
#include "drawing/Canvas.h"
#include "model/BeamModel.h"

namespace rakso8 {

/// The colours of the distributed-load picture.
inline constexpr Rgb kLoadPictureBack{192, 255, 255};
inline constexpr Rgb kPermanentLoadColour{122, 199, 112};
inline constexpr Rgb kQk1LoadColour{255, 255, 175};
inline constexpr Rgb kQk2LoadColour{84, 154, 253};

/// The message of a third break point at one position.
inline constexpr const char* kBreakPointOrderMessage =
    "Kuormapinnan taitepisteet (x-koord.) jatkuvasti etenevässä järjestyksessä! \n"
    "Älä anna enempää kuin kahdet kuormien intensiteettiarvot samaan kohtaan!\n"
    "KORJAA SYÖTE!";

/// Puts the x column of the distributed-load table in order before it is
/// drawn: sets `loadScaleMax` to the largest |gk| + |qk1 + qk2| of the rows
/// on the beam (at least 10⁻⁶); then, row by row up to the first row at the
/// beam's end, raises an x below the previous one to it, pushes a third row
/// at one position right by L/100 and cuts an x beyond the end to L.
/// Returns true when a row was pushed (the window shows
/// kBreakPointOrderMessage).
bool SettleDistributedRows(BeamModel& model);

/// The row that the distributed-load picture ends with: the first row at
/// the beam's end, else `pointCount`.
int LastDrawnDistributedRow(const BeamModel& model);

/// The distributed-load picture of a settled table: scaled x from −L/50 to
/// 1.02·L and y from 2·`loadScaleMax` down to 0, the three loads stacked and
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
