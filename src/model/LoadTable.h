#pragma once

#include "model/BeamModel.h"

namespace rakso8 {

/// The message of a third break point at one position.
inline constexpr const char* kBreakPointOrderMessage =
    "Kuormapinnan taitepisteet (x-koord.) jatkuvasti etenevässä järjestyksessä! \n"
    "Älä anna enempää kuin kahdet kuormien intensiteettiarvot samaan kohtaan!\n"
    "KORJAA SYÖTE!";

/// The height the load picture is scaled to: the largest |gk| + |qk1 + qk2|
/// (kN/m²) of the distributed rows on the beam, at least 10⁻⁶. The project
/// file keeps it beside the rows.
double LoadScaleOf(const BeamModel& model);

/// The row a load table's cursor stands on when nothing else tells: the one
/// after the last confirmed row, or the last row when the table already
/// reaches the beam's end or is full. Rows are numbered from 1.
int NextDistributedRow(const BeamModel& model);
int NextPointLoadRow(const BeamModel& model);

/// Puts the x column of the distributed-load table in order before it is
/// drawn: row by row up to the first row at the beam's end, raises an x
/// below the previous one to it, pushes a third row at one position right by
/// L/100 and cuts an x beyond the end to L.
/// Returns true when a row was pushed (the window shows
/// kBreakPointOrderMessage).
bool SettleDistributedRows(BeamModel& model);

/// A second row beyond the beam's end is put at the end and ends the table.
void HoldSecondRowToBeam(BeamModel& model);

/// The repairs that every front end makes to a load table read from a file,
/// before it is shown or calculated: SettleDistributedRows, then
/// HoldSecondRowToBeam. Returns
/// true when a row was pushed (kBreakPointOrderMessage).
bool RepairLoadTable(BeamModel& model);

}  // namespace rakso8
