#pragma once

#include "design/DesignState.h"
#include "model/BeamModel.h"

#include <string>
#include <string_view>

namespace rakso8 {

/// The span-to-depth limit of the screening for the side ratio
/// r = (b − t)/(h − t) and the yield strength fy (235, 275 or 355 N/mm²),
/// interpolated linearly in the handbook's table (r from 0.25 to 1.0; a
/// constant above 1.0). A tube narrower than the table (r < 0.25) gets the
/// limit 0: the screening does not cover it, so every span is flagged.
double TubeSlendernessLimit(double sideRatio, double fy);

/// Screens the tube b × h × t (mm, from the design selection) against every
/// span and cantilever of the beam: a span longer than limit·(h − t) needs a
/// lateral-torsional buckling check.
TubeBucklingScreening ScreenTubeLateralBuckling(const BeamModel& model, double b, double h,
                                                double t, double fy);

/// Whether the Mcr / Mb,Rd calculator serves a design of `family`: the
/// rolled I and H sections (HEA, HEB, HEM, IPE) under a method that works
/// with design resistances, the Eurocode or the limit-state method of B7.
/// Permissible stresses (SALL) have no Mb,Rd to set against the moment.
bool BucklingCalculatorApplies(DesignCode code, SectionFamily family);
/// Whether the family has the Mcr / Mb,Rd calculator at all: the rolled
/// I-sections HEA, HEB, HEM and IPE.
bool HasBucklingCalculator(SectionFamily family);

/// Inputs of the Mcr / Mb,Rd calculator as typed (any decimal separator).
struct BucklingCalculatorInput {
    std::string lcr;  // buckling length Lcr, mm
    std::string c1;
    std::string c2;
    std::string kz;
    std::string kw;
};

/// The calculator's boxes as the extra-information window fills them: Lcr =
/// the first span, kz = kw = 1, C1 = 1 and C2 = 0.5; for two or more spans
/// C1 = 1.3 and C2 = 1.5.
BucklingCalculatorInput PrefilledBucklingCalculator(const BeamModel& model);

/// The calculator's result: Mcr and Mb,Rd in kNm, both cut (not rounded) to
/// two decimals as shown, and the figures behind them.
struct BucklingResistance {
    double lcr = 0, c1 = 0, c2 = 0, kz = 0, kw = 0;  // after the limits
    double criticalMoment = 0;       // Mcr, N·mm
    double slenderness = 0;          // λLT
    double imperfection = 0;         // αLT
    double phi = 0;                  // ΦLT
    double reduction = 0;            // χLT
    double resistance = 0;           // Mb,Rd, kNm
    double shownCriticalMoment = 0;  // kNm, cut to two decimals
    double shownResistance = 0;      // kNm, cut to two decimals
};

/// Elastic critical moment and buckling resistance of a rolled I or H beam
/// with fork supports (EN 1993-1-1 6.3.2.2, general case, γM1 = 1.0), load on
/// the top flange (zg = h/2):
///   Mcr = C1·π²·E·Iz/Lcr² · (√((kz/kw)²·Iw/Iz + Lcr²·G·It/(π²·E·Iz) + (C2·zg)²) − C2·zg)
///   λLT = √(Wpl·fy/Mcr), αLT = 0.34 (0.49 when h/b > 2),
///   ΦLT = 0.5·(1 + αLT·(λLT − 0.4) + 0.75·λLT²),
///   χLT = 1/(ΦLT + √(ΦLT² − 0.75·λLT²)) ≤ 1/λLT², ≤ 1,  Mb,Rd = χLT·Wpl·fy.
/// E = 210000, G = 81000 N/mm², π = 3.14. Section values from `section`
/// (depth h mm, Iz and It cm⁴, Iw cm⁶, Wpl cm³), flange width b mm, fy N/mm².
/// Limits: Lcr ≤ 0 → 1 mm; C1 > 3.5 → 2.5, C1 < 1 → 1; C2 < 0 → 0; kz and kw
/// to 0.5…1.
BucklingResistance CalculateBucklingResistance(const SteelSection& section, double b, double fy,
                                               const BucklingCalculatorInput& input);

}  // namespace rakso8
