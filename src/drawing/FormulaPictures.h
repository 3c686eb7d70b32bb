#pragma once

#include "drawing/Canvas.h"

namespace rakso8 {

/// The picture of the timber lateral-buckling formulas (EN 1995-1-1 6.3.3):
/// σm,crit, λrel,m and the three ranges of kcrit, with a sketch of the beam
/// and its effective length. Drawn into 0..100 × 0..80 units, y downwards.
void DrawKcritFormulas(Canvas& canvas);

/// The picture of the steel lateral-torsional buckling formulas (EN 1993-1-1
/// 6.3.2): Mcr of the general case, λLT, ΦLT, χLT and Mb,Rd. Drawn into
/// 0..100 × 0..80 units, y downwards.
void DrawBucklingResistanceFormulas(Canvas& canvas);

/// The pictures beside the calculators: the formulas they evaluate in small
/// type and a sketch of the beam with its buckling length, y downwards; the
/// timber one in 0..100 × 0..60 units, the steel strip in 0..100 × 0..30.
void DrawKcritIllustration(Canvas& canvas);
void DrawBucklingIllustration(Canvas& canvas);

}  // namespace rakso8
