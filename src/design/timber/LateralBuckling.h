#pragma once

#include "design/timber/TimberRecords.h"
#include "design/DesignState.h"
#include "model/BeamModel.h"
#include "model/CalculationResults.h"
#include "model/ReportOptions.h"

#include <string>
#include <string_view>

namespace rakso8 {

/// The factor c of the critical bending stress by family: 0.78 sawn C-classes,
/// 0.71 glulam GL24c, GL30c, GL30h, 0.58 KERTO-S; 0 for other families.
double LateralBucklingFactorC(SectionFamily family);

/// kcrit of the relative slenderness λ (EN 1995-1-1 (6.34)):
/// λ ≤ 0.75: 1; 0.75 < λ ≤ 1.4: 1.56 − 0.75·λ; λ > 1.4: 1/λ².
double Kcrit(double lambda);

/// Relative slenderness λ = √(fmk/σcrit) with σcrit = c·b²·E005/(h·lef) (mm, N/mm²).
double RelativeSlenderness(double c, double b, double h, double E005, double fmk, double lef);

/// The section and material that the spacing search needs.
struct LateralBucklingSection {
    double b = 0, h = 0;  // mm
    double E005 = 0, fmk = 0;  // N/mm²
};

/// The largest spacing of lateral supports for a length L (mm) at the
/// design stress σ and strength f: the first lef of the steps 10·b, 10·b +
/// b/10, 10·b + 2·b/10, … with σ > kcrit·f or lef > L + 2·h; the spacing is
/// ⌊lef − 2·h⌋ kept within 0 .. L. The step is found in closed form, so the
/// cost is the same for any input. 0 for a section without width or
/// height; NaN when an input is not finite.
double MaxSupportSpacing(double L, double c, double sigma, double f,
                         const LateralBucklingSection& section);

/// Allowed lateral support spacings of the Eurocode rectangular timber
/// section, the smallest over the duration classes that carry loads: spans
/// from the extreme class moments in the span, overhangs from the class
/// moments at their support over the length from the support to the
/// farthest loaded station less h/2 (h when that is negative or nothing is loaded).
void LateralBucklingCheck(const BeamModel& model, const CalculationResults& results, DesignState& design);

/// Appends the lateral-support line of the design report (kiepahdusmerkkijono).
void AppendLateralBucklingReport(const BeamModel& model, const DesignState& design,
                                 const ReportOptions& options, std::string& text);

/// The kcrit calculator of the extra-information window: c from its list
/// (0 0.78, 1 0.71, 2 0.58), the length factor from its list (0 "Vakiomomentti"
/// 1, 1 "Tasainen kuorma" 0.9, 2 "Pistekuorma keskellä" 0.8, 3 "Uloke/vakiomomentti" 2,
/// 4 "Uloke tas kuorma/pistek" 1); lef = factor·L + 2·h; the result is kcrit
/// rounded down to 0.01.
struct KcritCalculatorResult {
    double c = 0;
    double lef = 0;
    double kcrit = 0;
};
KcritCalculatorResult KcritCalculator(int cIndex, int lengthFactorIndex, double L, double b,
                                      double h, double E005, double fmk);

}  // namespace rakso8
