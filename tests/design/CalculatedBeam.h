#pragma once

// A beam set up as the input windows leave it and calculated with the
// calculation run, for end-to-end design tests.

#include "session/SessionCalculation.h"
#include "model/Geometry.h"
#include "model/LoadCategories.h"
#include "session/Session.h"

namespace rakso8::test {

struct UniformBeam {
    double span = 4000;       // mm, one span, pinned ends
    double loadWidth = 600;   // mm
    double gk = 0.5;          // kN/m²
    double qk1 = 2.0;         // kN/m²
    int qk1Row = 0;           // "Luokka A:asuintilat"
    int qk2Row = 8;           // snow, no load
    double gammaG = 1.15;     // 1.15/1.5 Eurocode, 1/1 "SALL", 1.2/1.6 "RAJA"
    double gammaQ = 1.5;
};

/// Sets the model up and runs the calculation.
inline Session Calculated(const UniformBeam& b) {
    Session s;
    BeamModel& m = s.model;
    m.memberLengths[1] = b.span;
    ApplySpanGeometry(m);
    m.loadWidth = b.loadWidth;
    m.pointCount = 2;
    m.distributedLoads[1] = {0, b.gk, b.qk1, 0};
    m.distributedLoads[2] = {b.span, b.gk, b.qk1, 0};
    SelectQk1Category(m, b.qk1Row);
    SelectQk2Category(m, b.qk2Row);
    m.gammaG = b.gammaG;
    m.gammaQ = b.gammaQ;
    m.designCode = DesignCodeFromFactors(b.gammaG, b.gammaQ);
    CalculateSession(s, CalculationStart::LoadWindow);
    return s;
}

}  // namespace rakso8::test
