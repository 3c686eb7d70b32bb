#include "design/steel/RolledSections.h"

#include "model/Numeric.h"

#include <span>

namespace rakso8 {

namespace {

// Minor-axis second moment Iz (cm⁴), torsion constant It (cm⁴) and warping
// constant Iw (cm⁶) by nominal size, with the flange width b and root
// radius r (mm) where the family does not follow a simple rule.
struct SizeValues {
    double size;
    double width;
    double rootRadius;
    double minorSecondMoment;
    double torsionConstant;
    double warpingConstant;
};

constexpr SizeValues kIpeValues[] = {
    {80, 46, 5, 8.8, 0.7, 118},          {100, 55, 7, 15.9, 1.2, 351},
    {120, 64, 7, 27.7, 1.74, 890},       {140, 73, 7, 44.9, 2.45, 1981},
    {160, 82, 9, 68.3, 3.6, 3959},       {180, 91, 9, 101, 4.79, 7431},
    {200, 100, 12, 142, 6.98, 12988},    {220, 110, 12, 205, 9.07, 22672},
    {240, 120, 15, 284, 12.88, 37391},   {270, 135, 15, 420, 15.94, 70578},
    {300, 150, 15, 604, 20.12, 125934},  {330, 160, 18, 788, 28.15, 199097},
    {360, 170, 18, 1043, 37.32, 313580}, {400, 180, 21, 1318, 51.08, 490048},
    {450, 190, 21, 1676, 66.87, 791005}, {500, 200, 21, 2142, 89.29, 1249365},
    {550, 210, 24, 2688, 123.24, 1884098}, {600, 220, 24, 3387, 165.43, 2845527},
};

// HEA and HEB: b = nominal size (300 above 300), r by the size rule.
constexpr SizeValues kHeaValues[] = {
    {100, 0, 0, 133.8, 5.24, 2581},       {120, 0, 0, 230.9, 5.99, 6472},
    {140, 0, 0, 389.3, 8.13, 15064},      {160, 0, 0, 615.6, 12.19, 31410},
    {180, 0, 0, 924.6, 14.8, 60211},      {200, 0, 0, 1336, 20.98, 108000},
    {220, 0, 0, 1955, 28.46, 193266},     {240, 0, 0, 2769, 41.55, 328486},
    {260, 0, 0, 3668, 52.37, 516352},     {280, 0, 0, 4763, 62.1, 785367},
    {300, 0, 0, 6310, 85.17, 1199772},    {320, 0, 0, 6985, 107.97, 1512359},
    {340, 0, 0, 7436, 127.2, 1824364},    {360, 0, 0, 7887, 148.82, 2176576},
    {400, 0, 0, 8564, 189.04, 2942076},   {450, 0, 0, 9465, 243.76, 4147629},
    {500, 0, 0, 10367, 309.27, 5643053},  {550, 0, 0, 10819, 351.54, 7188912},
    {600, 0, 0, 11271, 397.81, 8978203},  {650, 0, 0, 11724, 448.3, 11027133},
    {700, 0, 0, 12179, 513.89, 13351908}, {800, 0, 0, 12639, 596.87, 18290286},
    {900, 0, 0, 13547, 736.77, 24961500}, {1000, 0, 0, 14004, 822.41, 32073875},
};

constexpr SizeValues kHebValues[] = {
    {100, 0, 0, 167.3, 9.25, 3375},       {120, 0, 0, 317.5, 13.84, 9410},
    {140, 0, 0, 549.7, 20.06, 22479},     {160, 0, 0, 889.2, 31.24, 47943},
    {180, 0, 0, 1362.8, 42.16, 93746},    {200, 0, 0, 2003, 59.28, 171125},
    {220, 0, 0, 2843, 76.57, 295418},     {240, 0, 0, 3923, 102.69, 486946},
    {260, 0, 0, 5135, 123.78, 753651},    {280, 0, 0, 6595, 143.72, 1130155},
    {300, 0, 0, 8563, 185.05, 1687791},   {320, 0, 0, 9239, 225.07, 2068712},
    {340, 0, 0, 9690, 257.2, 2453634},    {360, 0, 0, 10141, 292.45, 2883252},
    {400, 0, 0, 10819, 355.75, 3817152},  {450, 0, 0, 11721, 440.48, 5258448},
    {500, 0, 0, 12624, 538.44, 7017696},  {550, 0, 0, 13077, 600.33, 8855763},
    {600, 0, 0, 13530, 667.18, 10965375}, {650, 0, 0, 13984, 739.2, 13362740},
    {700, 0, 0, 14441, 830.94, 16064064}, {800, 0, 0, 14904, 946.02, 21840229},
    {900, 0, 0, 15816, 1137.47, 29461359}, {1000, 0, 0, 16276, 1254.42, 37636488},
};

// HE M after EN 10365: HE 300 M is 310 mm wide, HE 180 M has r = 15 mm and
// HE 140 M has Iw = 54.33·10³ cm⁶.
constexpr SizeValues kHemValues[] = {
    {100, 106, 12, 399.2, 68.21, 9925},       {120, 126, 12, 702.8, 91.66, 24786},
    {140, 146, 12, 1144.3, 120.01, 54330},    {160, 166, 15, 1758.8, 162.43, 108054},
    {180, 186, 15, 2580.1, 203.27, 199326},   {200, 206, 18, 3651, 259.41, 346258},
    {220, 226, 18, 5012, 315.27, 572684},     {240, 248, 21, 8153, 627.9, 1151987},
    {260, 268, 24, 10449, 719.02, 1728347},   {280, 288, 24, 13163, 807.28, 2520227},
    {300, 310, 27, 19403, 1407.58, 4386028},  {320, 309, 27, 19709, 1500.59, 5003865},
    {340, 309, 27, 19711, 1506.15, 5584496},  {360, 308, 27, 19552, 1507.44, 6137021},
    {400, 307, 27, 19335, 1514.59, 7410304},  {450, 307, 27, 19339, 1528.79, 9251499},
    {500, 306, 27, 19155, 1538.72, 11186745}, {550, 306, 27, 19158, 1553.54, 13515630},
    {600, 305, 27, 18975, 1564.09, 15907585}, {650, 305, 27, 18979, 1578.91, 18649516},
    {700, 304, 27, 18797, 1589.46, 21397493}, {800, 303, 30, 18627, 1645.64, 27775287},
    {900, 302, 30, 18452, 1671.01, 34746261}, {1000, 302, 30, 18459, 1701.27, 43015036},
};

// INP flange widths (DIN 1025-1); r = tw.
constexpr SizeValues kInpValues[] = {
    {80, 42, 0, 0, 0, 0},   {100, 50, 0, 0, 0, 0},  {120, 58, 0, 0, 0, 0},
    {140, 66, 0, 0, 0, 0},  {160, 74, 0, 0, 0, 0},  {180, 82, 0, 0, 0, 0},
    {200, 90, 0, 0, 0, 0},  {220, 98, 0, 0, 0, 0},  {240, 106, 0, 0, 0, 0},
    {260, 113, 0, 0, 0, 0}, {280, 119, 0, 0, 0, 0}, {300, 125, 0, 0, 0, 0},
    {320, 131, 0, 0, 0, 0}, {340, 137, 0, 0, 0, 0}, {360, 143, 0, 0, 0, 0},
    {380, 149, 0, 0, 0, 0}, {400, 155, 0, 0, 0, 0}, {425, 163, 0, 0, 0, 0},
    {450, 170, 0, 0, 0, 0}, {475, 178, 0, 0, 0, 0}, {500, 185, 0, 0, 0, 0},
    {550, 200, 0, 0, 0, 0}, {600, 215, 0, 0, 0, 0},
};

// UNP flange width b and root radius r1 after DIN 1026-1.
constexpr SizeValues kUnpValues[] = {
    {30, 33, 7, 0, 0, 0},       {40, 35, 7, 0, 0, 0},       {50, 38, 7, 0, 0, 0},
    {65, 42, 7.5, 0, 0, 0},     {80, 45, 8, 0, 0, 0},       {100, 50, 8.5, 0, 0, 0},
    {120, 55, 9, 0, 0, 0},      {140, 60, 10, 0, 0, 0},     {160, 65, 10.5, 0, 0, 0},
    {180, 70, 11, 0, 0, 0},     {200, 75, 11.5, 0, 0, 0},   {220, 80, 12.5, 0, 0, 0},
    {240, 85, 13, 0, 0, 0},     {260, 90, 14, 0, 0, 0},     {280, 95, 15, 0, 0, 0},
    {300, 100, 16, 0, 0, 0},    {320, 100, 17.5, 0, 0, 0},  {350, 100, 16, 0, 0, 0},
    {380, 102, 16, 0, 0, 0},    {400, 110, 18, 0, 0, 0},
};

std::span<const SizeValues> ValuesOf(SectionFamily family) {
    switch (family) {
        case SectionFamily::IPE: return kIpeValues;
        case SectionFamily::HEA: return kHeaValues;
        case SectionFamily::HEB: return kHebValues;
        case SectionFamily::HEM: return kHemValues;
        case SectionFamily::INP: return kInpValues;
        case SectionFamily::UNP: return kUnpValues;
        default: return {};
    }
}

const SizeValues* FindSize(SectionFamily family, double nominalSize) {
    for (const SizeValues& values : ValuesOf(family))
        if (values.size == nominalSize) return &values;
    return nullptr;
}

/// Root radius of HE A and HE B sections by nominal size (mm).
double HeRootRadius(double size) {
    if (size <= 140) return 12;
    if (size <= 180) return 15;
    if (size <= 220) return 18;
    if (size <= 240) return 21;
    if (size <= 280) return 24;
    if (size <= 700) return 27;
    return 30;
}

bool HasFlangeWidthRule(SectionFamily family) {
    return family == SectionFamily::HEA || family == SectionFamily::HEB;
}

}  // namespace

RolledSupplement RolledSupplementFor(SectionFamily family, double nominalSize,
                                     double webThickness) {
    RolledSupplement supplement;
    const SizeValues* values = FindSize(family, nominalSize);
    if (values != nullptr) {
        supplement.width = values->width;
        supplement.rootRadius = values->rootRadius;
        supplement.minorSecondMoment = values->minorSecondMoment;
        supplement.torsionConstant = values->torsionConstant;
        supplement.warpingConstant = values->warpingConstant;
    }
    if (HasFlangeWidthRule(family)) {
        supplement.width = nominalSize > 300 ? 300 : nominalSize;
        supplement.rootRadius = HeRootRadius(nominalSize);
    }
    if (family == SectionFamily::INP) supplement.rootRadius = webThickness;
    return supplement;
}

double ClassificationRootRadius(SectionFamily family, double nominalSize,
                                double webThickness, bool eurocode) {
    if (family == SectionFamily::INP || (family == SectionFamily::UNP && !eurocode)) return webThickness;
    return RolledSupplementFor(family, nominalSize, webThickness).rootRadius;
}

void ReadRolledRow(SectionFamily family, const SectionTable& table, int row,
                   SteelSection& section, DesignSelection& selection) {
    const double nominalSize = table.value(row, 1);
    selection.height = nominalSize;
    section.massPerMetre = table.value(row, 2);
    section.secondMoment = table.value(row, 3);
    section.elasticModulus = table.value(row, 4);
    section.webThickness = table.value(row, 5);
    section.depth = table.value(row, 6);
    section.flangeThickness = table.value(row, 7);
    section.halfSectionModulus = table.value(row, 8);

    const RolledSupplement supplement =
        RolledSupplementFor(family, nominalSize, section.webThickness);
    selection.width = static_cast<float>(supplement.width);
    section.rootRadius = supplement.rootRadius;
    section.minorSecondMoment = supplement.minorSecondMoment;
    section.torsionConstant = supplement.torsionConstant;
    section.warpingConstant = supplement.warpingConstant;

    const double b = supplement.width;
    const double h = section.depth;
    const double tf = section.flangeThickness;
    const double tw = section.webThickness;
    const double r = section.rootRadius;
    if (family == SectionFamily::INP || family == SectionFamily::UNP)
        section.area = 100.0 * section.massPerMetre / 0.7865;
    else
        section.area = 2.0 * b * tf + tw * (h - 2.0 * tf) + 0.86 * r * r;
    const double webAndFillets = family == SectionFamily::UNP ? tw + r : tw + 2.0 * r;
    section.shearArea = section.area - 2.0 * b * tf + webAndFillets * tf;
    section.shearAreaOld = RoundTo((h - tf) * tw / 100.0, 2);
}

}  // namespace rakso8
