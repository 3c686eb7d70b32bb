#include "design/steel/TubeChecks.h"

#include "model/Numeric.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rakso8 {

namespace {

constexpr double kPiSection = 3.1416;  // π of the tube section formulas
constexpr double kHalfDiscCentroid = 0.4244;  // 4/(3π)
constexpr double kMaxShapeFactor = 1.2;

double Square(double x) { return x * x; }

/// First moment (mm³) about the axis of one pair of corners at distance
/// a = h − y (upper pair) or y (lower pair) from the axis to the outer fibre.
double CornerFirstMoment(double r, double t, double a) {
    const double inner = r - t;
    return kPiSection * r * r / 2.0 * (kHalfDiscCentroid * r + a - r) -
           kPiSection * inner * inner / 2.0 * (kHalfDiscCentroid * inner + a - r);
}

/// Transfer second moment (mm⁴) of one pair of corners, as CornerFirstMoment.
double CornerTransferMoment(double r, double t, double a) {
    const double inner = r - t;
    return kPiSection * r * r / 2.0 * Square(kHalfDiscCentroid * r + a - r) -
           kPiSection * inner * inner / 2.0 * Square(kHalfDiscCentroid * inner + a - r);
}

/// Effective width of a plate of flat width c and buckling factor k
/// (Winter's formula with the limits of the program's tube rules).
double EffectiveWidth(double c, double t, double k, double fy, double E) {
    const double sigmaCr = k * std::numbers::pi * std::numbers::pi * E / (10.92 * Square(c / t));
    const double lambda = std::sqrt(fy / sigmaCr);
    if (lambda <= 0.72) return c;
    if (lambda <= 5) return c * (1.0 - 0.2 / lambda) / lambda;
    return 0;
}

/// Shear strength τR (N/mm²) of a web by its slenderness λ (old code).
double WebShearStrength(double lambda, double fy) {
    if (lambda <= 0.9) return 0.6 * fy;
    if (lambda <= 1.6) return fy * (0.84 - 0.26 * lambda);
    if (lambda <= 5) return 1.04 * fy / (lambda + 0.9);
    return 0;
}

/// First moment of half a rectangular tube (cm³) about its centroid, the S
/// of the web shear stress τ = V·S/(I·2t) (B7), with the corner radius r′ of
/// the old-code rules. With sharp corners (r′ = 0, a typed tube) the flange
/// strip t·b and the webs of height h/2 both count the corner squares; the
/// corner term, a half disc of radius r′ − t = −t taken off, removes that
/// overlap again, so it stays in for r′ < t as well.
double HalfSectionFirstMoment(double b, double h, double t, double r) {
    const double inner = r - t;
    const double corners = kPiSection * r * r / 2.0 * (kHalfDiscCentroid * r + h / 2.0 - r) -
                           kPiSection * inner * inner / 2.0 *
                               (kHalfDiscCentroid * inner + h / 2.0 - r);
    return (t * (b - 2.0 * r) * (h / 2.0 - t / 2.0) + t * Square(h / 2.0 - r) + corners) / 1000.0;
}

/// MR (kNm) of a rectangular tube by its flange class.
double RectangularMomentCapacity(const TubeCapacity& tube, double b, double h, double t,
                                 double fy, double resistanceFactor, double E) {
    const double alpha = std::min(tube.plasticModulus / tube.elasticModulus, kMaxShapeFactor);
    if (tube.flangeClass == 3) return resistanceFactor * fy * tube.elasticModulus / 1000.0;
    if (tube.flangeClass == 4)
        return resistanceFactor * fy * EffectiveModulus(b, h, t, fy, E) / 1000.0;
    return resistanceFactor * fy * alpha * tube.elasticModulus / 1000.0;
}

TubeCapacity GrossRectangular(double b, double h, double t) {
    const RectangularTubeSection gross = RectangularTubeProperties(b, h, t, h / 2.0);
    TubeCapacity tube;
    tube.secondMoment = gross.secondMoment;
    tube.elasticModulus = gross.elasticModulus;
    tube.plasticModulus = gross.plasticModulus;
    tube.area = 100.0 * gross.area;
    tube.massPerMetre = 0.785 * gross.area;
    tube.cornerRadius = gross.cornerRadius;
    return tube;
}

}  // namespace

std::optional<double> TubeCornerRadius(double t) {
    if (t <= 6) return 2.0 * t;
    if (t <= 7) return 2.25 * t;
    if (t <= 8) return 2.5 * t;
    if (t <= 9) return 2.75 * t;
    if (t <= 10) return 3.0 * t;
    if (t <= 13) return 3.5 * t;
    return std::nullopt;
}

