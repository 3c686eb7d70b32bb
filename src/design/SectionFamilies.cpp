#include "design/SectionFamilies.h"

#include <array>
#include <iterator>

namespace rakso8 {

namespace {

using F = SectionFamily;
using K = FamilyKind;
using S = SizeListKind;
constexpr MaterialKind kTimber = MaterialKind::Timber;
constexpr MaterialKind kSteel = MaterialKind::Steel;
constexpr SteelSizeUse kNoSteelSizes{};
constexpr SteelSizeUse kWidth{true, false, false, false};
constexpr SteelSizeUse kHeight{false, true, false, false};
constexpr SteelSizeUse kDiameter{false, false, false, true};

// Mean densities ρmean: EN 338:2016 for sawn timber, with the old Finnish
// T-classes as their C-class counterparts (T18 C18, T24 C24, T30 C30, T40
// C40); EN 14080:2013 for glulam, the old L30 and L40 as GL24c and GL30c;
// the maker's declared value for Kerto-S (EN 14374); round logs as their
// grade (P_H C24, PH T30).
// clang-format off
constexpr SectionFamilyTraits kTraits[] = {
//   family          key        material kind               EC     typed  size lists     reads                      LTB    kcr    ρmean
    {F::None,         "",        kSteel,  K::None,           false, false, S::None,         kNoSteelSizes,             false, false, 0},
    {F::C18,          "C18",     kTimber, K::Sawn,           true,  false, S::Sawn,         kNoSteelSizes,             false, true,  380},
    {F::C24,          "C24",     kTimber, K::Sawn,           true,  false, S::Sawn,         kNoSteelSizes,             false, true,  420},
    {F::C30,          "C30",     kTimber, K::Sawn,           true,  false, S::Sawn,         kNoSteelSizes,             false, true,  460},
    {F::C35,          "C35",     kTimber, K::Sawn,           true,  false, S::Sawn,         kNoSteelSizes,             false, true,  470},
    {F::T18,          "T18",     kTimber, K::Sawn,           false, false, S::Sawn,         kNoSteelSizes,             false, false, 380},
    {F::T24,          "T24",     kTimber, K::Sawn,           false, false, S::Sawn,         kNoSteelSizes,             false, false, 420},
    {F::T30,          "T30",     kTimber, K::Sawn,           false, false, S::Sawn,         kNoSteelSizes,             false, false, 460},
    {F::T40,          "T40",     kTimber, K::Sawn,           false, false, S::Sawn,         kNoSteelSizes,             false, false, 480},
    {F::GL24c,        "GL24c",   kTimber, K::Glulam,         true,  false, S::Glulam,       kNoSteelSizes,             false, true,  400},
    {F::GL30c,        "GL30c",   kTimber, K::Glulam,         true,  false, S::Glulam,       kNoSteelSizes,             false, true,  430},
    {F::GL30h,        "GL30h",   kTimber, K::Glulam,         true,  false, S::Glulam,       kNoSteelSizes,             false, true,  480},
    {F::L30,          "L30",     kTimber, K::Glulam,         false, false, S::Glulam,       kNoSteelSizes,             false, false, 400},
    {F::L40,          "L40",     kTimber, K::Glulam,         false, false, S::Glulam,       kNoSteelSizes,             false, false, 430},
    {F::KertoS,       "KERTO-S", kTimber, K::Kerto,          false, false, S::Kerto,        kNoSteelSizes,             false, false, 510},
    {F::RoundLog,     "P_H",     kTimber, K::RoundLog,       true,  false, S::Log,          kNoSteelSizes,             false, true,  420},
    {F::RoundLogOld,  "PH",      kTimber, K::RoundLog,       false, false, S::Log,          kNoSteelSizes,             false, false, 460},
    {F::IPE,          "IPE",     kSteel,  K::RolledI,        false, false, S::Ipe,          kHeight,                   true,  false, 0},
    {F::INP,          "INP",     kSteel,  K::RolledI,        false, false, S::Inp,          kHeight,                   false, false, 0},
    {F::HEA,          "HEA",     kSteel,  K::RolledI,        false, false, S::He,           kHeight,                   true,  false, 0},
    {F::HEB,          "HEB",     kSteel,  K::RolledI,        false, false, S::He,           kHeight,                   true,  false, 0},
    {F::HEM,          "HEM",     kSteel,  K::RolledI,        false, false, S::He,           kHeight,                   true,  false, 0},
    {F::UNP,          "UNP",     kSteel,  K::Channel,        false, false, S::Unp,          kHeight,                   false, false, 0},
    {F::RNPU,         "RNPU",    kSteel,  K::RectangularTube, false, false, S::Rnpu,        kWidth,                    false, false, 0},
    {F::RSPU,         "RSPU",    kSteel,  K::RectangularTube, false, false, S::Rspu,        kWidth,                    false, false, 0},
    {F::RPPU,         "RPPU",    kSteel,  K::RoundTube,      false, false, S::Rppu,         kDiameter,                 false, false, 0},
    {F::SPU,          "SPU",     kSteel,  K::RectangularTube, false, true, S::Rnpu,         {true, true, true, false}, false, false, 0},
    {F::PPU,          "PPU",     kSteel,  K::RoundTube,      false, true,  S::None,         {false, false, true, true}, false, false, 0},
    {F::EqualAngle,   "L-T",     kSteel,  K::Angle,          false, false, S::EqualAngle,   kWidth,                    false, false, 0},
    {F::UnequalAngle, "L-E",     kSteel,  K::Angle,          false, false, S::UnequalAngle, kWidth,                    false, false, 0},
};
// clang-format on

constexpr bool TraitsInEnumOrder() {
    for (std::size_t i = 0; i < std::size(kTraits); ++i)
        if (static_cast<std::size_t>(kTraits[i].family) != i) return false;
    return std::size(kTraits) == static_cast<std::size_t>(F::UnequalAngle) + 1;
}
static_assert(TraitsInEnumOrder(), "one row per family, in the order of the enum");

constexpr std::array<SectionFamilyInfo, kFamilyCount> kFamilies{{
    {0, "Sahatavarapalkki C18", F::C18, "Sahatavarapalkki T18", F::T18},
    {1, "Sahatavarapalkki C24", F::C24, "Sahatavarapalkki T24", F::T24},
    {2, "Sahatavarapalkki C30", F::C30, "Sahatavarapalkki T30", F::T30},
    {3, "Sahatavarapalkki C35", F::C35, "Sahatavarapalkki T40", F::T40},
    {4, "Liimapuu GL24c", F::GL24c, "Liimapuu L30", F::L30},
    {5, "Liimapuu GL30c", F::GL30c, "Liimapuu L40", F::L40},
    {6, "Liimapuu GL30h", F::GL30h, "Liimapuu L40", F::L40},
    {7, "Kerto-S", F::KertoS, "Kerto-S", F::KertoS},
    {8, "Pyorohirsi P_H", F::RoundLog, "Pyöröhirsi PH", F::RoundLogOld},
    {9, "Valssattu palkki IPE", F::IPE, "Valssattu palkki IPE", F::IPE},
    {10, "Valssattu palkki INP", F::INP, "Valssattu palkki INP", F::INP},
    {11, "Valssattu palkki HEA", F::HEA, "Valssattu palkki HEA", F::HEA},
    {12, "Valssattu palkki HEB", F::HEB, "Valssattu palkki HEB", F::HEB},
    {13, "Valssattu palkki HEM", F::HEM, "Valssattu palkki HEM", F::HEM},
    {14, "Valssattu palkki UNP", F::UNP, "Valssattu palkki UNP", F::UNP},
    {15, "(Ruukin) neliöputkipalkki ", F::RNPU, "(Ruukin) neliöputkipalkki ", F::RNPU},
    {16, "(Ruukin) suorakaideputkipalkki ", F::RSPU, "(Ruukin) suorakaideputkipalkki ", F::RSPU},
    {17, "(Ruukin) pyöreä putkipalkki ", F::RPPU, "(Ruukin) pyöreä putkipalkki ", F::RPPU},
    {18, "Suorakaideputkipalkki ", F::SPU, "Suorakaideputkipalkki ", F::SPU},
    {19, "Pyöreä putkipalkki ", F::PPU, "Pyöreä putkipalkki ", F::PPU},
    {20, "Valssattu tasakylkinen L-palkki", F::EqualAngle, "Valssattu tasakylkinen L-palkki", F::EqualAngle},
    {21, "Valssattu erikylkinen L-palkki", F::UnequalAngle, "Valssattu erikylkinen L-palkki", F::UnequalAngle},
}};

}  // namespace

const SectionFamilyTraits& TraitsOf(SectionFamily family) {
    return kTraits[static_cast<std::size_t>(family)];
}

std::string KeyOf(SectionFamily family) { return TraitsOf(family).key; }

std::optional<SectionFamily> FamilyOfKey(std::string_view key) {
    if (key.empty()) return std::nullopt;
    for (const SectionFamilyTraits& traits : kTraits)
        if (key == traits.key) return traits.family;
    return std::nullopt;
}

std::optional<SectionFamilyInfo> FamilyByCode(int code) {
    if (code < 0 || code >= kFamilyCount) return std::nullopt;
    return kFamilies[static_cast<std::size_t>(code)];
}

std::optional<int> FamilyCodeForKey(std::string_view key) {
    const auto family = FamilyOfKey(key);
    if (!family) return std::nullopt;
    for (const SectionFamilyInfo& f : kFamilies)
        if (f.eurocodeFamily == *family || f.oldFamily == *family) return f.code;  // L40 finds 5 first
    return std::nullopt;
}

SectionFamily FamilyForCode(int code, bool eurocode) {
    const auto family = FamilyByCode(code);
    if (!family) return SectionFamily::None;
    return eurocode ? family->eurocodeFamily : family->oldFamily;
}

int FamilyCodeForPosition(int code, bool eurocode) {
    return (!eurocode && code == 6) ? 5 : code;
}

const std::vector<double>& SawnHeights() {
    static const std::vector<double> heights{19,  22,  25,  32,  38,  44,  50, 63,
                                             75,  100, 125, 150, 175, 200, 225};
    return heights;
}

const std::vector<double>& KertoHeights() {
    static const std::vector<double> heights{200, 260, 300, 360, 400, 450, 500, 600, 900};
    return heights;
}

const std::vector<double>& LogDiameters() {
    static const std::vector<double> diameters{150, 170, 200, 230};
    return diameters;
}

double DefaultTimberWidth(SectionFamily family) {
    switch (KindOf(family)) {
        case FamilyKind::Sawn: return 50;
        case FamilyKind::Glulam: return 90;
        case FamilyKind::Kerto: return 27;
        default: return 0;
    }
}

}  // namespace rakso8
