#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rakso8 {

inline constexpr int kFamilyCount = 22;     // section family codes 0..21
inline constexpr int kFirstSteelFamily = 9;  // codes 0..8 timber, 9..21 steel

/// The material of a section family: timber families show the duration
/// classes in the grade list, steel families the steel grades.
enum class MaterialKind { Timber, Steel };

/// A section family as the design routines know it. The Eurocode and the
/// old national methods share list positions but not strength classes
/// (position 1 is C24 under the Eurocode, T24 under the old methods), so
/// each class is a family of its own; Kerto-S and the steel families are
/// the same under both. The keys ("C24", "KERTO-S", "L-T", ...) appear only
/// in files, texts and on the command line.
enum class SectionFamily {
    None,                   // no family chosen yet
    C18, C24, C30, C35,     // sawn timber, EN 338 classes
    T18, T24, T30, T40,     // sawn timber, the old Finnish classes
    GL24c, GL30c, GL30h,    // glued laminated timber, EN 14080 classes
    L30, L40,               // glued laminated timber, the old classes
    KertoS,                 // "KERTO-S" laminated veneer lumber
    RoundLog,               // "P_H" milled round logs graded C24
    RoundLogOld,            // "PH" milled round logs graded T30
    IPE, INP, HEA, HEB, HEM,  // rolled I sections
    UNP,                    // rolled channels
    RNPU, RSPU, RPPU,       // Ruukki square, rectangular and round tubes from the tables
    SPU, PPU,               // rectangular and round tubes of typed sizes
    EqualAngle,             // "L-T"
    UnequalAngle,           // "L-E"
};

/// What kind of section a family has, for the rules shared by its kind.
enum class FamilyKind { None, Sawn, Glulam, Kerto, RoundLog, RolledI, Channel, RectangularTube, RoundTube, Angle };

/// The size lists of the design window's width and height boxes, one kind
/// per group of families that share them. A leading "?" entry lets the
/// program choose the size.
enum class SizeListKind { None, Sawn, Glulam, Kerto, Log, Rspu, Rnpu, Rppu, Ipe, Inp, He, Unp, EqualAngle, UnequalAngle };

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

/// Everything the program decides by a section family alone.
struct SectionFamilyTraits {
    SectionFamily family;
    const char* key;            // in files, texts and on the command line
    MaterialKind material;
    FamilyKind kind;
    bool eurocodeClass;         // a Eurocode strength class (C…, GL…, P_H); false for KERTO-S and steel
    bool typedSizes;            // the user types the section's sizes (SPU, PPU)
    SizeListKind sizeLists;
    SteelSizeUse reads;         // steel families: the sizes the design reads
    bool bucklingCalculator;    // the lateral-torsional buckling calculator (rolled I sections)
    bool kcrChoosable;          // the user may choose kcr (Eurocode sawn timber, glulam and round logs)
    /// Mass per metre: timber families ρmean·A with this mean density in
    /// kg/m³ (an estimate of what the beam weighs, not a strength value);
    /// 0 for steel, whose mass comes from the section table.
    double meanDensity;
};

/// The traits of `family`.
const SectionFamilyTraits& TraitsOf(SectionFamily family);

/// The key of `family` ("C24", "KERTO-S", "L-T"; "" for None).
std::string KeyOf(SectionFamily family);

/// The family of a key of either method, matched exactly; nothing for an unknown key.
std::optional<SectionFamily> FamilyOfKey(std::string_view key);

/// One section family of the design window: its code and the list entries
/// and families it stands for under the Eurocode and under the old methods.
struct SectionFamilyInfo {
    int code;
    const char* eurocodeEntry;
    SectionFamily eurocodeFamily;
    const char* oldEntry;
    SectionFamily oldFamily;
};

/// The family of `code` (0..21); nothing for any other code.
std::optional<SectionFamilyInfo> FamilyByCode(int code);

/// The code of a family key of either method ("C24" and "T24" give 1;
/// "GL30h" gives 6, the old key "L40" gives 5); nothing for an unknown key.
/// Keys are matched exactly.
std::optional<int> FamilyCodeForKey(std::string_view key);

/// The family that the family list of the method shows at position `code`
/// (old methods: position 6 repeats "Liimapuu L40"); None for an unknown code.
SectionFamily FamilyForCode(int code, bool eurocode);

/// The code that selecting list position `code` under the method gives:
/// the same code, except the repeated L40 at position 6 of the old lists,
/// which is family 5.
int FamilyCodeForPosition(int code, bool eurocode);

// Classification of families.
inline FamilyKind KindOf(SectionFamily family) { return TraitsOf(family).kind; }
inline bool IsSawn(SectionFamily family) { return KindOf(family) == FamilyKind::Sawn; }        // T18..T40, C18..C35
inline bool IsGlulam(SectionFamily family) { return KindOf(family) == FamilyKind::Glulam; }    // L30, L40, GL…
inline bool IsKerto(SectionFamily family) { return family == SectionFamily::KertoS; }
inline bool IsRoundLog(SectionFamily family) { return KindOf(family) == FamilyKind::RoundLog; }  // PH, P_H
inline bool IsTimber(SectionFamily family) { return TraitsOf(family).material == MaterialKind::Timber; }
inline bool IsEurocodeSawn(SectionFamily family) { return IsSawn(family) && TraitsOf(family).eurocodeClass; }
inline bool IsEurocodeGlulam(SectionFamily family) { return IsGlulam(family) && TraitsOf(family).eurocodeClass; }
/// T18..T40, L30, L40: the old methods' rectangular timber classes.
inline bool IsOldRectangular(SectionFamily family) {
    return (IsSawn(family) || IsGlulam(family)) && !TraitsOf(family).eurocodeClass;
}
/// Whether a floor board glued to the joists (a T-section in the vibration
/// check) is offered: Eurocode sawn timber and glulam, and Kerto-S.
inline bool OffersFloorGluing(SectionFamily family) {
    return IsEurocodeSawn(family) || IsEurocodeGlulam(family) || IsKerto(family);
}
/// IPE, INP, HEA, HEB, HEM and UNP: the rolled sections of the tables.
inline bool IsRolled(SectionFamily family) {
    return KindOf(family) == FamilyKind::RolledI || KindOf(family) == FamilyKind::Channel;
}
/// RNPU, RSPU, RPPU, SPU and PPU.
inline bool IsTube(SectionFamily family) {
    return KindOf(family) == FamilyKind::RectangularTube || KindOf(family) == FamilyKind::RoundTube;
}

/// Sawn-timber height list (without the "?" entry), mm.
const std::vector<double>& SawnHeights();
/// Kerto-S height list (without the "?" entry), mm.
const std::vector<double>& KertoHeights();
/// Diameters of the milled round logs of the log section table, mm.
const std::vector<double>& LogDiameters();

/// The width the design window shows by default for a timber family:
/// sawn 50, glulam 90, Kerto-S 27; round logs and steel 0 ("?").
double DefaultTimberWidth(SectionFamily family);

}  // namespace rakso8
