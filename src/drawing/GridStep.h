#pragma once

namespace rakso8 {

/// The spacing of a diagram's value grid and whether it was halved from a
/// decade step (then the odd lines are drawn dotted).
struct GridStep {
    double step = 0.00001;
    bool halved = false;
};

/// A round grid step for a largest value `v` (same unit as v): starting at
/// 0.00001 the step grows tenfold until v/step lies between 1 and 10; with
/// 5 < v/step < 10 that step is taken as it is, with 1 ≤ v/step ≤ 5 it is
/// halved so that the largest value spans 2 to 10 grid lines. Steps are held
/// to 5 decimals and never below 0.00001. A value of 0 or below 0.00001 (for which the search would
/// never end), negative or not finite gives the starting step, not halved.
/// Example: 12 300 000 N·mm → 5 000 000 N·mm, halved.
GridStep NiceGridStep(double v);

}  // namespace rakso8
