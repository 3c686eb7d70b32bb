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

/// A number as the user typed it: the value read (NaN for a text that is not
/// a number) and the text itself, which a refusal quotes as given.
struct TypedNumber {
    double value = 0;
    std::string text;
};

/// The values of one entry that make engineering sense, both ends included.
/// A value outside it, or one that is not finite, is refused with the range
/// named, so that an absurd size never reaches the checks (a width of 1e39
/// overflows the single-precision width to infinity; a height of 1e12 makes
/// the lateral-support search and the section sizing meaningless).
struct NumberRange {
    const char* option;  // the entry as the command line names it
    const char* noun;    // what it is, in Finnish
    double low, high;
    const char* unit;    // "mm", or "" for a factor
    bool zeroChooses;    // 0 (or "?") lets the program choose the size
};

// Rectangular timber: from a 10 mm lath to a 1000 mm block of glued
// laminated timber; deepest 3000 mm, beyond the deepest glulam made (about
// 2.5 m).
inline constexpr NumberRange kTimberWidthRange{"--width", "leveys", 10, 1000, "mm", false};
inline constexpr NumberRange kTimberHeightRange{"--height", "korkeus", 10, 3000, "mm", true};
// Steel: outer sizes from 10 mm to 5000 mm hold every catalogue section
// (the largest are about 1000 mm) and leave a size beyond its table to the
// table's own refusal, which names the largest size; walls 1 to 100 mm.
inline constexpr NumberRange kSteelWidthRange{"--width", "leveys", 10, 5000, "mm", true};
inline constexpr NumberRange kSteelHeightRange{"--height", "korkeus", 10, 5000, "mm", true};
inline constexpr NumberRange kSteelDiameterRange{"--diameter", "halkaisija", 10, 5000, "mm", true};
inline constexpr NumberRange kSteelWallRange{"--wall", "seinämävahvuus", 1, 100, "mm", true};
// Deflection limit L/n: from L/50, laxer than any code limit, to L/2000,
// stricter than the limits of crane girders and machine floors.
inline constexpr NumberRange kDeflectionDivisorRange{"--deflection-divisor", "taipumarajan jakaja n (L/n)", 50,
                                                     2000, "", false};
// The Mcr calculator of rolled sections (EN 1993-1-1 6.3.2.2): the nominal
// size as the steel sizes; Lcr from 100 mm to 100 m. C1 1 to 3.5 and kz, kw
// 0.5 to 1 are the limits the calculator would otherwise force on the value
// without a word; C2 0 to 2 holds the published factors (about 0 to 1.6).
inline constexpr NumberRange kNominalSizeRange{"--height", "nimelliskoko", 10, 5000, "mm", false};
inline constexpr NumberRange kBucklingLengthRange{"--lcr", "kiepahduspituus Lcr", 100, 100000, "mm", false};
inline constexpr NumberRange kC1Range{"--c1", "kerroin C1", 1, 3.5, "", false};
inline constexpr NumberRange kC2Range{"--c2", "kerroin C2", 0, 2, "", false};
inline constexpr NumberRange kKzRange{"--kz", "kerroin kz", 0.5, 1, "", false};
inline constexpr NumberRange kKwRange{"--kw", "kerroin kw", 0.5, 1, "", false};

/// Nothing when `number` lies within `range` (or is 0 where 0 lets the
/// program choose); else the refusal, which quotes the text as typed (at
/// most 40 characters, control bytes escaped) and names the range:
/// "--height 'inf' ei kelpaa: anna korkeus väliltä 10 … 3000 mm (0 tai ? = ohjelma valitsee)".
Refusal CheckRange(const NumberRange& range, const TypedNumber& number);

/// The text of a value as a refusal quotes it: at most 40 characters (then
/// "…"), control bytes shown as \xNN.
std::string QuotedEntry(std::string_view text);

/// Settles the family that list position `code` gives under the method
/// (FamilyCodeForPosition), the family and its material.
void ChooseFamily(DesignSelection& selection, int code, bool eurocode);

