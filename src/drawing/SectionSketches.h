#pragma once

#include "drawing/Canvas.h"

namespace rakso8 {

/// The section sketches of the design window, one per picture (Picture1 …
/// Picture10): 1 sawn timber, 2 glulam, 3 Kerto-S, 4 round logs, 5 rolled I
/// and H sections, 6 channel, 7 rectangular tube, 8 square tube, 9 round
/// tube, 10 angle.
inline constexpr int kSectionSketchCount = 10;

/// The picture of a section family code 0..21 (the sketch column of the
/// family table); 0 for an unknown code.
int SectionSketchOf(int familyCode);

/// Draws sketch `picture` (1..10) into a picture 41 × 80 units (615 × 1200
/// twips, one unit a pixel) with y growing downwards: the outline in black on
/// a white ground, the width b and height h marked. Nothing for another number.
void DrawSectionSketch(Canvas& canvas, int picture);

}  // namespace rakso8
