#pragma once

#include "model/BeamModel.h"
#include "model/Governing.h"
#include "model/ReportOptions.h"
#include "model/ResultTexts.h"

#include <string>

namespace rakso8 {

/// The rule a governing combination follows: "6.10a" (1.35·KFI·Gk alone) or
/// "6.10b" (the others) of EN 1990 6.4.3.2 as the Finnish national annex
/// takes them; "SALL" or "RAJA" under the national methods. "" for a value
/// that no load produced.
std::string CombinationRuleText(const BeamModel& model, const Governing& governing);

/// The combination with the factors the passes multiplied the loads with,
/// for example "1.15·Gk + 1.5·Qk1 + 0.7·1.5·Qk2" (an accompanying load
/// written as ψ0·γQ). Only the loads the value holds are written; the
/// national methods carry both imposed loads as "Qk". "" for no load.
/// Numbers with `decimalSeparator`.
std::string CombinationFormulaText(const BeamModel& model, const Governing& governing, char decimalSeparator = '.');

/// The loaded parts of each imposed load, for example
/// "Qk1: kentät 1–3, vasen uloke; Qk2: kiinteä osa" or in English
/// "Qk1: spans 1–3, left cantilever; Qk2: fixed share". "" when none.
std::string LoadedPartsText(const BeamModel& model, const Governing& governing, ReportLanguage language);

/// Rule, combination, loaded parts and duration class in one line:
/// "6.10b: 1.15·Gk + 1.5·Qk1; Qk1: kentät 1, 3; keskipitkä".
std::string GoverningLine(const BeamModel& model, const Governing& governing, ReportLanguage language,
                          char decimalSeparator = '.');

}  // namespace rakso8
