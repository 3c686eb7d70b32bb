#pragma once

#include "design/SectionFamilies.h"

#include <string_view>

namespace rakso8 {

/// One catalogue of standard steel sections: its title and its rows of
/// figures in scan order (the order in which a search tries them), each
/// figure held exactly as the catalogue prints it. Rows and columns are
/// numbered from 1.
///
/// Rolled tables (IPE, INP, HEA, HEB, HEM, UNP), 8 columns: nominal size mm,
/// mass G kg/m, Iy cm⁴, Wel,y cm³, web thickness tw mm, depth h mm, flange
/// thickness tf mm, Sx cm³ (first moment of half the section, Wpl,y / 2).
/// Equal angles (L-T), 9 columns: leg mm, t mm, root radius r mm, G kg/m,
/// I cm⁴, Wel cm³, i cm, Iv cm⁴, Wv cm³. Unequal angles (L-E), 9 columns: long
/// leg H mm, short leg B mm, t mm, r mm, G kg/m, I cm⁴ and Wel cm³ about the
/// axis parallel to the short leg, I cm⁴ and Wel cm³ about the axis parallel
/// to the long leg. Tubes: RSPU rows H, B, t; RNPU rows B, H, t; RPPU rows D, t
/// (mm).
struct SectionTable {
    std::string_view title;
    int rowCount = 0;
    int columnCount = 0;
    const double* cells = nullptr;

    /// The figure in row `row` (1..rowCount), column `column` (1..columnCount).
    double value(int row, int column) const {
        return cells[(row - 1) * columnCount + (column - 1)];
    }
};

/// The section table of a steel family (IPE, INP, HEA, HEB, HEM, UNP, L-T,
/// L-E, RNPU, RSPU, RPPU), or nullptr for a family without a catalogue (SPU,
/// PPU, the timber families).
const SectionTable* LoadSectionTable(SectionFamily family);

}  // namespace rakso8