RectangularTubeSection RectangularTubeProperties(double b, double h, double t, double y) {
    RectangularTubeSection section;
    const double r = TubeCornerRadius(t).value_or(0.0);
    section.cornerRadius = r;
    if (b < 2.0 * r || h < 2.0 * r) return section;

    const double inner = r - t;
    const double flat = b - 2.0 * r;
    const double webFlat = h - 2.0 * r;
    const double top = h - y;
    section.area =
        (2.0 * t * webFlat + 2.0 * t * flat + kPiSection * (r * r - inner * inner)) / 100.0;

    const double webs = 2.0 * t * std::pow(webFlat, 3) / 12.0 + webFlat * 2.0 * t * Square(h / 2.0 - y);
    const double flanges = 2.0 * std::pow(t, 3) * flat / 12.0 +
                           t * flat * Square(top - t / 2.0) + t * flat * Square(y - t / 2.0);
    const double corners = 2.0 * 0.1098 * (std::pow(r, 4) - std::pow(inner, 4)) +
                           CornerTransferMoment(r, t, top) + CornerTransferMoment(r, t, y);
    section.secondMoment = (webs + flanges + corners) / 1e4;
    section.elasticModulus = 20.0 * section.secondMoment / h;

    const double webMoments = t * Square(top - r) + t * Square(y - r);
    const double flangeMoments = t * flat * (top - t / 2.0) + t * flat * (y - t / 2.0);
    const double cornerMoments = CornerFirstMoment(r, t, top) + CornerFirstMoment(r, t, y);
    section.plasticModulus = (webMoments + flangeMoments + cornerMoments) / 1000.0;
    return section;
}

WallSlendernessResult WallSlenderness(double t, double length, bool typedTube) {
    WallSlendernessResult result;
    double flat;
    if (typedTube) {
        flat = length - 2.0 * t;
        result.radius = 0;
    } else if (t <= 4) {
        flat = length - 4.0 * t;
        result.radius = 2.0 * t;
    } else {
        flat = length - 5.0 * t;
        result.radius = 2.5 * t;
    }
    result.ratio = flat / t;
    return result;
}

int WallClass(double ratio, double limit1, double limit2, double limit3) {
    return ClassOf(ratio, limit1, limit2, limit3);
}

TubeCapacity RectangularTubeOldCode(double b, double h, double t, double fy, bool typedTube,
                                    double E) {
    TubeCapacity tube = GrossRectangular(b, h, t);
    if (tube.secondMoment <= 0) return tube;
    const double k = std::sqrt(E / fy);
    const WallSlendernessResult web = WallSlenderness(t, h, typedTube);
    tube.webClass = WallClass(web.ratio, 1.1 * k, 1.2 * k, 1.37 * k);
    const double webArea = 2.0 * t * (h - t);
    tube.shearArea = webArea / 100.0;
    if (tube.webClass <= 2) {
        tube.shearCapacity = 0.6 * fy * webArea / 1000.0;
    } else {
        const double webHeight = h - 2.0 * tube.cornerRadius;
        const double tauCr = 5.34 * std::numbers::pi * std::numbers::pi * E /
                             (10.92 * Square(webHeight / t));
        const double tauR = WebShearStrength(std::sqrt(fy / tauCr), fy);
        const double firstMoment = HalfSectionFirstMoment(b, h, t, web.radius);
        tube.shearCapacity = 2.0 * t * tube.secondMoment * tauR / (100.0 * firstMoment);
    }
    const WallSlendernessResult flange = WallSlenderness(t, b, typedTube);
    tube.flangeClass = WallClass(flange.ratio, 1.1 * k, 1.2 * k, 1.37 * k);
    tube.momentCapacity = RectangularMomentCapacity(tube, b, h, t, fy, 1.0, E);
    return tube;
}

TubeCapacity RectangularTubeEurocode(double b, double h, double t, double fy,
                                     double resistanceFactor, double E) {
    TubeCapacity tube = GrossRectangular(b, h, t);
    if (tube.secondMoment <= 0) return tube;
    const double epsilon = std::sqrt(235.0 / fy);
    tube.shearArea = tube.area / 100.0 * h / (b + h);
    if (h / t <= 69.0 * epsilon + 3.0)
        tube.shearCapacity = tube.shearArea * fy * resistanceFactor / std::sqrt(3.0) / 10.0;
    tube.flangeClass = WallClass(b / t, 36 * epsilon, 41 * epsilon, 45 * epsilon);
    tube.webClass = WallClass(h / t, 75 * epsilon, 86 * epsilon, 127 * epsilon);
    tube.momentCapacity = RectangularMomentCapacity(tube, b, h, t, fy, resistanceFactor, E);
    return tube;
}

