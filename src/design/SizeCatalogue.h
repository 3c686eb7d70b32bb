#pragma once

#include "design/SectionFamilies.h"

#include <string>
#include <string_view>
#include <vector>

namespace rakso8 {


/// The entries of one list kind and what the boxes show after loading it.
struct SizeLists {
    std::vector<std::string> widths;   // the width list; empty: the list is emptied
    std::vector<std::string> heights;  // the height list; empty: the list is emptied
    std::string widthText;             // shown in the width box ("" leaves the box empty)
    std::string heightText;            // shown in the height box
};

/// The fixed lists of `kind` (SizeCatalogue).
const SizeLists& SizeCatalogue(SizeListKind kind);

}  // namespace rakso8
