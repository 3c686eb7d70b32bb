#pragma once

#include "model/BeamModel.h"
#include "model/ReportOptions.h"

#include <string>

namespace rakso8 {

/// The duration class (DurationClassIndex) of an imposed load's duration;
/// −1 for a load without one.
int DurationClassOf(LoadDuration duration);

/// "pysyvä" … "hetkellinen", or "permanent" … "instantaneous"; "" outside 0..4.
std::string DurationClassText(int durationClass, ReportLanguage language);

/// A member by its number: "kenttä 3" / "span 3" for spans 1..8, "vasen
/// uloke" / "left cantilever" for 9 and "oikea uloke" / "right cantilever" for 10.
std::string MemberText(int member, ReportLanguage language);

}  // namespace rakso8
