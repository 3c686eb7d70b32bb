#include "design/DesignChoices.h"

#include "design/SectionFamilies.h"
#include "design/timber/StrengthChecks.h"
#include "model/Numeric.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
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
            return std::string(name) + " koskee vain " + owner;
    return std::nullopt;
}

Refusal ChooseEurocodeDuration(DesignSelection& sel, std::string_view name) {
    static constexpr std::array<const char*, 4> kNames{"long", "medium", "short", "instantaneous"};
    const std::string lower = Lower(name);
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (lower == kNames[i]) {
            sel.referenceDurationIndex = static_cast<int>(i);
            sel.oldDuration = OldDurationClass::None;
            return std::nullopt;
        }
    return "--duration ei kelpaa: anna Eurokoodilla long, medium, short tai instantaneous";
}

Refusal ChooseOldDuration(DesignSelection& sel, std::string_view name, DesignCode code) {
    const std::string lower = Lower(name);
    if (lower != "a" && lower != "b" && lower != "c")
        return std::string("--duration ei kelpaa: anna mitoitusnormilla ") + DesignCodeText(code) + " A, B tai C";
    sel.oldDurationIndex = lower[0] - 'a';
    sel.oldDuration = static_cast<OldDurationClass>(sel.oldDurationIndex);
    return std::nullopt;
}

bool WithinRange(const NumberRange& range, double value) {
    if (range.zeroChooses && value == 0) return true;
    return std::isfinite(value) && value >= range.low && value <= range.high;
}

// A refused entry stops the command; when given, the next one is checked.
template <std::size_t N>
Refusal FirstOutsideRange(const std::array<std::pair<const NumberRange*, const std::optional<TypedNumber>*>, N>& entries) {
    for (const auto& [range, number] : entries)
        if (*number)
            if (Refusal r = CheckRange(*range, **number)) return r;
    return std::nullopt;
}

}  // namespace

