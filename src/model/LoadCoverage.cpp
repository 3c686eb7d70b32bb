#include "model/LoadCoverage.h"

#include "model/Numeric.h"

#include <algorithm>

namespace rakso8 {

namespace {

bool OffBeam(const BeamModel& model, double x) { return x < 0 || x > model.totalLength; }

bool Carries(const DistributedLoadRow& row) { return row.gk != 0 || row.qk1 != 0 || row.qk2 != 0; }

bool Carries(const PointLoadRow& row) { return row.Gk != 0 || row.Qk1 != 0 || row.Qk2 != 0; }

/// Whether the load between row k and a neighbour reaches row k: the load of
/// that segment runs off the beam when row k lies off it.
bool SegmentCarries(const BeamModel& model, int rows, int k) {
    const auto row = [&](int i) { return model.distributedLoads[Index(i)]; };
    return Carries(row(k)) || (k > 1 && Carries(row(k - 1))) || (k < rows && Carries(row(k + 1)));
}

std::string RowList(const std::vector<int>& rows, auto&& xOf) {
    std::string text = rows.size() == 1 ? "rivi " : "rivit ";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) text += ", ";
        text += std::to_string(rows[i]) + " (x = " + ShortestDecimal(xOf(rows[i])) + " mm)";
    }
    return text;
}

std::string BeamExtent(const BeamModel& model) {
    return "(palkki x = 0…" + ShortestDecimal(model.totalLength) + " mm)";
}

}  // namespace

LeftOutLoads FindLeftOutLoads(const BeamModel& model) {
    LeftOutLoads out;
    const int rows = std::clamp(model.pointCount, 0, kMaxDistributedRows);
    if (rows == 1) {
        out.loneDistributedRow = Carries(model.distributedLoads[1]);
        if (out.loneDistributedRow) out.distributedRows.push_back(1);
    } else {
        for (int k = 1; k <= rows; ++k)
            if (OffBeam(model, model.distributedLoads[Index(k)].x) && SegmentCarries(model, rows, k))
                out.distributedRows.push_back(k);
    }
    const int points = std::clamp(model.pointLoadCount, 0, kMaxPointLoads);
    for (int i = 1; i <= points; ++i) {
        const PointLoadRow& row = model.pointLoads[Index(i)];
        if (OffBeam(model, row.x) && Carries(row)) out.pointLoads.push_back(i);
    }
    return out;
}

std::vector<std::string> LeftOutLoadWarnings(const BeamModel& model, const LeftOutLoads& loads) {
    std::vector<std::string> warnings;
    const auto distributedX = [&](int k) { return model.distributedLoads[Index(k)].x; };
    const auto pointX = [&](int i) { return model.pointLoads[Index(i)].x; };
    if (loads.loneDistributedRow)
        warnings.push_back(
            "VAROITUS! Jatkuvan kuorman taulukossa on vain yksi rivi, joten jatkuva kuorma ei ole mukana "
            "laskennassa: anna kuorman alku- ja loppupiste.");
    else if (!loads.distributedRows.empty())
        warnings.push_back("VAROITUS! Jatkuvan kuorman palkin ulkopuolelle jäävä osa " + BeamExtent(model) +
                           " ei ole mukana laskennassa: " + RowList(loads.distributedRows, distributedX) + ".");
    if (!loads.pointLoads.empty())
        warnings.push_back("VAROITUS! Palkin ulkopuolella olevat pistekuormat " + BeamExtent(model) +
                           " eivät ole mukana laskennassa: " + RowList(loads.pointLoads, pointX) + ".");
    return warnings;
}

bool ListsRow(const std::vector<int>& rows, int row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

}  // namespace rakso8
