#pragma once

#include "drawing/Canvas.h"
#include "model/BeamModel.h"
#include "model/CalculationResults.h"

#include <string>

namespace rakso8 {

/// The scales a moment diagram was drawn in, which the cross-hair read-out
/// of the diagrams window keeps: moments plot at y = −M / `plotUnit`, so the
/// largest moment lies 20 units from the axis; `gridStep` is the spacing of
/// the value grid in plot units, halved from a decade step when `gridHalved`.
struct MomentDiagramScale {
    double plotUnit = 1;  // N·mm per plot unit
    double gridStep = 0;  // plot units
    bool gridHalved = false;
};

/// The scales of a shear diagram: shears plot at y = V × `plotFactor`
/// (positive above the axis); `gridStep` in plot units.
struct ShearDiagramScale {
    double plotFactor = 1;
    double gridStep = 0;  // plot units
    bool gridHalved = false;
};

/// The colours of the duration-class curves and of the hatched envelope.
inline constexpr Rgb kLongTermColour{255, 120, 83};
inline constexpr Rgb kMediumTermColour{50, 64, 255};
inline constexpr Rgb kShortTermColour{50, 64, 255};
inline constexpr Rgb kPermanentColour{58, 145, 125};
inline constexpr Rgb kHatchColour{255, 255, 175};

/// The bending-moment envelope of the last run: picture scaled x from −L/20
/// to 1.05·L and y from +27 to −27 (20 units for the largest moment), the
/// hatched area between the axis and the envelope, the value grid with kNm
/// labels every second line, the axis, the title, the supports and the
/// curves (for the Eurocode also the long-, medium- and short-term classes
/// where a load of that class is given, and the permanent class). Numbers
/// are written with `decimalSeparator`. A hatch line closer than
/// `hatchSpacing` (mm along the beam) to the last one drawn is left out: a
/// screen passes the width of one pixel, so that each pixel column is
/// hatched once instead of up to dozens of times. Reads only; returns the
/// scales.
MomentDiagramScale PlotMomentDiagram(Canvas& picture, const BeamModel& model, const CalculationResults& results,
                                     char decimalSeparator = '.', double hatchSpacing = 0);

/// The shear-force envelope, the twin of the moment diagram with positive
/// shear above the axis and kN labels.
ShearDiagramScale PlotShearDiagram(Canvas& picture, const BeamModel& model, const CalculationResults& results,
                                   char decimalSeparator = '.', double hatchSpacing = 0);

/// The supports on a diagram's axis: a clamped first or last support as a
/// gray box h high either side of the axis and w wide on its outer side,
/// every other support a triangle with its apex on the axis and its base
/// from x − w to x + w at y = −h.
void DrawSupports(Canvas& picture, const BeamModel& model, double h, double w);

/// What the cross-hair of the diagrams reads at x (mm): the distance from
/// the support to the left (negative left of the first support of a beam
/// with a left cantilever), and the envelopes interpolated between the
/// stations round x (N·mm, N). At a jump of the shear the larger of the
/// two sides is read.
struct DiagramReading {
    double distance = 0;
    double momentMax = 0;
    double momentMin = 0;
    double shearMax = 0;
    double shearMin = 0;
};
DiagramReading ReadDiagrams(const BeamModel& model, const CalculationResults& results, double x);

/// The combination behind the read-out at x (mm) over the moment diagram
/// (`moments`) or the shear diagram, in one line: at the station nearest
/// to x, the side whose value is the larger in magnitude, the maximum on a
/// tie, as "Mx max: 6.10b: 1.15·Gk + 1.5·Qk1; Qk1: kentät 1, 3; keskipitkä".
/// "" when there are no stations.
std::string ReadoutGoverningLine(const BeamModel& model, const CalculationResults& results, double x,
                                 bool moments, char decimalSeparator = '.');

/// What a result value is: a moment (N·mm, shown in kNm) or a force (N,
/// shown in kN).
enum class Quantity { Moment, Force };

/// A value of the result lists: from 1 kNm or 1 kN (a moment of at least
/// 1000 N·mm, a force of at least 1 N) rounded half up to 3 decimals in the
/// format ".000"; a smaller value that is not 0 as "0.00E+00"; 0 as "0.000".
std::string ResultValueText(double value, Quantity quantity, char decimalSeparator = '.');

/// A line of a station list: the position in metres to 2 decimals, three
/// blanks and the value as ResultValueText writes it.
std::string StationValueLine(double x, double value, Quantity quantity, char decimalSeparator = '.');

/// A value of the cross-hair read-out, in kNm or kN: "###.00" for moments
/// and "###.##" for forces when 0.01 < |value| < 1000, else "0.00E+00".
std::string ReadoutText(double value, Quantity quantity, char decimalSeparator = '.');

}  // namespace rakso8
