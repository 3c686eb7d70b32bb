#pragma once

#include "design/DesignState.h"
#include "model/BeamModel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rakso8 {

// The choices of the design window and of `rakso8-cli design`, checked and
// applied to the selection in one place. Each Choose… function applies a
// valid value and returns nothing, or leaves the value and returns the
// refusal. A value that is not a number (NaN) is refused like any other
// value outside the offered list.

/// Why a choice was refused, as the program says it; nothing when applied.
using Refusal = std::optional<std::string>;

/// Settles the family that list position `code` gives under the method
/// (FamilyCodeForPosition), its key and its material.
void ChooseFamily(DesignSelection& selection, int code, bool eurocode);

/// The material of a family key: timber for the timber keys, else steel.
MaterialKind MaterialOf(std::string_view familyKey);

/// The options that only the other material reads are refused ("--grade
/// applies to steel only"): timber refuses --wall, --diameter, --grade;
/// steel refuses --service-class, --duration, --kcr, --floor-gluing. The
/// first of these, in that order, that is among `given` is named.
Refusal RefuseOtherMaterialOptions(MaterialKind material, const std::vector<std::string>& given);

/// The kcr index that the service-class list shows: class 1 0 ("kcr=0.67"),
/// classes 2 and 3 1 ("kcr=1.00"); nothing for class 4, which keeps the shown value.
std::optional<int> KcrIndexOfServiceClass(double serviceClass);

/// Service class 1..4 (1..3 under the Eurocode) when given; then the kcr
/// index follows the class (KcrIndexOfServiceClass).
Refusal ChooseServiceClass(DesignSelection& selection, std::optional<double> serviceClass, bool eurocode);

/// kcr 0.67 or 1.00.
Refusal ChooseShearFactor(DesignSelection& selection, double kcr);

/// The load duration by name, case ignored: A, B or C under the old
/// methods; long, medium, short or instantaneous under the Eurocode (the
/// reference class and its name as the grade list shows it).
Refusal ChooseDuration(DesignSelection& selection, std::string_view name, DesignCode code);

/// The deflection limit divisor L/n: any positive number.
Refusal ChooseDeflectionDivisor(DesignSelection& selection, double divisor);

/// The gluing of the floor deck: 0 none, 1 glued on site, 2 glued in the factory.
Refusal ChooseFloorGluing(DesignSelection& selection, double gluing);

/// The size of a rectangular timber section in mm: the width (default the
/// family's DefaultTimberWidth) must be positive; the height 0 lets the
/// program choose (also when not given).
Refusal ChooseTimberSizes(DesignSelection& selection, std::optional<double> width,
                          std::optional<double> height);

/// Round logs take their size as the text of the width box ("?", "170",
/// "6x170", ParseLogSize) and no height.
Refusal CheckLogSize(std::string_view sizeText, bool heightGiven);

/// fy of the steel grade list: 0 S235 235, 1 S275 275, 2 S355 355 N/mm².
double SteelGradeStrength(int gradeIndex);

/// The steel grade by fy in N/mm²: 235, 275 or 355; S355 when not given.
Refusal ChooseSteelGrade(DesignSelection& selection, std::optional<double> fy);

/// Which sizes a steel family reads: rectangular tubes typed in (SPU) width,
/// height and wall; round tubes typed in (PPU) diameter and wall; tabled
/// round tubes (RPPU) the diameter; angles and tabled rectangular tubes the
/// width; rolled sections the nominal height.
struct SteelSizeUse {
    bool width = false;
    bool height = false;
    bool wall = false;
    bool diameter = false;
};
SteelSizeUse SteelSizesOf(std::string_view familyKey);

/// Steel sizes in mm as given; 0 lets the program choose; nothing is not given.
struct SteelSizes {
    std::optional<double> width, height, wall, diameter;
};

/// The sizes of the selection's steel family: a size the family does not
/// read is refused ("IPE takes no --width"), a given size must be 0 or more.
/// Round tubes keep their diameter in the width, as the design window does.
Refusal ChooseSteelSizes(DesignSelection& selection, const SteelSizes& sizes);

}  // namespace rakso8
