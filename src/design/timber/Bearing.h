#pragma once

#include "design/timber/TimberRecords.h"
#include "design/DesignState.h"
#include "model/BeamModel.h"
#include "model/CalculationResults.h"
#include "model/ReportOptions.h"

#include <string>
#include <string_view>

namespace rakso8 {

/// Where a bearing lies, which sets the effective contact length.
enum class BearingCase {
    Flush,       // end support, the beam end flush with the support edge
    BeyondEdge,  // end support with the beam end beyond the edge, and intermediate supports
    Overhang,    // end support with an overhang of length a
};

/// Base factor kc,90 (EN 1995-1-1 6.1.5): 1.25 sawn timber and round logs,
/// 1.5 glulam, KERTO-S 1.25 at an end support with an overhang and 1.0 elsewhere.
double BaseBearingFactor(SectionFamily family, bool overhangSupport);

/// The bearing factor for a trial length l (mm), rounded down to 0.01.
///   Eurocode   flush       kc,90·(l + min(l, 30))/l
///              beyond      kc,90·(l + 2·min(l, 30))/l
///              overhang    kc,90·(l/2 + min(30, l) + e)/l, e = min(l/2 + min(30, l), a)
///   old (B10)  flush       1
///              beyond      1 + (150 − l)/150
///              overhang    1; for l ≤ 150: 1 + (150 − l)/150 when a > 100 + l/2,
///                          1 + (150 − l)·((a − l/2)/100)/150 when l/2 < a < 100 + l/2
///              old factors kept within 1 .. 2.
double BearingFactor(BearingCase where, bool eurocode, double kc90, double l, double a);

/// The shortest whole length l = 1 .. 10000 mm with factor(l)·f·b·l ≥ R
/// (R in N, f in N/mm², b in mm), and its factor; both 0 when none suffices.
struct MinimumBearing {
    double length = 0;
    double factor = 0;
};
MinimumBearing MinimumBearingLength(BearingCase where, bool eurocode, double kc90, double a,
                                    double R, double f, double b);

/// Minimum bearing lengths at every support for the section under check
/// (old methods from `reactionMax` and fc90d; Eurocode per duration class
/// that carries loads from `reactionMaxByClass` and fc90d_i), the overlap
/// warning.
void BearingCheck(const BeamModel& model, const CalculationResults& results, DesignState& design);

/// The per-class bearing lengths and factors of the extra information
/// (Eurocode): a length line and a factor line for every duration class that
/// carries loads.
std::string BearingPerClassText(const BeamModel& model, const CalculationResults& results,
                                const DesignState& design, const ReportOptions& options);

/// Appends the bearing lines of the design report (TukipintaMerkkijono).
void AppendBearingReport(const BeamModel& model, const DesignState& design, const ReportOptions& options,
                         std::string& text);

}  // namespace rakso8
