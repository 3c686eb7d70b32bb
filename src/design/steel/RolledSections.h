#pragma once

#include "design/DesignState.h"
#include "design/steel/SectionTables.h"

#include <string_view>

namespace rakso8 {

/// The per-size values of a rolled section that its table row does not carry.
struct RolledSupplement {
    double width = 0;              // flange width b, mm
    double rootRadius = 0;         // r, mm
    double minorSecondMoment = 0;  // Iz, cm⁴ (0 for INP and UNP: not tabulated)
    double torsionConstant = 0;    // It, cm⁴ (0 for INP and UNP)
    double warpingConstant = 0;    // Iw, cm⁶ (0 for INP and UNP)
};

/// Width, root radius and the minor-axis, torsion and warping constants of
/// the rolled section `family` of nominal size `nominalSize` (mm) and web
/// thickness `webThickness` (INP takes r = tw).
RolledSupplement RolledSupplementFor(SectionFamily family, double nominalSize,
                                     double webThickness);

/// The root radius (mm) that the cross-section classification uses: the
/// family's radius by size; INP r = tw; UNP under the old code r = tw, under
/// the Eurocode the tabulated radius.
double ClassificationRootRadius(SectionFamily family, double nominalSize,
                                double webThickness, bool eurocode);

/// Reads row `row` of a rolled table into the section record and the size
/// fields of the selection: nominal size → `selection.height`, the table
/// columns, the supplementary values (`selection.width`, `rootRadius`, Iz,
/// It, Iw) and the derived properties:
///   A (mm²)  = 2·b·tf + tw·(h − 2·tf) + 0.86·r²   (IPE, HEA, HEB, HEM)
///            = 100·G / 0.7865                      (INP, UNP; G in kg/m)
///   Av (mm²) = A − 2·b·tf + (tw + 2·r)·tf          (UNP: (tw + r)·tf), EN 1993-1-1 6.2.6(3)
///   Au (cm²) = (h − tf)·tw / 100, rounded to two decimals (old-code web area).
void ReadRolledRow(SectionFamily family, const SectionTable& table, int row,
                   SteelSection& section, DesignSelection& selection);

}  // namespace rakso8
