#pragma once

#include "model/BeamModel.h"

#include <array>
#include <optional>
#include <string>

namespace rakso8 {

/// One row of the imposed-load category lists with its combination factors
/// ψ0, ψ1, ψ2 and its load-duration class. An empty duration means that
/// choosing the row keeps the previous class (roofs, category H).
struct LoadCategory {
    const char* text;
    double psi0;
    double psi1;
    double psi2;
    LoadDuration duration;  // None: the load keeps the class it had
};

inline constexpr int kLoadCategoryCount = 13;
inline constexpr int kDefaultQk1CategoryRow = 0;
inline constexpr int kDefaultQk2CategoryRow = 8;

/// The qk1 list. Row 4 of the qk2 list is 21 blanks instead (see Qk2CategoryText).
const std::array<LoadCategory, kLoadCategoryCount>& LoadCategories();

/// The text of row `row` of the qk1 or qk2 list as shown.
std::string Qk1CategoryText(int row);
std::string Qk2CategoryText(int row);

/// The row of a list text, or nothing for a text that is not in the list.
std::optional<int> FindQk1Category(const std::string& text);
std::optional<int> FindQk2Category(const std::string& text);

/// Stores a chosen category of qk1 with its ψ factors and duration class.
void SelectQk1Category(BeamModel& model, int row);
/// The same for qk2; the blank row stores its text and changes nothing else.
void SelectQk2Category(BeamModel& model, int row);

/// Re-applies the ψ factors and duration classes of the category texts held
/// in the model (after reading a project file). A text that is not in its
/// list leaves that load's factors as they were.
void ReapplyCategories(BeamModel& model);

/// The design method chosen by the factor pair, as the distributed-loads
/// window's "&Laske" decides it: 1 and 1 give "SALL", 1.2 with 1.6 "RAJA",
/// everything else "Eurokoodi".
DesignCode DesignCodeFromFactors(double gammaG, double gammaQ);

/// The refusal that stops a calculation started from the distributed-loads
/// window (the same category for both loads, or two instantaneous loads), or
/// nothing when the calculation may run.
std::optional<std::string> CategoryRefusal(const BeamModel& model);

}  // namespace rakso8
