/*
 * Turns a timber family, design code, service class and duration choices into design strengths,
 * stiffness and modification factors. MaterialRow picks a table row, and ComputeMaterialValues
 * reads that row from the table of the design code, takes kmod and kdef from the service class,
 * and scales the characteristic values: for the Eurocode by kmodRef/γM, for the old methods by
 * OldStrengthFactor and a stiffness factor from OldMethodFactor. PrepareMaterialValues gathers the
 * inputs from the model, results and selection, and carries the steel moduli and the previous
 * E0,05 across the recomputation.
 */
#include "design/timber/MaterialValues.h"

#include "design/SectionFamilies.h"

#include <array>
#include <cmath>

namespace rakso8 {

namespace {

// One table row of characteristic values in N/mm², read as a whole by ComputeMaterialValues.
struct MaterialRowValues {
    double fm, fc90, fv, E0mean;
};

// Rows 1..8 (index 0 unused), N/mm².
constexpr std::array<MaterialRowValues, 9> kEurocodeTable{{
    {0, 0, 0, 0},
    {35, 2.7, 4, 13000},
    {30, 2.7, 4, 12000},
    {24, 2.5, 4, 11000},
    {18, 2.2, 3.4, 9000},
    {30, 2.5, 3.5, 13600},
    {24, 2.5, 3.5, 11000},
    {44, 6, 4.1, 13800},
    {30, 2.5, 3.5, 13000},
}};

// Used for both old methods; for the permissible-stress method rows 1..7 are then replaced from
// the next table, so row 8 stays all zero there too.
constexpr std::array<MaterialRowValues, 9> kLimitStateTable{{
    {0, 0, 0, 0},
    {29, 4.5, 2, 8500},
    {23, 3.7, 2, 7000},
    {20, 3.1, 2, 6500},
    {16, 2.6, 2, 5500},
    {31, 4.3, 2.4, 8500},
    {25, 3.5, 2.4, 7000},
    {37, 7, 3.5, 10400},
    {0, 0, 0, 0},  // no old-method family uses row 8
}};

constexpr std::array<MaterialRowValues, 9> kPermissibleStressTable{{
    {0, 0, 0, 0},
    {13.9, 1.8, 0.96, 8500},
    {11.1, 1.8, 0.96, 7000},
    {9.6, 1.5, 0.96, 6500},
    {7.7, 1.3, 0.96, 5500},
    {14.9, 2.1, 1.15, 8500},
    {12, 1.7, 1.15, 7000},
    {18, 3.5, 1.7, 10000},
    {0, 0, 0, 0},
}};

// k(row, column A/B/C), rows 1..7.
constexpr std::array<std::array<double, 3>, 8> kOldFactors{{
    {0, 0, 0},
    {0.8, 1, 1.3},
    {0.65, 0.85, 1},
    {0.6, 0.75, 0.9},
    {0.8, 1, 1.3},
    {0.7, 1, 1.3},
    {0.6, 0.8, 1},
    {0.35, 0.6, 0.8},
}};

// kmod of the permanent, long, medium, short and instantaneous classes, then kdef.
struct ServiceClassFactors {
    double perm, lng, medium, shrt;
    float inst;
    double kdef;
};

// Service classes 1 and 2 differ only in kdef; any other value, 3, 4 or out of range, gets the
// last set.
ServiceClassFactors FactorsOfServiceClass(double serviceClass) {
    if (serviceClass == 1) return {0.6, 0.7, 0.8, 0.9, 1.1f, 0.6};
    if (serviceClass == 2) return {0.6, 0.7, 0.8, 0.9, 1.1f, 0.8};
    return {0.5, 0.55, 0.65, 0.7, 0.9f, 2.0};
}

// The old methods take a fixed γM whatever the family; under the Eurocode sawn timber and every
// other family fall back to 1.3.
double GammaM(SectionFamily family, DesignCode designCode) {
    if (designCode == DesignCode::PermissibleStress) return 1;
    if (designCode == DesignCode::LimitState) return 1.3;
    if (IsEurocodeGlulam(family)) return 1.25;
    if (IsKerto(family)) return 1.2;
    return 1.3;
}

// E0,05 of the lateral-buckling calculator; 0 for keys without a value.
double E005Of(SectionFamily family) {
    if (family == SectionFamily::C18) return 6000;
    if (family == SectionFamily::C24) return 7400;
    if (family == SectionFamily::C30) return 8000;
    if (family == SectionFamily::C35) return 8700;
    if (family == SectionFamily::GL24c) return 9100;
    if (family == SectionFamily::GL30c) return 10800;
    if (family == SectionFamily::GL30h) return 11100;
    if (family == SectionFamily::KertoS) return 11600;
    return 0;
}

}  // namespace

// Each row pairs old families with their Eurocode counterpart; row 8 is reached only by GL30c, and
// an unknown family shares row 4.
int MaterialRow(SectionFamily family) {
    if (family == SectionFamily::T40 || family == SectionFamily::C35) return 1;
    if (family == SectionFamily::T30 || family == SectionFamily::C30) return 2;
    if (family == SectionFamily::T24 || family == SectionFamily::RoundLogOld || family == SectionFamily::C24 || family == SectionFamily::RoundLog) return 3;
    if (family == SectionFamily::T18 || family == SectionFamily::C18) return 4;
    if (family == SectionFamily::L40 || family == SectionFamily::GL30h) return 5;
    if (family == SectionFamily::L30 || family == SectionFamily::GL24c) return 6;
    if (family == SectionFamily::KertoS) return 7;
    if (family == SectionFamily::GL30c) return 8;
    return 4;
}

// B picks column 1, C column 2, and A, None or anything else column 0; a row outside 1..7 gives 0,
// which zeroes every strength or modulus it scales.
double OldMethodFactor(int row, OldDurationClass duration) {
    if (row < 1 || row > 7) return 0;
    const std::size_t column = duration == OldDurationClass::B ? 1 : duration == OldDurationClass::C ? 2 : 0;
    return kOldFactors[static_cast<std::size_t>(row)][column];
}

// Service class 3 maps to row 2; any value other than 1, 2 or 3 maps to row 3.
double OldStrengthFactor(double serviceClass, OldDurationClass duration) {
    const int row = (serviceClass == 1 || serviceClass == 2) ? 1 : serviceClass == 3 ? 2 : 3;
    return OldMethodFactor(row, duration);
}

TimberDesignValues ComputeMaterialValues(const MaterialInputs& in) {
    TimberDesignValues v;
    const bool eurocode = in.designCode == DesignCode::Eurocode;
    const bool permissible = in.designCode == DesignCode::PermissibleStress;
    // MaterialRow returns only 1..8, so the index stays inside every nine-entry table.
    const auto row = static_cast<std::size_t>(MaterialRow(in.family));
    MaterialRowValues m = eurocode ? kEurocodeTable[row] : kLimitStateTable[row];
    if (permissible && row <= 7) m = kPermissibleStressTable[row];

    // Service class 4, or any unlisted value, reads stiffness row 7.
    const int stiffnessRow = in.serviceClass == 1   ? 4
                             : in.serviceClass == 2 ? 5
                             : in.serviceClass == 3 ? 6
                                                    : 7;

    const ServiceClassFactors f = FactorsOfServiceClass(in.serviceClass);
    v.kmodPerm = f.perm;
    v.kmodLong = f.lng;
    v.kmodMedium = f.medium;
    v.kmodShort = f.shrt;
    v.kmodInst = static_cast<double>(f.inst);
    v.kdef = f.kdef;
    // Index 1 and any index not listed select the medium-term kmod.
    switch (in.referenceDurationIndex) {
        case 0: v.kmodRef = v.kmodLong; break;
        case 2: v.kmodRef = v.kmodShort; break;
        case 3: v.kmodRef = v.kmodInst; break;
        default: v.kmodRef = v.kmodMedium; break;
    }

    v.fmk = m.fm;
    v.fc90k = m.fc90;
    v.fvk = m.fv;
    v.gammaM = GammaM(in.family, in.designCode);

    // Example: C24 (row 3), service class 2, reference index 1 gives kmodRef 0.8 and γM 1.3, so
    // fmd = 0.8·24/1.3 ≈ 14.77 N/mm².
    if (eurocode) {
        v.fmd = v.kmodRef * v.fmk / v.gammaM;
        v.fc90d = v.kmodRef * v.fc90k / v.gammaM;
        v.fvd = v.kmodRef * v.fvk / v.gammaM;
        v.E0mean = m.E0mean;
    } else {
        const double k = OldStrengthFactor(in.serviceClass, in.oldDuration);
        const double kStiff = OldMethodFactor(stiffnessRow, in.oldDuration);
        // Example: limit state, T24 (row 3), service class 1, class B gives k = 1 and fmd = 20/1.3
        // ≈ 15.38 N/mm².
        const double scale = permissible ? in.loadRatioFactor * k : k / 1.3;
        v.fmd = scale * v.fmk;
        v.fc90d = scale * v.fc90k;
        v.fvd = scale * v.fvk;
        v.E0mean = kStiff * m.E0mean;
    }
    // Families without a listed E0,05 keep the value passed in, which PrepareMaterialValues takes
    // from the current state.
    const double e005 = E005Of(in.family);
    v.E005 = e005 > 0 ? e005 : in.previousE005;
    return v;
}

void PrepareMaterialValues(const BeamModel& model, const CalculationResults& results, DesignState& design) {
    const DesignSelection& sel = design.selection;
    // The steel path returns before any timber value is formed, leaving the other timber fields as
    // they were.
    if (!IsTimber(sel.sectionFamily)) {
        design.timberValues.steelE = 210000;
        design.timberValues.steelG = 81000;
        design.resistanceFactor = 1;
        design.shearFactor = 1 / std::sqrt(3.0);
        return;
    }
    MaterialInputs in;
    in.family = sel.sectionFamily;
    in.designCode = model.designCode;
    in.serviceClass = sel.serviceClass;
    in.oldDuration = sel.oldDuration;
    in.referenceDurationIndex = sel.referenceDurationIndex;
    in.loadRatioFactor = results.loadRatioFactor;
    in.previousE005 = design.timberValues.E005;
    // ComputeMaterialValues returns a fresh record, so the steel moduli are saved first and
    // written back after; without this they would be replaced by the new record's values.
    const double steelE = design.timberValues.steelE;
    const double steelG = design.timberValues.steelG;
    design.timberValues = ComputeMaterialValues(in);
    design.timberValues.steelE = steelE;
    design.timberValues.steelG = steelG;
}

}  // namespace rakso8
