#pragma once

#include "design/DesignState.h"

#include <string_view>

namespace rakso8 {

inline constexpr double kSteelModulus = 210000;  // E, N/mm²
inline constexpr double kSteelShearModulus = 81000;  // G, N/mm²

/// The outcome of a cross-section classification of a rolled section.
struct RolledClassification {
    int flangeClass = 0;
    int webClass = 0;
    double rootRadius = 0;  // r used for the ratios, mm
};

/// The class 1..4 of a ratio against three ascending limits.
int ClassOf(double ratio, double limit1, double limit2, double limit3);

/// Classification of flange and web by EN 1993-1-1 Table 5.2 with
/// ε = √(235/fy): flange outstand c/tf = (b/2 − tw/2 − r)/tf against 9ε, 10ε,
/// 14ε; web c/tw = (h − 2·(tf + r))/tw against 72ε, 83ε, 124ε. The root
/// radius r comes from ClassificationRootRadius. Lengths in mm, fy in N/mm².
RolledClassification ClassifyEurocode(SectionFamily family, double nominalSize, double b,
                                      double tf, double tw, double h, double fy);

/// Classification by the old national steel code B7 with k = √(E/fy): flange
/// outstand ratio against 0.3k, 0.36k, 0.44k; web ratio against 2.4k, 3.0k
/// (a web is at worst class 3). Ratios as in ClassifyEurocode; r = tw for INP
/// and UNP.
RolledClassification ClassifyOldCode(SectionFamily family, double nominalSize, double b,
                                     double tf, double tw, double h, double fy,
                                     double E = kSteelModulus);

/// Running state of the Eurocode combined check over the stations of one
/// section: the largest M/M_V,Rd met so far.
struct EurocodeCombinedCheck {
    double largestRatio = 0;
};

/// Bending and shear at one station after EN 1993-1-1 6.2.8 (M in N·mm, V in
/// N, absolute values; `stationX` in mm). Nothing happens while
/// V ≤ Vpl,Rd/2 (`result.shearCapacity`, kN). Otherwise
///   ρ = (2·V/Vpl,Rd − 1)²,  Aw = hw·tw = (h − 2·tf)·tw  (mm²),
///   M_V,Rd = (Wpl·1000 − ρ·Aw²/(4·tw))·fy·γ/10⁶ ≤ Mc,Rd (kNm; Wpl = α·Wel cm³;
///   Mc,Rd = `result.momentCapacity`),
/// and M/M_V,Rd is compared with the largest ratio so far: a new largest sets
/// `reducedMomentCapacity` (kNm) and `reducedMomentX` (whole mm). A largest
/// ratio above 1 clears `stationOk` and `combinedOk`.
void CombinedCheckEurocode(const SteelSection& section, double alpha, double fy,
                           double resistanceFactor, double M, double V, double stationX,
                           EurocodeCombinedCheck& state, DesignResult& result);

/// Bending and shear at one station after the old code B7 (M in N·mm, V in N,
/// absolute values), for a section of depth h, flange tf, web tw (mm), area
/// A′ = G/0.78 (cm²) and Wel (cm³):
///   web area Aw = tw·(h − tf)/100 cm², web shear capacity
///   Vpl = 0.6·fy·tw·(h − tf)/1000 kN; V > Vpl: nothing is judged here.
/// Both classes ≤ 2 (plastic): η = 1 for V/Vpl ≤ 1/3, else √(1 − (V/Vpl)²);
///   A_r = A′ − Aw·(1 − η), β = Aw·η/A_r, N_r = fy·A_r/10 kN,
///   M_r = N_r·((h − tf)/10)·(2 − β)·0.25/100 kNm; ratio M/M_r ≤ 1.
/// A class-3 part (elastic): σ = 1000·(M/Wel)·(h/2 − tf)/(h/2) at the
///   flange-to-web junction, τ = 1000·V/(tw·(h − tf)) (N/mm², M kNm, V kN);
///   ratio √(σ² + 3τ²)/(1.1·fy) ≤ 1.
/// Sets `stationInteraction` to the ratio and `stationOk`; a section with a
/// class-4 part and no class-3 part is not judged here.
void CombinedCheckOldCode(double h, double tf, double tw, double areaEstimate,
                          double elasticModulus, double fy, double M, double V, int flangeClass,
                          int webClass, DesignResult& result);

}  // namespace rakso8
