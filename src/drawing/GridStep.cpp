#include "drawing/GridStep.h"

#include "model/Numeric.h"

#include <algorithm>
#include <cmath>

namespace rakso8 {

GridStep NiceGridStep(double v) {
    GridStep grid;
    if (!std::isfinite(v) || v < grid.step) return grid;
    for (;;) {
        const double r = v / grid.step;
        if (r > 5 && r < 10) return grid;
        if (r >= 1 && r <= 5) break;
        grid.step = RoundTo(10 * grid.step, 5);
    }
    // Held to 5 decimals, half of the first step would round to nothing.
    grid.step = std::max(RoundTo(grid.step / 2, 5), 0.00001);
    grid.halved = true;
    return grid;
}

}  // namespace rakso8