double EffectiveModulus(double b, double h, double t, double fy, double E) {
    const RectangularTubeSection gross = RectangularTubeProperties(b, h, t, h / 2.0);
    const double r = gross.cornerRadius;
    const double flangeFlat = b - 2.0 * r;
    const double removedFlange = flangeFlat - EffectiveWidth(flangeFlat, t, 4.0, fy, E);
    const double webFlat = h - 2.0 * r;
    const double effectiveWeb = EffectiveWidth(webFlat, t, 24.0, fy, E);

    double area = 100.0 * gross.area - t * removedFlange;
    double firstMoment = 100.0 * gross.area * h / 2.0 - t * removedFlange * (h - t / 2.0);
    double removedWeb = 0;
    const double removedWebCentre = h / 2.0 + webFlat / 4.0;
    if (effectiveWeb < webFlat / 2.0) {
        removedWeb = webFlat / 2.0 - effectiveWeb;
        area -= 2.0 * t * removedWeb;
        firstMoment -= 2.0 * t * removedWeb * removedWebCentre;
    }
    const double y = firstMoment / area;
    const double compressedFibre = h - y;
    double effectiveI = RectangularTubeProperties(b, h, t, y).secondMoment -
                        (std::pow(t, 3) * removedFlange / 12.0 +
                         t * removedFlange * Square(compressedFibre - t / 2.0)) / 1e4;
    if (removedWeb > 0)
        effectiveI -= 2.0 *
                      (t * std::pow(removedWeb, 3) / 12.0 +
                       t * removedWeb * Square(removedWebCentre - y)) / 1e4;
    return 10.0 * effectiveI / compressedFibre;
}

TubeCapacity RoundTubeCapacity(double D, double t, double fy, bool eurocode,
                               double resistanceFactor, double E) {
    TubeCapacity tube;
    const double d = std::max(D - 2.0 * t, 0.0);
    tube.area = 0.785 * (D * D - d * d);
    tube.massPerMetre = 0.00785 * tube.area;
    tube.secondMoment = 0.0490625 * (std::pow(D, 4) - std::pow(d, 4)) / 1e4;
    tube.elasticModulus = 20.0 * tube.secondMoment / D;
    constexpr double kPiDisc = 3.14159;
    tube.plasticModulus = (kHalfDiscCentroid * kPiDisc * std::pow(D, 3) / 8.0 -
                           kHalfDiscCentroid * kPiDisc * std::pow(d, 3) / 8.0) / 1000.0;
    const double halfSectionModulus = tube.plasticModulus / 2.0;

    const double slenderness = D / t;
    if (eurocode) {
        const double epsilon2 = 235.0 / fy;
        tube.flangeClass = WallClass(slenderness, 50 * epsilon2, 70 * epsilon2, 90 * epsilon2);
    } else {
        tube.flangeClass = WallClass(slenderness, 0.056 * E / fy, 0.078 * E / fy, 0.112 * E / fy);
    }
    const double alpha = std::min(tube.plasticModulus / tube.elasticModulus, kMaxShapeFactor);
    tube.shearArea = RoundTo(2.0 * t * (D - t) / 100.0, 2);
    const double factor = eurocode ? resistanceFactor : 1.0;
    const double shearStrength = eurocode ? fy * resistanceFactor / std::sqrt(3.0) : 0.6 * fy;
    if (tube.flangeClass <= 2) {
        tube.shearCapacity = tube.shearArea * shearStrength / 10.0;
        tube.momentCapacity = factor * fy * alpha * tube.elasticModulus / 1000.0;
    } else if (tube.flangeClass == 3) {
        tube.shearCapacity =
            2.0 * shearStrength * tube.secondMoment * t / (100.0 * halfSectionModulus);
        tube.momentCapacity = factor * fy * tube.elasticModulus / 1000.0;
    }
    return tube;
}

void TubeStationCheck(bool roundTube, double depth, double t, double area, int flangeClass,
                      int webClass, double fy, bool eurocode, double resistanceFactor, double M,
                      double V, DesignResult& result) {
    const double moment = M / 1e6;
    const double shear = V / 1000.0;
    const double factor = eurocode ? resistanceFactor : 1.0;
    const double shareOfShear = shear / result.shearCapacity;
    if (!roundTube && flangeClass <= 2 && webClass <= 2) {
        const double webArea = 2.0 * t * (depth - t) / 100.0;
        const double eta = shareOfShear <= 1.0 / 3.0 ? 1.0 : std::sqrt(1.0 - Square(shareOfShear));
        const double reducedArea = area / 100.0 - webArea * (1.0 - eta);
        const double beta = webArea * eta / reducedArea;
        const double axialCapacity = fy * reducedArea / 10.0 * factor;
        const double reducedMoment =
            axialCapacity * ((depth - t) / 10.0) * (2.0 - beta) * 0.25 / 100.0;
        result.stationInteraction = moment / reducedMoment;
        result.stationOk = result.stationInteraction > 1 ? 0 : 1;
        return;
    }
    if (roundTube && flangeClass <= 2) {
        const double eta = shareOfShear <= 0.25 ? 1.0 : std::sqrt(1.0 - Square(shareOfShear));
        const double reducedArea = std::numbers::pi * t * (depth - t) * eta;
        const double axialCapacity = fy * reducedArea / 1000.0 * factor;
        const double reducedMoment = axialCapacity * (depth - t) / (1000.0 * std::numbers::pi);
        result.stationInteraction = moment / reducedMoment;
        result.stationOk = result.stationInteraction >= 1 ? 0 : 1;
        return;
    }
    result.stationInteraction = 0.63 * shear / result.shearCapacity + moment / result.momentCapacity;
    result.stationOk = result.stationInteraction > 1.38 ? 0 : 1;
}

}  // namespace rakso8
