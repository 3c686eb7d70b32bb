#include "design/steel/RolledChecks.h"

#include "design/steel/RolledSections.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rakso8 {

namespace {

struct SlendernessRatios {
    double flange;  // c/tf of the flange outstand
    double web;     // c/tw of the web
};

SlendernessRatios RatiosOf(double b, double tf, double tw, double h, double r) {
    return {(b / 2.0 - tw / 2.0 - r) / tf, (h - 2.0 * (tf + r)) / tw};
}

}  // namespace

int ClassOf(double ratio, double limit1, double limit2, double limit3) {
    if (ratio <= limit1) return 1;
    if (ratio <= limit2) return 2;
    if (ratio <= limit3) return 3;
    return 4;
}

RolledClassification ClassifyEurocode(SectionFamily family, double nominalSize, double b,
                                      double tf, double tw, double h, double fy) {
    RolledClassification classification;
    classification.rootRadius = ClassificationRootRadius(family, nominalSize, tw, true);
    const double epsilon = std::sqrt(235.0 / fy);
    const SlendernessRatios ratios = RatiosOf(b, tf, tw, h, classification.rootRadius);
    classification.flangeClass = ClassOf(ratios.flange, 9 * epsilon, 10 * epsilon, 14 * epsilon);
    classification.webClass = ClassOf(ratios.web, 72 * epsilon, 83 * epsilon, 124 * epsilon);
    return classification;
}

RolledClassification ClassifyOldCode(SectionFamily family, double nominalSize, double b,
                                     double tf, double tw, double h, double fy, double E) {
    RolledClassification classification;
    classification.rootRadius = ClassificationRootRadius(family, nominalSize, tw, false);
    const double k = std::sqrt(E / fy);
    const SlendernessRatios ratios = RatiosOf(b, tf, tw, h, classification.rootRadius);
    classification.flangeClass = ClassOf(ratios.flange, 0.3 * k, 0.36 * k, 0.44 * k);
    classification.webClass =
        ClassOf(ratios.web, 2.4 * k, 3.0 * k, std::numeric_limits<double>::infinity());
    return classification;
}

void CombinedCheckEurocode(const SteelSection& section, double alpha, double fy,
                           double resistanceFactor, double M, double V, double stationX,
                           EurocodeCombinedCheck& state, DesignResult& result) {
    const double moment = M / 1e6;
    const double shear = V / 1000.0;
    const double tw = section.webThickness;
    const double plasticModulus = section.elasticModulus * alpha;
    // Aw = hw·tw with hw the web depth between the flanges, EN 1993-1-1 6.2.8(5).
    const double webArea = tw * (section.depth - 2.0 * section.flangeThickness);
    if (shear <= result.shearCapacity / 2.0) return;
    const double rho = std::pow(2.0 * shear / result.shearCapacity - 1.0, 2);
    // M_V,Rd never exceeds the section's own bending resistance
    // (EN 1993-1-1 6.2.8(5)), which matters for class-3 sections.
    const double reducedCapacity = std::min(
        (1000.0 * plasticModulus - rho * webArea * webArea / (4.0 * tw)) * fy * resistanceFactor /
            1e6,
        result.momentCapacity);
    const double ratio = moment / reducedCapacity;
    if (ratio > state.largestRatio) {
        state.largestRatio = ratio;
        result.reducedMomentCapacity = reducedCapacity;
        result.reducedMomentX = std::trunc(stationX);
    }
    if (state.largestRatio > 1) {
        result.stationOk = 0;
        result.combinedOk = 0;
    }
}

void CombinedCheckOldCode(double h, double tf, double tw, double areaEstimate,
                          double elasticModulus, double fy, double M, double V, int flangeClass,
                          int webClass, DesignResult& result) {
    const double moment = M / 1e6;
    const double shear = V / 1000.0;
    const double webArea = tw * (h - tf) / 100.0;
    const double webShearCapacity = 0.6 * fy * tw * (h - tf) / 1000.0;
    if (shear > webShearCapacity) return;

    if (flangeClass <= 2 && webClass <= 2) {
        const double shareOfShear = shear / webShearCapacity;
        const double eta = shareOfShear <= 1.0 / 3.0 ? 1.0 : std::sqrt(1.0 - shareOfShear * shareOfShear);
        const double reducedArea = areaEstimate - webArea * (1.0 - eta);
        const double beta = webArea * eta / reducedArea;
        const double axialCapacity = fy * reducedArea / 10.0;
        const double reducedMoment = axialCapacity * ((h - tf) / 10.0) * (2.0 - beta) * 0.25 / 100.0;
        result.stationInteraction = moment / reducedMoment;
        result.stationOk = result.stationInteraction > 1 ? 0 : 1;
        return;
    }
    if (flangeClass == 3 || webClass == 3) {
        const double sigma = 1000.0 * (moment / elasticModulus) * (h / 2.0 - tf) / (h / 2.0);
        const double tau = 1000.0 * shear / (tw * (h - tf));
        result.stationInteraction = std::sqrt(sigma * sigma + 3.0 * tau * tau) / (1.1 * fy);
        result.stationOk = result.stationInteraction > 1 ? 0 : 1;
    }
}

}  // namespace rakso8