std::string QuotedEntry(std::string_view text) {
    constexpr std::size_t kMostShown = 40;
    std::size_t shown = std::min(text.size(), kMostShown);
    // Cut before a UTF-8 continuation byte, not inside a character.
    while (shown < text.size() && shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80) --shown;
    std::string quoted;
    for (const char c : text.substr(0, shown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    if (shown < text.size()) quoted += "…";
    return quoted;
}

Refusal CheckRange(const NumberRange& range, const TypedNumber& number) {
    if (WithinRange(range, number.value)) return std::nullopt;
    std::string refusal = std::string(range.option) + " '" + QuotedEntry(number.text) + "' ei kelpaa: anna " +
                          range.noun + " väliltä " + ShortestDecimal(range.low) + " … " +
                          ShortestDecimal(range.high);
    if (*range.unit) refusal += std::string(" ") + range.unit;
    if (range.zeroChooses) refusal += " (0 tai ? = ohjelma valitsee)";
    return refusal;
}

void ChooseFamily(DesignSelection& sel, int code, bool eurocode) {
    sel.family = FamilyCodeForPosition(code, eurocode);
    sel.sectionFamily = FamilyForCode(sel.family, eurocode);
    sel.material = TraitsOf(sel.sectionFamily).material;
}

Refusal RefuseOtherMaterialOptions(MaterialKind material, const std::vector<std::string>& given) {
    if (material == MaterialKind::Timber) return FirstGiven(kSteelOnlyOptions, given, "terästä");
    return FirstGiven(kTimberOnlyOptions, given, "puuta");
}

int KcrIndexOf(float kcr) { return std::fabs(kcr - 0.67f) < 1e-6f ? 0 : 1; }

std::optional<int> KcrIndexOfServiceClass(double serviceClass) {
    if (serviceClass == 1) return 0;
    if (serviceClass == 2 || serviceClass == 3) return 1;
    return std::nullopt;
}

Refusal ChooseServiceClass(DesignSelection& sel, std::optional<double> serviceClass, bool eurocode) {
    if (serviceClass) {
        const double sc = *serviceClass;
        if (sc != 1 && sc != 2 && sc != 3 && sc != 4) return "--service-class ei kelpaa: anna 1, 2, 3 tai 4";
        if (eurocode && sc == 4) return "Eurokoodissa käyttöluokkia on vain 1…3";
        sel.serviceClass = sc;
    }
    if (const auto index = KcrIndexOfServiceClass(sel.serviceClass)) sel.kcrIndex = *index;
    return std::nullopt;
}

Refusal ChooseShearFactor(DesignSelection& sel, double kcr) {
    if (kcr != 0.67 && kcr != 1.0) return "--kcr ei kelpaa: anna 0.67 tai 1.00";
    sel.kcrIndex = kcr == 1.0 ? 1 : 0;
    return std::nullopt;
}

Refusal ChooseDuration(DesignSelection& sel, std::string_view name, DesignCode code) {
    if (code == DesignCode::Eurocode) return ChooseEurocodeDuration(sel, name);
    return ChooseOldDuration(sel, name, code);
}

Refusal ChooseDeflectionDivisor(DesignSelection& sel, const TypedNumber& divisor) {
    if (Refusal r = CheckRange(kDeflectionDivisorRange, divisor)) return r;
    sel.deflectionDivisor = divisor.value;
    return std::nullopt;
}

Refusal ChooseFloorGluing(DesignSelection& sel, double gluing) {
    if (gluing != 0 && gluing != 1 && gluing != 2) return "--floor-gluing ei kelpaa: anna 0, 1 tai 2";
    sel.floorGluing = static_cast<int>(gluing);
    return std::nullopt;
}

Refusal ChooseTimberSizes(DesignSelection& sel, const std::optional<TypedNumber>& width,
                          const std::optional<TypedNumber>& height) {
    sel.width = static_cast<float>(DefaultTimberWidth(sel.sectionFamily));
    if (width) {
        if (Refusal r = CheckRange(kTimberWidthRange, *width)) return r;
        sel.width = static_cast<float>(width->value);
    }
    sel.height = 0;
    if (height) {
        if (Refusal r = CheckRange(kTimberHeightRange, *height)) return r;
        sel.height = height->value;
    }
    return std::nullopt;
}

Refusal CheckLogSize(std::string_view sizeText, bool heightGiven) {
    if (heightGiven) return "pyöröhirren koko annetaan valitsimella --width (?, 170, 6x170)";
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
        else if (*fy != 355) return "--grade ei kelpaa: anna 235, 275 tai 355";
    }
    sel.fy = SteelGradeStrength(sel.steelGradeIndex);
    return std::nullopt;
}

Refusal ChooseSteelSizes(DesignSelection& sel, const SteelSizes& sizes) {
    const SteelSizeUse uses = TraitsOf(sel.sectionFamily).reads;
    const std::array<std::pair<const NumberRange*, const std::optional<TypedNumber>*>, 4> given{{
        {&kSteelWidthRange, &sizes.width},
        {&kSteelHeightRange, &sizes.height},
        {&kSteelWallRange, &sizes.wall},
        {&kSteelDiameterRange, &sizes.diameter}}};
    const bool used[] = {uses.width, uses.height, uses.wall, uses.diameter};
    for (std::size_t i = 0; i < given.size(); ++i)
        if (!used[i] && *given[i].second) return "profiiliperhe " + KeyOf(sel.sectionFamily) + " ei käytä valitsinta " + given[i].first->option;
    if (Refusal r = FirstOutsideRange(given)) return r;
    auto value = [](const std::optional<TypedNumber>& size) { return size ? size->value : 0.0; };
    // Round tubes take their diameter in the width field, as the design window does.
    sel.width = static_cast<float>(uses.diameter ? value(sizes.diameter) : value(sizes.width));
    sel.height = value(sizes.height);
    sel.wallThickness = value(sizes.wall);
    return std::nullopt;
}

Refusal CheckBucklingCalculatorEntries(const BucklingCalculatorEntries& entries) {
    return FirstOutsideRange(std::array<std::pair<const NumberRange*, const std::optional<TypedNumber>*>, 5>{{
        {&kBucklingLengthRange, &entries.lcr},
        {&kC1Range, &entries.c1},
        {&kC2Range, &entries.c2},
        {&kKzRange, &entries.kz},
        {&kKwRange, &entries.kw}}});
}

Refusal CheckNominalSize(const TypedNumber& size) { return CheckRange(kNominalSizeRange, size); }

}  // namespace rakso8
