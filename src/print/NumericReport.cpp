/*
 * Builds the numeric report as lines of text items placed at tab columns, and lays such lines out
 * in rows. BuildNumericReport calls AddHeader, AddLoads, AddGeometry and AddResults in that order,
 * and each one appends ReportLines to the same vector. At each step a Texts object picks the
 * Finnish or the English string. Input values are printed through Bare and results through Fixed.
 * PlaceReportItems turns columns into x positions and moves an item whose column its row has
 * already passed onto a new row. LayOutReport runs it with one unit per UTF-8 character to give
 * plain text.
 */
#include "print/NumericReport.h"

#include "drawing/Canvas.h"
#include "model/LoadCoverage.h"
#include "model/Numeric.h"
#include "model/Version.h"
#include "print/Identification.h"

#include <algorithm>

namespace rakso8 {

namespace {

// Tab columns of the tables.
constexpr int kLeft = 11;
// Load table columns: position, dead load, imposed qk1, imposed qk2, and the fixed percent of qk2.
constexpr int kLoadColumns[] = {11, 30, 45, 60, 70};
// Result columns, used both by the reactions table and by the station envelope table.
constexpr int kResultColumns[] = {11, 24, 37, 50, 63};
constexpr int kDateColumn = 50;

// Results are held in N·mm and N, so dividing by these gives kNm and kN. For example, 12 345 678
// N·mm becomes 12.345678 before Fixed formats it.
constexpr double kNmmPerKnm = 1e6;
constexpr double kNPerKn = 1000;

/// A number as a bare print value: its shortest decimal text with a blank
/// in front of a non-negative number (the place of the sign) and one blank
/// after.
std::string Bare(double value, char separator) {
    if (value == 0)
        value = 0; // −0 prints as 0
    const std::string digits = WithSeparator(ShortestDecimal(value), separator);
    // A negative number gets no leading blank, so its minus sign takes the place of a positive
    // value's blank and the columns stay aligned.
    return (value < 0 ? "" : " ") + digits + " ";
}

// Runs the same steps as the double version, for float values.
std::string Bare(float value, char separator) {
    if (value == 0)
        value = 0;
    const std::string digits = WithSeparator(ShortestDecimal(value), separator);
    return (value < 0 ? "" : " ") + digits + " ";
}

/// Two decimals and at least one digit before the separator.
std::string Fixed(double value, char separator) {
    return FormatNumber(value, "0.00", separator);
}

/// Picks the Finnish or the English text.
class Texts {
public:
    explicit Texts(bool english) : english_(english) {}
    // Returns one of the two pointers it is given, so the texts passed in must outlive the result.
    // Callers pass string literals.
    const char* operator()(const char* finnish, const char* english) const {
        return english_ ? english : finnish;
    }
    bool english() const { return english_; }

private:
    bool english_;
};

/// Number of rows of a table that may be read: the count held to the table.
int RowsInTable(int count, std::size_t tableSize) {
    // Row 0 of each table is unused and rows are read from 1, so the count is limited to tableSize
    // − 1. A count of 12 with a table of 10 gives 9, and a negative count gives 0, so the caller's
    // loop runs no rows.
    return std::clamp(count, 0, static_cast<int>(tableSize) - 1);
}

/// The rows of one load table; a row in `leftOut` is marked as not in the
/// results.
template <typename Row>
void AddLoadTable(std::vector<ReportLine>& out, const Row* rows, int count, int fixedPercent,
                  char sep, const std::vector<int>& leftOut, const char* leftOutMark, auto&& values) {
    // `i` starts at 1, which is also how rows are numbered in the `leftOut` lists that ListsRow
    // checks.
    for (int i = 1; i <= count; ++i) {
        const auto v = values(rows[i]);
        ReportLine line;
        for (int c = 0; c < 4; ++c)
            line.push_back({kLoadColumns[c], Bare(v[c], sep)});
        // Every row prints the same fixed percent, because the model holds one value for all rows.
        line.push_back({kLoadColumns[4], Bare(static_cast<double>(fixedPercent), sep)});
        if (ListsRow(leftOut, i)) line.push_back({0, leftOutMark});
        out.push_back(std::move(line));
    }
    // An empty line after each table separates it from the next heading.
    out.push_back({});
}

void AddIdentification(std::vector<ReportLine>& out, const BeamModel& m, const Texts& t, const std::string& date) {
    // The date comes first, on a line of its own at column 50.
    out.push_back({{kDateColumn, std::string(t("Pvm ", "Date ")) + date}});
    // The boxes' own labels left out, the blank after the report's label
    // that the box's label brought along is the report's own.
    const std::string id = " " + PrintedBeamId(m.beamId);
    const std::string designer = " " + PrintedDesigner(m.designerName);
    out.push_back({{kLeft, t("Palkin tunnus:", "Beam Id:")}, {0, id}});
    if (t.english())
        out.push_back({{kLeft, "Structural Engineer:"}, {0, designer}});
    else
        out.push_back({{kLeft, std::string("Rakso8 v.") + kProgramVersion +
                                   " Ins tsto Kelvaro  Laskennan suoritti:"},
                       {0, designer}});
}

void AddHeader(std::vector<ReportLine>& out, const BeamModel& m, const Texts& t, char sep,
               const std::string& date) {
    AddIdentification(out, m, t, date);
    // Both partial factors go on one line, each printed bare directly after its label.
    out.push_back({{kLeft, t("Pys kuorman osavarm kerr=", "Load factor of dead load=")},
                   {0, Bare(m.gammaG, sep)},
                   {0, t("Muutt kuorman osav kerr=", "Load factor of imposed load=")},
                   {0, Bare(m.gammaQ, sep)}});
}

void AddLoads(std::vector<ReportLine>& out, const BeamModel& m, const Texts& t, char sep) {
    // Computed once, and its row lists serve both load tables.
    const LeftOutLoads leftOut = FindLeftOutLoads(m);
    const char* mark = t(" (ei mukana laskennassa)", " (not included in the calculation)");
    out.push_back({{kLeft, t("Jatkuvat kuormat (ominaiskuormia)", "Continuous loads")}});
    out.push_back(
        {{kLeft,
          t("Piste          pysyvä(g)     muuttuva  qk1   muuttuva qk2  kiinteä osa qk2:sta %",
            "Point            dead  (d)     imposed (i)q1            (i)q2    permanent part "
            "q2 % ")}});
    // The distributed load table has one row per load point, so its length comes from pointCount.
    AddLoadTable(out, m.distributedLoads.data(),
                 RowsInTable(m.pointCount, m.distributedLoads.size()), m.qk2FixedPercent, sep,
                 leftOut.distributedRows, mark, [](const DistributedLoadRow& r) {
                     return std::array{r.x, r.gk, r.qk1, r.qk2};
                 });

    out.push_back({{kLeft, t("Pistekuormat (ominaiskuormia)", "Point Loads ")}});
    out.push_back(
        {{kLeft,
          t("Piste          pysyvä(G)     muuttuva Qk1     muuttuva Qk2  kiinteä osa Qk2:sta %",
            "Point          dead  (D)     imposed (I )Q1            (I)Q2   permanent part Q2 "
            "%")}});
    AddLoadTable(out, m.pointLoads.data(), RowsInTable(m.pointLoadCount, m.pointLoads.size()),
                 m.qk2FixedPercent, sep, leftOut.pointLoads, mark, [](const PointLoadRow& r) {
                     return std::array{r.x, r.Gk, r.Qk1, r.Qk2};
                 });
}

void AddGeometry(std::vector<ReportLine>& out, const BeamModel& m, const Texts& t, char sep) {
    // The table size kMaxSpans + 1 limits the spans to at most kMaxSpans.
    const int spans = RowsInTable(m.spanCount, kMaxSpans + 1);
    // The end restraints are printed as numbers, so restraints 1 and 0 read " 1 / 0 ".
    out.push_back({{kLeft, t("Palkin päiden kiinnitykset ", "Restraints of beam ends (l/r) ")},
                   {0, Bare(static_cast<double>(m.startFixed), sep)},
                   {0, "/"},
                   {0, Bare(static_cast<double>(m.endFixed), sep)}});
    out.push_back({{kLeft, t("Kenttien pituudet", "Spans [mm]       ")}});

    // The lengths start at column 11 whether or not a left cantilever leads.
    ReportLine lengths{{kLeft, ""}};
    if (m.leftCantilever > 0)
        lengths.push_back({0, t("V uloke=", "L cantilever=") + Bare(m.leftCantilever, sep)});
    // Each span prints its number and then its length, for example " 2  4500 ".
    for (int i = 1; i <= spans; ++i)
        lengths.push_back(
            {0, Bare(static_cast<double>(i), sep) + " " + Bare(m.memberLengths[i], sep)});
    // Without a right cantilever, a single blank closes the line.
    lengths.push_back({0, m.rightCantilever > 0
                              ? t("O uloke=", "R cantilever=") + Bare(m.rightCantilever, sep)
                              : std::string(" ")});
    out.push_back(std::move(lengths));
    out.push_back({});

    out.push_back({{kLeft, t("Palkin kenttien suhteelliset jäykkyydet (EI)",
                             "Relative flexibilities of spans              ")}});
    ReportLine stiffness{{kLeft, ""}};
    if (m.leftCantilever > 0)
        stiffness.push_back(
            {0, t("Vas uloke ", "L cantilever ") + Bare(m.memberStiffness[kLeftCantilever], sep)});
    for (int i = 1; i <= spans; ++i)
        stiffness.push_back({0, Bare(m.memberStiffness[i], sep)});
    if (m.rightCantilever > 0)
        stiffness.push_back(
            {0, t("Oik uloke ", "R cantilever ") + Bare(m.memberStiffness[kRightCantilever], sep)});
    else
        stiffness.push_back({kLeft, " "}); // past column 11: a line holding only a blank
    out.push_back(std::move(stiffness));

    // The printed total length is measured from beamStart, not from zero.
    out.push_back({{kLeft, t("Palkin kokonaispituus=", "Total lenght of beam  =")},
                   {0, Bare(m.totalLength - m.beamStart, sep)},
                   {0, t(" Kuormituslev=", " Load width =")},
                   {0, Bare(m.loadWidth, sep)}});
    out.push_back({});
}

void AddResults(std::vector<ReportLine>& out, const BeamModel& m, const CalculationResults& r,
                const Texts& t, char sep) {
    out.push_back({{kLeft, t("Tukir max    Tukir min     Mt max        Mt min        Mk max ",
                             "React max    React min     Ms max        Ms min        Mf max ")}});
    // Supports are limited by the size of reactionMax, which means the other result arrays are
    // assumed to be at least that long.
    const int supports = RowsInTable(m.supportCount, r.reactionMax.size());
    for (int i = 1; i <= supports; ++i) {
        ReportLine line{{kResultColumns[0], Fixed(r.reactionMax[i] / kNPerKn, sep)},
                        {kResultColumns[1], Fixed(r.reactionMin[i] / kNPerKn, sep)},
                        {kResultColumns[2], Fixed(r.supportMomentMax[i] / kNmmPerKnm, sep)},
                        {kResultColumns[3], Fixed(r.supportMomentMin[i] / kNmmPerKnm, sep)}};
        // Each row from the second on carries the largest moment of the span
        // to its left.
        if (i > 1 && i - 1 < static_cast<int>(r.spanMomentMax.size()))
            line.push_back({kResultColumns[4], Fixed(r.spanMomentMax[i - 1] / kNmmPerKnm, sep)});
        else
            line.push_back({0, " "});
        out.push_back(std::move(line));
    }
    out.push_back({});

    out.push_back({{kLeft, t("Momenttien ja leikkausvoimien tulostus",
                             "Values of bending moments and shear forces    ")}});
    out.push_back({{kLeft, t("X(mm)    Mxmax(kNm)    Mxmin(kNm) Vxmax(kN)   Vxmin(kN)",
                             "X(mm)    Mxmax(kNm)    Mxmin(kNm) Sxmax(kN)   Sxmin(kN)")}});
    const StationEnvelopes& e = r.envelope;
    // Stations run from 1 to stationCount, and the loop stops early if stationX holds fewer
    // entries.
    for (int i = 1; i <= r.stationCount; ++i) {
        if (static_cast<std::size_t>(i) >= r.stationX.size())
            break;
        out.push_back({{kResultColumns[0], Fixed(StationValue(r.stationX, i), sep)},
                       {kResultColumns[1], Fixed(StationValue(e.momentMax, i) / kNmmPerKnm, sep)},
                       {kResultColumns[2], Fixed(StationValue(e.momentMin, i) / kNmmPerKnm, sep)},
                       {kResultColumns[3], Fixed(StationValue(e.shearMax, i) / kNPerKn, sep)},
                       {kResultColumns[4], Fixed(StationValue(e.shearMin, i) / kNPerKn, sep)}});
    }
}

} // namespace

// Builds only the first three lines, the same ones that open the full report.
std::vector<ReportLine> NumericReportIdentification(const BeamModel& model, const ReportOptions& options) {
    std::vector<ReportLine> out;
    AddIdentification(out, model, Texts(options.english()), options.date);
    return out;
}

std::vector<ReportLine> BuildNumericReport(const BeamModel& model,
                                           const CalculationResults& results,
                                           const ReportOptions& options) {
    const Texts t(options.english());
    const char decimalSeparator = options.decimalSeparator;
    const std::string& date = options.date;
    std::vector<ReportLine> out;
    AddHeader(out, model, t, decimalSeparator, date);
    AddLoads(out, model, t, decimalSeparator);
    AddGeometry(out, model, t, decimalSeparator);
    AddResults(out, model, results, t, decimalSeparator);
    return out;
}

PlacedReport PlaceReportItems(const std::vector<ReportLine>& lines, double charWidth,
                              const std::function<double(const std::string&)>& width) {
    PlacedReport placed;
    for (const ReportLine& line : lines) {
        // `position` is the x where the previous text ended. A column item jumps it to that
        // column's x, and every item advances it by its measured width.
        double position = 0; // where the next text of the current row starts
        for (const ReportItem& item : line) {
            if (item.column > 0) {
                const double target = (item.column - 1) * charWidth;
                // Only a passed column starts a new row; reaching it exactly does not. With
                // charWidth 1, a 20-wide item at column 11 ends at 30, so an item at column 24 (x
                // 23) goes to the next row at x 23.
                if (position > target) ++placed.rows;
                position = target;
            }
            placed.items.push_back({placed.rows, position, item.text});
            position += width(item.text);
        }
        // The row counter is shared by all lines. A wrapped line therefore pushes later lines
        // down, and an empty line still takes one row.
        ++placed.rows;
    }
    return placed;
}

std::string LayOutReport(const std::vector<ReportLine>& lines, const std::string& lineEnd) {
    // With charWidth 1 and widths counted in UTF-8 characters, each x is a character position.
    const PlacedReport placed = PlaceReportItems(
        lines, 1, [](const std::string& text) { return static_cast<double>(Utf8Length(text)); });
    std::vector<std::string> rows(static_cast<std::size_t>(placed.rows));
    for (const PlacedItem& item : placed.items) {
        std::string& row = rows[static_cast<std::size_t>(item.row)];
        const std::size_t column = static_cast<std::size_t>(item.x);
        // Pads with blanks up to the column. When the row already reaches it, min turns the pad to
        // zero rather than letting the subtraction wrap around.
        row.append(column - std::min(column, Utf8Length(row)), ' ');
        row += item.text;
    }
    std::string text;
    // Every row ends with lineEnd, empty rows and the last row too.
    for (const std::string& row : rows)
        text += row + lineEnd;
    return text;
}

} // namespace rakso8
