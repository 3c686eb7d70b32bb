#pragma once

// A simply supported single span filled by hand as the analysis would leave
// it, so that the steel checks can be tested against closed forms: a uniform
// design load w_d (N/mm) gives M(x) = w_d·x·(L − x)/2 and V(x) = w_d·(L/2 − x)
// at every station; the characteristic permanent load g_k (N/mm) gives the
// unit-stiffness deflection 5·g_k·L⁴/384/1000 (as the solver stores it).

#include "model/Geometry.h"
#include "session/Session.h"

#include <cmath>
#include <string>

namespace rakso8::test {

struct UniformSpan {
    double L = 6000;          // mm
    double designLoad = 0;    // w_d, N/mm
    double permanentLoad = 0; // g_k, N/mm (deflections only)
    int stationCount = 20;
    DesignCode designCode = DesignCode::Eurocode;
    SectionFamily sectionFamily = SectionFamily::HEA;
    double fy = 355;
    double deflectionDivisor = 300;
};

inline Session SimplySupportedSpan(const UniformSpan& b) {
    Session s;
    BeamModel& m = s.model;
    m.designCode = b.designCode;
    m.memberLengths[1] = b.L;
    ApplySpanGeometry(m);
    m.loadWidth = 1000;

    CalculationResults& r = s.results;
    const int n = b.stationCount;
    r.stationCount = n;
    r.stationX.assign(static_cast<std::size_t>(n) + 1, 0.0);
    r.envelope.reset(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double x = b.L * i / n;
        const double M = b.designLoad * x * (b.L - x) / 2;
        const double V = b.designLoad * (b.L / 2 - x);
        r.stationX[k] = x;
        r.envelope.momentMax[k] = r.envelope.momentMin[k] = M;
        r.envelope.momentAtShearMax[k] = r.envelope.momentAtShearMin[k] = M;
        r.envelope.shearMax[k] = r.envelope.shearMin[k] = V;
        r.envelope.shearAtMomentMax[k] = r.envelope.shearAtMomentMin[k] = V;
    }
    r.maxAbsMoment = b.designLoad * b.L * b.L / 8;
    r.maxAbsShear = b.designLoad * b.L / 2;
    const double unitDeflection = 5 * b.permanentLoad * std::pow(b.L, 4) / 384 / 1000;
    r.deflectionByPass[1][1] = unitDeflection;
    r.deflectionByPass[3][1] = unitDeflection;
    r.loadRatioFactor = 1;

    DesignSelection& sel = s.design.selection;
    sel.sectionFamily = b.sectionFamily;
    sel.material = MaterialKind::Steel;
    sel.fy = b.fy;
    sel.deflectionDivisor = b.deflectionDivisor;
    sel.width = 0;
    sel.height = 0;
    sel.wallThickness = 0;
    return s;
}

}  // namespace rakso8::test
