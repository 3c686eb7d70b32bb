#include "model/LoadTable.h"

#include "model/Limits.h"

#include <algorithm>
#include <cmath>

namespace rakso8 {

namespace {

const DistributedLoadRow& Row(const BeamModel& model, int i) { return model.distributedLoads[Index(i)]; }

int RowCount(const BeamModel& model) { return std::clamp(model.pointCount, 0, kMaxDistributedRows); }

}  // namespace

double LoadScaleOf(const BeamModel& model) {
    double largest = 1e-6;
    for (int i = 1; i <= RowCount(model); ++i) {
        const DistributedLoadRow& row = Row(model, i);
        if (row.x <= model.totalLength) largest = std::max(largest, std::abs(row.gk) + std::abs(row.qSum()));
    }
    return largest;
}

int NextDistributedRow(const BeamModel& model) {
    const int n = RowCount(model);
    if (n > 0 && Row(model, n).x >= model.totalLength) return n;
    return std::min(n + 1, kMaxDistributedRows);
}

int NextPointLoadRow(const BeamModel& model) {
    return std::clamp(model.pointLoadCount + 1, 1, kMaxPointLoads);
}

bool SettleDistributedRows(BeamModel& model) {
    const double L = model.totalLength;
    const int n = RowCount(model);
    bool pushed = false;
    for (int i = 1; i <= n; ++i) {
        double& x = model.distributedLoads[Index(i)].x;
        const double previous = Row(model, i - 1).x;
        if (x < previous) x = previous;
        if (i >= 3 && x <= Row(model, i - 2).x) {
            x = previous + L / 100;
            pushed = true;
        }
        if (x > L) x = L;
        if (x == L) break;
    }
    return pushed;
}

void HoldSecondRowToBeam(BeamModel& model) {
    if (model.distributedLoads[2].x > model.totalLength) {
        model.distributedLoads[2].x = model.totalLength;
        model.pointCount = 2;
    }
}

bool RepairLoadTable(BeamModel& model) {
    const bool pushed = SettleDistributedRows(model);
    HoldSecondRowToBeam(model);
    return pushed;
}

}  // namespace rakso8
