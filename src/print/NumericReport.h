#pragma once

#include "model/BeamModel.h"
#include "model/CalculationResults.h"
#include "model/ReportOptions.h"

#include <functional>
#include <string>
#include <vector>

namespace rakso8 {

/// One piece of text of a report line. `column` is a tab stop counted from 1
/// in character widths; 0 means "directly after the previous item". When
/// the line has already passed the column, the item goes to that column of
/// the next printed line.
struct ReportItem {
    int column = 0;
    std::string text; // UTF-8, already formatted
};

/// One printed line (an empty line has no items).
using ReportLine = std::vector<ReportItem>;

/// The lines of the numeric report of a calculated beam: identification,
/// partial factors, the load tables, geometry, reactions with support and
/// span moments, and the moment and shear envelopes at every station.
/// In the language of `options`, dated `options.date` ("dd-mm-yyyy").
/// Moments are printed in kNm (N·mm / 10⁶), shears and reactions in kN
/// (N / 1000), positions in mm. Numbers of the input tables are printed as
/// bare values (a blank for the sign of a non-negative number, one blank
/// after); results in the fixed form "0.00" with `options.decimalSeparator`.
/// A load row that the calculation leaves out (FindLeftOutLoads) is marked
/// " (ei mukana laskennassa)" / " (not included in the calculation)".
std::vector<ReportLine> BuildNumericReport(const BeamModel& model,
                                           const CalculationResults& results,
                                           const ReportOptions& options);

/// The first three lines of the numeric report: the date, the beam id and
/// the designer. The design report printed on its own starts with them too.
std::vector<ReportLine> NumericReportIdentification(const BeamModel& model, const ReportOptions& options);

/// One report item placed on a row: `x` from the left margin.
struct PlacedItem {
    int row = 0;
    double x = 0;
    std::string text;
};

/// The items of a report placed in rows, and how many rows it takes.
struct PlacedReport {
    std::vector<PlacedItem> items;
    int rows = 0;
};

/// Places the items of `lines` in rows. Tab column n lies at (n − 1) ·
/// `charWidth`; an item of column 0 follows the text before it, whose width
/// `width` measures; an item whose column its row has already passed starts
/// the next row at that column. Every line starts a row of its own, an
/// empty line too.
PlacedReport PlaceReportItems(const std::vector<ReportLine>& lines, double charWidth,
                              const std::function<double(const std::string&)>& width);

/// Lays the lines out as plain text with blanks: tab column n is character
/// position n − 1; an item whose column the line has already passed starts
/// a new text line at that column. Every text line ends with `lineEnd`.
std::string LayOutReport(const std::vector<ReportLine>& lines, const std::string& lineEnd = "\n");

} // namespace rakso8
