#pragma once

// A simply supported single span filled by hand, as the analysis would leave
// it, so that the design checks can be tested on closed-form values:
// uniform permanent load g and imposed load q (N/mm), stations every L/10.

#include "model/Geometry.h"
#include "session/Session.h"

#include <cmath>

namespace rakso8::test {

struct OneSpan {
    double L = 4000;      // mm
    double g = 1.0;       // N/mm (kN/m)
    double q = 2.0;       // N/mm, category A (medium-term), ψ0 0.7, ψ1 0.5, ψ2 0.3
    double loadWidth = 600;
};

/// The span as the Eurocode analysis leaves it: permanent class 1.35·g, the
/// medium-term class 1.15·g + 1.5·q; moments qL²/8, shears and reactions
/// qL/2; deflection values 5·w·L⁴/384/1000 (unit stiffness, divided by 1000
/// as the solver stores them), 1 kN at midspan P·L³/48/1000.
inline Session EurocodeOneSpan(const OneSpan& b = {}) {
    Session s;
    BeamModel& m = s.model;
    m.designCode = DesignCode::Eurocode;
    m.memberLengths[1] = b.L;
    ApplySpanGeometry(m);
    m.loadWidth = b.loadWidth;
    m.qk1Psi0 = 0.7;
    m.qk1Psi1 = 0.5;
    m.qk1Psi2 = 0.3f;
    m.qk1Duration = LoadDuration::MediumTerm;
    m.kcr = 1.0f;
    m.consequenceClass = ConsequenceClass::CC2;
    m.kfi = 1.0f;

    CalculationResults& r = s.results;
    r.stationCount = 10;
    r.stationX.resize(11);
    r.baseElementG.assign(12, 0.0);
    r.baseElementQ1.assign(12, 0.0);
    r.baseElementQ2.assign(12, 0.0);
    for (int j = 0; j <= 10; ++j) r.stationX[static_cast<std::size_t>(j)] = b.L * j / 10;
    for (int j = 1; j <= 10; ++j) {
        r.baseElementG[static_cast<std::size_t>(j)] = b.g * b.L / 10;
        r.baseElementQ1[static_cast<std::size_t>(j)] = b.q * b.L / 10;
    }
    r.hasG = 1;
    r.hasQ1 = b.q > 0;
    r.hasMediumTerm = b.q > 0;
    const double wPerm = 1.35 * b.g;
    const double wMedium = std::max(1.15 * b.g + 1.5 * b.q, wPerm);
    r.governingMomentByClass[kPermanentClass] = wPerm * b.L * b.L / 8;
    r.governingShearByClass[kPermanentClass] = wPerm * b.L / 2;
    r.reactionMaxByClass[kPermanentClass][1] = r.reactionMaxByClass[kPermanentClass][2] = wPerm * b.L / 2;
    r.spanMomentMaxByClass[kPermanentClass][1] = wPerm * b.L * b.L / 8;
    if (b.q > 0) {
        r.governingMomentByClass[kMediumTermClass] = wMedium * b.L * b.L / 8;
        r.governingShearByClass[kMediumTermClass] = wMedium * b.L / 2;
        r.reactionMaxByClass[kMediumTermClass][1] = r.reactionMaxByClass[kMediumTermClass][2] =
            wMedium * b.L / 2;
        r.spanMomentMaxByClass[kMediumTermClass][1] = wMedium * b.L * b.L / 8;
    }
    r.maxAbsMoment = wMedium * b.L * b.L / 8;
    r.maxAbsShear = wMedium * b.L / 2;
    r.reactionMax[1] = r.reactionMax[2] = wMedium * b.L / 2;

    const double L4 = std::pow(b.L, 4);
    r.deflectionByPass[3][1] = 5 * b.g * L4 / 384 / 1000;
    r.deflectionByPass[6][1] = 5 * b.q * L4 / 384 / 1000;
    r.deflectionByPass[8][1] = 1000 * std::pow(b.L, 3) / 48 / 1000;
    r.deflectionByPass[1][1] = 5 * (b.g + b.q) * L4 / 384 / 1000;
    r.loadRatioFactor = 1;
    return s;
}

}  // namespace rakso8::test
