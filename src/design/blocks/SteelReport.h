#pragma once

#include "design/DesignState.h"
#include "model/BeamModel.h"
#include "model/CalculationResults.h"
#include "model/ReportOptions.h"

#include <string>

namespace rakso8 {

/// The checks of a steel design run: runs the design dispatcher (not under
/// "SALL", where both indicators go off) and sets the two indicators. When
/// the run refused the request (design.steelRefusal), leaves the indicators
/// as they were.
void RunSteelChecks(const BeamModel& model, const CalculationResults& results, DesignState& design);

/// The report block of the last steel run (RunSteelChecks), in the language
/// of `options`, including the refusal block under "SALL"; ends with its
/// closing separator (62 dashes; tubes twelve stars). Empty when the run
/// refused the request.
std::string SteelReportBlock(const BeamModel& model, const CalculationResults& results,
                             const DesignState& design, const ReportOptions& options);

/// The extra-information text of the last steel design: section values and
/// the notes on availability and on lateral-torsional buckling (rolled
/// sections, angles and tubes alike); empty under "SALL". Lines end with CR LF.
std::string BuildSteelExtraInformation(const BeamModel& model, const DesignState& design,
                                       const ReportOptions& options);

/// The strength indicator of a steel design: the bending and shear
/// capacities carry Md and Vd and the combined bending-and-shear check
/// passed at every station.
/// The limit of the combined bending and shear ratio Md/Mu + V/Vu of the
/// last steel run: 1.38 for tubes whose flange or web is in class 3 or 4,
/// else 1.
double SteelInteractionLimit(const DesignState& design);

bool SteelStrengthOk(const CalculationResults& results, const DesignState& design);

/// The limit-state notice: "Huom! Rajatilamitoitus!  Muista kuormien
/// varmuuskertoimet!!" (English "Attention! Ultimate limit design!  Remember
/// the load factors!!") when the permanent-load or the imposed-load factor is
/// below 1.5, else an empty text.
std::string Terasvaroitus(const BeamModel& model, const ReportOptions& options);

}  // namespace rakso8