/// The options that only the other material reads are refused ("--grade
/// koskee vain terästä"): timber refuses --wall, --diameter, --grade;
/// steel refuses --service-class, --duration, --kcr, --floor-gluing. The
/// first of these, in that order, that is among `given` is named.
Refusal RefuseOtherMaterialOptions(MaterialKind material, const std::vector<std::string>& given);

/// The kcr index that the service-class list shows: class 1 0 ("kcr=0.67"),
/// classes 2 and 3 1 ("kcr=1.00"); nothing for class 4, which keeps the shown value.
std::optional<int> KcrIndexOfServiceClass(double serviceClass);
/// The entry of the kcr list that a beam's kcr is: 0 ("kcr=0.67") for 0.67,
/// 1 ("kcr=1.00") for any other value.
int KcrIndexOf(float kcr);

/// Service class 1..4 (1..3 under the Eurocode) when given; then the kcr
/// index follows the class (KcrIndexOfServiceClass).
Refusal ChooseServiceClass(DesignSelection& selection, std::optional<double> serviceClass, bool eurocode);

/// kcr 0.67 or 1.00.
Refusal ChooseShearFactor(DesignSelection& selection, double kcr);

/// The load duration by name, case ignored: A, B or C under the old
/// methods; long, medium, short or instantaneous under the Eurocode (the
/// reference class and its name as the grade list shows it).
Refusal ChooseDuration(DesignSelection& selection, std::string_view name, DesignCode code);

/// The deflection limit divisor L/n within kDeflectionDivisorRange.
Refusal ChooseDeflectionDivisor(DesignSelection& selection, const TypedNumber& divisor);

/// The gluing of the floor deck: 0 none, 1 glued on site, 2 glued in the factory.
Refusal ChooseFloorGluing(DesignSelection& selection, double gluing);

/// The size of a rectangular timber section in mm: the width (default the
/// family's DefaultTimberWidth) within kTimberWidthRange; the height within
/// kTimberHeightRange, 0 letting the program choose (also when not given).
Refusal ChooseTimberSizes(DesignSelection& selection, const std::optional<TypedNumber>& width,
                          const std::optional<TypedNumber>& height);

/// Round logs take their size as the text of the width box ("?", "170",
/// "6x170", ParseLogSize) and no height.
Refusal CheckLogSize(std::string_view sizeText, bool heightGiven);

/// fy of the steel grade list: 0 S235 235, 1 S275 275, 2 S355 355 N/mm².
double SteelGradeStrength(int gradeIndex);

/// The steel grade by fy in N/mm²: 235, 275 or 355; S355 when not given.
Refusal ChooseSteelGrade(DesignSelection& selection, std::optional<double> fy);

/// Steel sizes in mm as given; 0 lets the program choose; nothing is not given.
struct SteelSizes {
    std::optional<TypedNumber> width, height, wall, diameter;
};

/// The sizes of the selection's steel family: a size the family does not
/// read is refused ("profiiliperhe IPE ei käytä valitsinta --width"); a given size is 0 or lies
/// within its range (kSteelWidthRange, kSteelHeightRange,
/// kSteelWallRange, kSteelDiameterRange).
/// Round tubes keep their diameter in the width, as the design window does.
Refusal ChooseSteelSizes(DesignSelection& selection, const SteelSizes& sizes);

/// The boxes of the Mcr calculator as given; nothing is not given (the
/// calculator keeps its prefilled value).
struct BucklingCalculatorEntries {
    std::optional<TypedNumber> lcr, c1, c2, kz, kw;
};

/// The first entry outside its range (kBucklingLengthRange, kC1Range,
/// kC2Range, kKzRange, kKwRange, in that order) is refused.
Refusal CheckBucklingCalculatorEntries(const BucklingCalculatorEntries& entries);

/// The nominal size of a rolled section for the Mcr calculator, within kNominalSizeRange.
Refusal CheckNominalSize(const TypedNumber& size);

}  // namespace rakso8
