#pragma once

// Sessions the session tests start from: a beam typed as the windows fill
// the model, or one of the project files in examples/.

#include "analysis/Preparation.h"
#include "model/Geometry.h"
#include "model/LoadCategories.h"
#include "project/ProjectFile.h"
#include "session/Session.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace rakso8::test {

inline constexpr int kRowA = 0, kRowE = 4, kRowRoof = 7, kRowSnow = 8, kRowWind = 11;

/// A beam of the given spans and cantilevers (mm) with a load width of
/// 1000 mm, uniform loads gk, qk1, qk2 (kN/m) over its whole length,
/// category A for qk1 and snow for qk2, and the factor pair (γG, γQ).
inline Session Beam(std::initializer_list<int> spans, double gk, double qk1, double qk2 = 0,
                    double gammaG = 1.15, double gammaQ = 1.5, int left = 0, int right = 0) {
    Session s;
    BeamModel& m = s.model;
    int k = 1;
    for (int length : spans) m.memberLengths[static_cast<std::size_t>(k++)] = length;
    m.leftCantilever = left;
    m.rightCantilever = right;
    ApplySpanGeometry(m);
    m.loadWidth = 1000;
    m.pointCount = 2;
    m.distributedLoads[1] = {0, gk, qk1, qk2};
    m.distributedLoads[2] = {m.totalLength, gk, qk1, qk2};
    SelectQk1Category(m, kRowA);
    SelectQk2Category(m, kRowSnow);
    m.gammaG = gammaG;
    m.gammaQ = gammaQ;
    m.designCode = DesignCodeFromFactors(gammaG, gammaQ);
    return s;
}

/// One of the project files in examples/, as the file window opens it.
inline Session Example(const std::string& name) {
    Session s;
    const FileError error = OpenProject(s, std::string(RAKSO8_SOURCE_DIR) + "/examples/" + name);
    if (error) ADD_FAILURE() << name << ": " << *error;
    ApplySpanGeometry(s.model);
    ApplyLoadWindowDefaults(s.model);
    return s;
}

}  // namespace rakso8::test
