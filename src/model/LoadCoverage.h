#pragma once

#include "model/BeamModel.h"

#include <string>
#include <vector>

namespace rakso8 {

/// The load rows that the calculation leaves out, wholly or in part. The
/// calculation takes a point load only on the beam (0 ≤ x ≤ totalLength), a
/// distributed load only between two rows and only on the beam; these rows
/// are listed in the input and must not drop out of the results unannounced.
struct LeftOutLoads {
    bool loneDistributedRow = false;   // a table of one row spans no length
    std::vector<int> distributedRows;  // rows (1-based) whose load is cut off, wholly or in part
    std::vector<int> pointLoads;       // point loads (1-based) off the beam

    bool any() const { return loneDistributedRow || !distributedRows.empty() || !pointLoads.empty(); }
};

/// The rows of `model` that carry a load the calculation leaves out: a lone
/// distributed row with a load, a distributed row off the beam whose segment
/// to a neighbouring row carries a load, a point load with a load off the
/// beam. Expects a prepared model (totalLength set).
LeftOutLoads FindLeftOutLoads(const BeamModel& model);

/// One warning per kind of left-out load, naming the rows.
std::vector<std::string> LeftOutLoadWarnings(const BeamModel& model, const LeftOutLoads& loads);

/// Whether `row` is among `rows`.
bool ListsRow(const std::vector<int>& rows, int row);

}  // namespace rakso8
