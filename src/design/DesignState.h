#pragma once

#include "design/CheckRecord.h"
#include "design/SectionDeflections.h"
#include "design/SectionFamilies.h"
#include "design/timber/TimberRecords.h"

#include <string>
#include <vector>

namespace rakso8 {

/// The load-duration class of the old national methods, which picks the
/// column of their strength and stiffness factors. None: a Eurocode load
/// duration was chosen last, and the factors read column A.
enum class OldDurationClass { A, B, C, None };

/// "A", "B" or "C"; "" for None.
inline const char* OldDurationLetter(OldDurationClass duration) {
    switch (duration) {
        case OldDurationClass::A: return "A";
        case OldDurationClass::B: return "B";
        case OldDurationClass::C: return "C";
        case OldDurationClass::None: break;
    }
    return "";
}

/// The choices of the design window, kept while the program runs.
struct DesignSelection {
    int family = 1;                 // section family code 0..21
    SectionFamily sectionFamily = SectionFamily::None;  // the family the code stands for under the method
    MaterialKind material = MaterialKind::Timber;
    OldDurationClass oldDuration = OldDurationClass::B;
    int oldDurationIndex = 1;
    int referenceDurationIndex = 1;  // 0 long, 1 medium, 2 short, 3 instantaneous
    int steelGradeIndex = 2;         // 0 S235, 1 S275, 2 S355
    double fy = 0;                   // N/mm²
    double serviceClass = 2;
    int oldMoistureIndex = 1;
    int ecServiceIndex = 1;
    int kcrIndex = 0;                // 0 "kcr=0.67", 1 "kcr=1.00"; the value lives in BeamModel::kcr
    int floorGluing = 0;
    double deflectionDivisor = 300;
    float width = 50;                // b in mm (round log: diameter); 0 = not given
    double height = 0;               // h in mm; 0 = the program chooses
    double wallThickness = 0;
    double logDiameter = 0;
    double logCount = 1;
    std::string reportText;          // the design report, newest block first
    std::vector<CheckedSection> checkHistory;  // the checks of the same runs, newest first

    bool operator==(const DesignSelection&) const = default;
};

/// The steel section under check (units as the section tables: mm, cm², cm⁴, cm³, cm⁶, kg/m).
struct SteelSection {
    double diameter = 0;
    double depth = 0;
    double webThickness = 0;
    double flangeThickness = 0;
    double rootRadius = 0;
    double massPerMetre = 0;
    double area = 0;          // mm²
    double shearArea = 0;     // mm²
    double shearAreaOld = 0;  // cm²
    double secondMoment = 0;
    double elasticModulus = 0;
    double halfSectionModulus = 0;
    double plasticModulus = 0;
    double minorSecondMoment = 0;
    double torsionConstant = 0;
    double warpingConstant = 0;
    int flangeClass = 0;
    int webClass = 0;
};

/// The preliminary lateral-torsional buckling screening of a rectangular or
/// square hollow section (Rautaruukki hollow-section handbook 1997, 2.3.4).
struct TubeBucklingScreening {
    std::string ltbHeadingText;
    std::string ltbVerdictText;
    std::string ltbSpanText;            // one line per span that needs checking
    std::string ltbLeftCantileverText;  // a line when the left cantilever needs checking
    std::string ltbRightCantileverText;
    double ltbSlendernessLimit = 0;  // allowed span / (h − t)
};

/// The deflection verdict of the section under check: the JSON of the
/// command line prints it as "ok" and "Yli", and "" before any check.
enum class Verdict { Unset, Ok, Over };

/// The outcome of the checks of the last design run.
struct DesignResult {
    double momentCapacity = 0;  // kNm
    double shearCapacity = 0;   // kN
    Verdict verdict = Verdict::Unset;
    int combinedOk = 0;
    double maxInteraction = 0;
    double maxInteractionX = 0;
    double maxInteractionM = 0;
    double maxInteractionV = 0;
    double reducedMomentCapacity = 0;
    double reducedMomentX = 0;
    double stationInteraction = 0;
    int stationOk = 0;
};

/// All design state that lives from program start to exit.
struct DesignState {
    /// The user's choices, and the report of the runs since the calculation.
    DesignSelection selection;
    /// The selection as the last run used it: the sizes the search chose,
    /// the round log read from its text. What the results below describe.
    DesignSelection ranWith;
    SteelSection steelSection;
    DesignResult result;
    double resistanceFactor = 1;  // γM0 = γM1 = 1.0
    double shearFactor = 0;       // 1/√3, set by every steel run
    // Steel: why the last steel run refused to design (empty when it ran),
    // and the lateral-torsional buckling screening of tubes.
    std::string steelRefusal;
    TubeBucklingScreening tubeBuckling;

    // Timber design and the serviceability checks of the last run.
    TimberDesignValues timberValues;
    TimberCapacities timberCapacities;
    SectionDeflections deflections;
    BearingResults bearing;
    VibrationResults vibration;
    LateralSupportSpacings lateralSupports;
    DesignIndicators indicators;
};

}  // namespace rakso8
