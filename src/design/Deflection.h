#pragma once

#include "design/DesignState.h"
#include "model/BeamModel.h"
#include "model/CalculationResults.h"
#include "model/ReportOptions.h"

#include <string>
#include <vector>

namespace rakso8 {

/// Bending stiffness EI' = E·I/1000 of the section under check (E N/mm²,
/// I mm⁴):
///   rectangular timber   E0mean·b·h³/12/1000
///   round logs           E0mean·10·I·N (I cm⁴ of one log, N logs)
///   steel                10·210000·Iy (Iy cm⁴, `secondMoment`)
/// 0 when the section has no data.
double SectionStiffness(const DesignState& design);

/// The positions that carry deflections: spans 1..spanCount, then 9 when the
/// beam starts before its first support and 10 when it ends beyond its last.
std::vector<int> DeflectionPositions(const BeamModel& model);

/// Divides the unit-stiffness deflections of the analysis by EI' of the
/// section and combines them (EN 1990 6.5.3, EN 1995-1-1 2.2.3), r = 1/EI':
///   old methods  w_inst = r·w̄d (the first design pass)
///   Eurocode     w_inst = r·max(w̄G + w̄Q1 + ψ0,2·w̄Q2, w̄G + w̄Q2 + ψ0,1·w̄Q1)
///                w_fin  = r·max(w̄G(1+kdef) + w̄Q1(1+ψ2,1·kdef) + w̄Q2(ψ0,2+ψ2,2·kdef),
///                               w̄G(1+kdef) + w̄Q2(1+ψ2,2·kdef) + w̄Q1(ψ0,1+ψ2,1·kdef))
///                w_freq = r·max(|w̄G + ψ1,1·w̄Q1 + ψ2,2·w̄Q2|, |w̄G + ψ2,1·w̄Q1 + ψ1,2·w̄Q2|)
///                w_1kN  = r·w̄P, w_G = r·w̄G (spans)
/// with w̄G, w̄Q1, w̄Q2, w̄P, w̄d the values of passes 3, 6, 7, 8 and 1.
/// Leaves design.deflections unchanged when EI' is 0.
void ComputeSectionDeflections(const BeamModel& model, const CalculationResults& results,
                               DesignState& design);

/// One printed deflection row: which deflection and, per position, the
/// value (mm), the allowed value (mm) and the utilisation |w/allowed|.
struct DeflectionRow {
    enum class Kind { Instantaneous, Final, Frequent } kind;
    struct Entry {
        int position;
        double value, allowed, utilisation;
    };
    std::vector<Entry> entries;
};

/// The deflection limit divisor in use: `deflectionDivisor`, with 0 or less
/// read as 200 as the design window does.
double EffectiveDeflectionDivisor(const DesignSelection& selection);

/// The rows the design report prints for the current method and section:
/// old methods w_inst (none for steel under "SALL"); Eurocode timber w_inst
/// and w_fin; Eurocode steel w_inst and w_freq. Allowed deflection: span
/// L/divisor, overhang length/(divisor/2).
std::vector<DeflectionRow> PrintedDeflectionRows(const BeamModel& model, const DesignState& design);

/// True when every printed utilisation is at most 1.
bool DeflectionsWithinLimits(const BeamModel& model, const DesignState& design);

/// Appends the deflection lines of the design report (heading and rows,
/// the last row without a line break) and returns the deflection indicator:
/// true (green) unless a printed utilisation exceeds 1 (DeflectionsWithinLimits).
bool AppendDeflectionReport(const BeamModel& model, const DesignState& design,
                            const ReportOptions& options, std::string& text);

}  // namespace rakso8
