#pragma once

#include "design/timber/TimberRecords.h"
#include "design/DesignState.h"
#include "model/BeamModel.h"
#include "model/CalculationResults.h"
#include "model/ReportOptions.h"

#include <string>

namespace rakso8 {

/// Fundamental frequency of a floor span, whole Hz (EN 1995-1-1 7.3.3):
/// f1 = ⌊3.14/(2·L²)·√((EI/μ)/s)⌋ with L and s in m, EI in N·m², μ in kg/m².
/// Cut to whole Hz as a double, so that an overflow stays infinite or NaN
/// for the design's finite check instead of becoming an arbitrary integer.
double FloorFrequency(double spanLengthMm, double EI_Nm2, double massKgPerM2, double loadWidthMm);

/// The floor vibration check of a Eurocode timber design: per span the mass
/// of the quasi-permanent load (G + ψ2,1·Q1 + ψ2,2·Q2 on the stations inside
/// the span, 10⁵·m/(s·L) kg/m²), the frequency f1 (with the stiffness of a
/// glued T-section when the floor board is glued, s ≤ 600 and b ≤ 100) and
/// the 1 kN deflections of three decks, w = r·w_1kN with rA = 0.5·min(√(s/0.6), 0.5),
/// rB = 0.1 + L/30, rC = min(s/0.6, 0.3); per overhang the same with the mass
/// beyond its support. A span without mass stops the check (`noMass`).
/// A glued deck with b > 100 mm gets no T-section stiffness: the values are
/// those of the joist alone.
void FloorVibrationCheck(const BeamModel& model, const CalculationResults& results, DesignState& design);

/// Appends the vibration lines of the design report (varahtelymerkkijono).
void AppendVibrationReport(const BeamModel& model, const DesignState& design, const ReportOptions& options,
                           std::string& text);

}  // namespace rakso8
