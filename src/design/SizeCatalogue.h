#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rakso8 {

/// The size lists of the design window's width and height boxes, one kind
/// per group of families that share them. A leading "?" entry lets the
/// program choose the size.
enum class SizeListKind { None, Sawn, Glulam, Kerto, Log, Rspu, Rnpu, Rppu, Ipe, Inp, He, Unp, EqualAngle, UnequalAngle };

/// The entries of one list kind and what the boxes show after loading it.
struct SizeLists {
    std::vector<std::string> widths;   // Beelok; empty: the list is emptied
    std::vector<std::string> heights;  // hoolok; empty: the list is emptied
    std::string widthText;             // shown in the width box ("" leaves the box empty)
    std::string heightText;            // shown in the height box
};

/// The fixed lists of `kind` (SizeCatalogue).
const SizeLists& SizeCatalogue(SizeListKind kind);

/// The list kind of a family key: C18…C35 and T18…T40 Sawn, glulam Glulam,
/// KERTO-S Kerto, PH and P_H Log, HEA/HEB/HEM He, SPU the RNPU widths, PPU None.
SizeListKind SizeListKindOf(std::string_view familyKey);

}  // namespace rakso8
