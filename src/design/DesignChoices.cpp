#include "design/DesignChoices.h"

#include "design/SectionFamilies.h"
#include "design/timber/StrengthChecks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace rakso8 {

namespace {

constexpr std::array<const char*, 4> kTimberOnlyOptions{"--service-class", "--duration", "--kcr", "--floor-gluing"};
constexpr std::array<const char*, 3> kSteelOnlyOptions{"--wall", "--diameter", "--grade"};

std::string Lower(std::string_view text) {
    std::string s(text);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

template <typename Options>
Refusal FirstGiven(const Options& names, const std::vector<std::string>& given, const char* owner) {
    for (const char* name : names)
        if (std::find(given.begin(), given.end(), name) != given.end())
            return std::string(name) + " applies to " + owner + " only";
    return std::nullopt;
}

Refusal ChooseEurocodeDuration(DesignSelection& sel, std::string_view name) {
    static constexpr std::array<const char*, 4> kNames{"long", "medium", "short", "instantaneous"};
    static constexpr std::array<const char*, 4> kClassNames{kLongTerm, kMediumTerm, kShortTerm, kInstantaneous};
    const std::string lower = Lower(name);
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (lower == kNames[i]) {
            sel.referenceDurationIndex = static_cast<int>(i);
            sel.oldDurationLetter = kClassNames[i];
            return std::nullopt;
        }
    return "--duration takes long, medium, short or instantaneous under the Eurocode";
}

Refusal ChooseOldDuration(DesignSelection& sel, std::string_view name, DesignCode code) {
    const std::string lower = Lower(name);
    if (lower != "a" && lower != "b" && lower != "c")
        return std::string("--duration takes A, B or C under ") + DesignCodeText(code);
    sel.oldDurationLetter = std::string(1, static_cast<char>(std::toupper(lower[0])));
    sel.oldDurationIndex = lower[0] - 'a';
    return std::nullopt;
}

}  // namespace

MaterialKind MaterialOf(std::string_view familyKey) {
    return IsTimberKey(familyKey) ? MaterialKind::Timber : MaterialKind::Steel;
}

void ChooseFamily(DesignSelection& sel, int code, bool eurocode) {
    sel.family = FamilyCodeForPosition(code, eurocode);
    sel.familyKey = FamilyKeyForCode(sel.family, eurocode);
    sel.material = MaterialOf(sel.familyKey);
}

Refusal RefuseOtherMaterialOptions(MaterialKind material, const std::vector<std::string>& given) {
    if (material == MaterialKind::Timber) return FirstGiven(kSteelOnlyOptions, given, "steel");
    return FirstGiven(kTimberOnlyOptions, given, "timber");
}

std::optional<int> KcrIndexOfServiceClass(double serviceClass) {
    if (serviceClass == 1) return 0;
    if (serviceClass == 2 || serviceClass == 3) return 1;
    return std::nullopt;
}

Refusal ChooseServiceClass(DesignSelection& sel, std::optional<double> serviceClass, bool eurocode) {
    if (serviceClass) {
        const double sc = *serviceClass;
        if (sc != 1 && sc != 2 && sc != 3 && sc != 4) return "--service-class takes 1, 2, 3 or 4";
        if (eurocode && sc == 4) return "the Eurocode has service classes 1 to 3";
        sel.serviceClass = sc;
    }
    if (const auto index = KcrIndexOfServiceClass(sel.serviceClass)) sel.kcrIndex = *index;
    return std::nullopt;
}

Refusal ChooseShearFactor(DesignSelection& sel, double kcr) {
    if (kcr != 0.67 && kcr != 1.0) return "--kcr takes 0.67 or 1.00";
    sel.kcrIndex = kcr == 1.0 ? 1 : 0;
    return std::nullopt;
}

Refusal ChooseDuration(DesignSelection& sel, std::string_view name, DesignCode code) {
    if (code == DesignCode::Eurocode) return ChooseEurocodeDuration(sel, name);
    return ChooseOldDuration(sel, name, code);
}

Refusal ChooseDeflectionDivisor(DesignSelection& sel, double divisor) {
    if (!(divisor > 0)) return "--deflection-divisor takes a positive number";
    sel.deflectionDivisor = divisor;
    return std::nullopt;
}

Refusal ChooseFloorGluing(DesignSelection& sel, double gluing) {
    if (gluing != 0 && gluing != 1 && gluing != 2) return "--floor-gluing takes 0, 1 or 2";
    sel.floorGluing = static_cast<int>(gluing);
    return std::nullopt;
}

Refusal ChooseTimberSizes(DesignSelection& sel, std::optional<double> width, std::optional<double> height) {
    sel.width = static_cast<float>(DefaultTimberWidth(sel.familyKey));
    if (width) {
        if (!(*width > 0)) return "--width takes a positive width in mm";
        sel.width = static_cast<float>(*width);
    }
    sel.height = 0;
    if (height) {
        if (!(*height >= 0)) return "--height takes a height in mm, or 0 or ? to let the program choose";
        sel.height = *height;
    }
    return std::nullopt;
}

Refusal CheckLogSize(std::string_view sizeText, bool heightGiven) {
    if (heightGiven) return "round logs take their size in --width (?, 170, 6x170)";
    if (!ParseLogSize(sizeText)) return std::string(kLogSizeRefusalTitle) + ": " + kLogSizeRefusal;
    return std::nullopt;
}

double SteelGradeStrength(int gradeIndex) {
    static constexpr std::array<double, 3> kGrades{235, 275, 355};
    return kGrades[static_cast<std::size_t>(std::clamp(gradeIndex, 0, 2))];
}

Refusal ChooseSteelGrade(DesignSelection& sel, std::optional<double> fy) {
    sel.steelGradeIndex = 2;
    if (fy) {
        if (*fy == 235) sel.steelGradeIndex = 0;
        else if (*fy == 275) sel.steelGradeIndex = 1;
        else if (*fy != 355) return "--grade takes 235, 275 or 355";
    }
    sel.fy = SteelGradeStrength(sel.steelGradeIndex);
    return std::nullopt;
}

SteelSizeUse SteelSizesOf(std::string_view key) {
    if (key == "SPU") return {true, true, true, false};
    if (key == "PPU") return {false, false, true, true};
    if (key == "RPPU") return {false, false, false, true};
    if (key == "L-T" || key == "L-E" || key == "RNPU" || key == "RSPU") return {true, false, false, false};
    return {false, true, false, false};  // rolled sections: the nominal size
}

Refusal ChooseSteelSizes(DesignSelection& sel, const SteelSizes& sizes) {
    const SteelSizeUse uses = SteelSizesOf(sel.familyKey);
    const std::pair<const char*, const std::optional<double>*> given[] = {
        {"--width", &sizes.width}, {"--height", &sizes.height}, {"--wall", &sizes.wall}, {"--diameter", &sizes.diameter}};
    const bool used[] = {uses.width, uses.height, uses.wall, uses.diameter};
    for (std::size_t i = 0; i < std::size(given); ++i)
        if (!used[i] && *given[i].second) return sel.familyKey + " takes no " + given[i].first;
    for (const auto& [name, value] : given)
        if (*value && !(**value >= 0))
            return std::string(name) + " takes a size in mm, or 0 or ? to let the program choose";
    // Round tubes take their diameter in the width field, as the design window does.
    sel.width = static_cast<float>(uses.diameter ? sizes.diameter.value_or(0) : sizes.width.value_or(0));
    sel.height = sizes.height.value_or(0);
    sel.wallThickness = sizes.wall.value_or(0);
    return std::nullopt;
}

}  // namespace rakso8
