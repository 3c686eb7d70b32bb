/*
 * Checks the numeric report's text line by line for the hand beam. BuildNumericReport gives
 * positioned items, LayOutReport places them at 1-based columns, and the tests split the result
 * into lines. Each expected line is built from blank counts, so an item at column n shows as n − 1
 * leading blanks. Forces in N and moments in Nmm come out in kN and kNm with two decimals, so
 * 12500 prints as 12.50 and −25500000 as −25.50.
 */
#include "HandBeam.h"
#include "print/NumericReport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace rakso8 {
namespace {

// Splits on '\n' only; a text that ends with a line end gives no empty last element.
std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// Index of the first line that contains `part`, or -1.
int Find(const std::vector<std::string>& lines, const std::string& part) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(part) != std::string::npos)
            return static_cast<int>(i);
    return -1;
}

std::string Spaces(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

/// The hand-typed two-span beam (the printout only formats what it is given).
class NumericReportTest : public ::testing::Test {
protected:
    std::vector<std::string> Report(char separator = '.') const {
        return TextLines(LayOutReport(BuildNumericReport(m, r, {language, "12-12-2026", separator})));
    }

    HandBeam beam;
    // These refer into beam, which is declared first so that it exists when they bind; a test
    // edits them before it calls Report().
    BeamModel& m = beam.m;
    CalculationResults& r = beam.r;
    ReportLanguage language = ReportLanguage::Finnish;
};

TEST_F(NumericReportTest, HeaderLinesInFinnish) {
    const auto lines = Report();
    ASSERT_GE(lines.size(), 4u);
    // The date starts at column 50, after 49 blanks; the other header lines start at column 11.
    EXPECT_EQ(lines[0], Spaces(49) + "Pvm 12-12-2026");
    EXPECT_EQ(lines[1], Spaces(10) + "Palkin tunnus: P1");
    EXPECT_EQ(lines[2], Spaces(10) + "Rakso8 v.1.40 Ins tsto Kelvaro  Laskennan suoritti: Matti");
    EXPECT_EQ(lines[3],
              Spaces(10) + "Pys kuorman osavarm kerr= 1.15 Muutt kuorman osav kerr= 1.5 ");
}

TEST_F(NumericReportTest, EnglishHeaderHasNoVersion) {
    language = ReportLanguage::English;
    const auto lines = Report();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], Spaces(49) + "Date 12-12-2026");
    EXPECT_EQ(lines[1], Spaces(10) + "Beam Id: P1");
    EXPECT_EQ(lines[2], Spaces(10) + "Structural Engineer: Matti");
    EXPECT_EQ(Find(lines, "Rakso8"), -1);
    EXPECT_EQ(Find(lines, "1.40"), -1);
    EXPECT_NE(Find(lines, "Total lenght of beam  = 9000  Load width = 1000 "), -1);
}

TEST_F(NumericReportTest, LoadRowsAreBareValuesAtTheirColumns) {
    const auto lines = Report();
    const int heading = Find(lines, "Piste          pysyvä(g)");
    ASSERT_GT(heading, 0);
    // x at 11, gk at 30, qk1 at 45, qk2 at 60, fixed share at 70.
    EXPECT_EQ(lines[heading + 1], Spaces(10) + " 0 " + Spaces(16) + " 0.5 " + Spaces(10) + " 2 " +
                                      Spaces(12) + " 0 " + Spaces(7) + " 80 ");
    EXPECT_EQ(lines[heading + 2], Spaces(10) + " 9000 " + Spaces(13) + " 0.5 " + Spaces(10) +
                                      " 2 " + Spaces(12) + " 0 " + Spaces(7) + " 80 ");
    EXPECT_EQ(lines[heading + 3], "");
    const int points = Find(lines, "Piste          pysyvä(G)");
    ASSERT_GT(points, heading);
    // A negative value has no blank in front.
    EXPECT_EQ(lines[points + 1], Spaces(10) + " 2000 " + Spaces(13) + "-0.5 " + Spaces(10) + " 3 " +
                                     Spaces(12) + " 1.25 " + Spaces(4) + " 80 ");
}

/// Rows the calculation leaves out (here a point load and the end of a
/// distributed load past the beam's end at 9000 mm) are marked; the others
/// are not.
TEST_F(NumericReportTest, LoadsLeftOutOfTheCalculationAreMarked) {
    // Row 2 now ends at 12000 mm and point load 2 stands at 9500 mm, both past the 9000 mm end;
    // row 1 and point load 1 stay inside and unmarked.
    m.distributedLoads[2].x = 12000;
    m.pointLoadCount = 2;
    m.pointLoads[2] = {9500, 1, 0, 0};
    for (const auto& [lang, mark] : {std::pair{ReportLanguage::Finnish, " (ei mukana laskennassa)"},
                                     std::pair{ReportLanguage::English, " (not included in the calculation)"}}) {
        language = lang;
        const auto lines = Report();
        const int heading = Find(lines, lang == ReportLanguage::Finnish ? "Piste          pysyvä(g)" : "Point            dead  (d)");
        ASSERT_GT(heading, 0);
        EXPECT_EQ(lines[heading + 1].find(mark), std::string::npos);
        EXPECT_EQ(lines[heading + 2], Spaces(10) + " 12000 " + Spaces(12) + " 0.5 " + Spaces(10) + " 2 " +
                                          Spaces(12) + " 0 " + Spaces(7) + " 80 " + mark);
        const int points = Find(lines, lang == ReportLanguage::Finnish ? "Piste          pysyvä(G)" : "Point          dead  (D)");
        ASSERT_GT(points, heading);
        EXPECT_EQ(lines[points + 1].find(mark), std::string::npos);
        EXPECT_EQ(lines[points + 2], Spaces(10) + " 9500 " + Spaces(13) + " 1 " + Spaces(12) + " 0 " +
                                         Spaces(12) + " 0 " + Spaces(7) + " 80 " + mark);
    }
}

TEST_F(NumericReportTest, SpanListWithoutCantileversStartsAtColumnElevenUnlabelled) {
    const auto lines = Report();
    const int title = Find(lines, "Kenttien pituudet");
    ASSERT_GT(title, 0);
    // Span numbers and lengths follow each other on one line; with no cantilevers nothing is
    // labelled as one.
    EXPECT_EQ(lines[title + 1], Spaces(10) + " 1   4000  2   5000  ");
    EXPECT_EQ(lines[title + 2], "");
    EXPECT_EQ(Find(lines, "uloke"), -1);
}

TEST_F(NumericReportTest, CantileversAreLabelledInBothLists) {
    m.leftCantilever = 600;
    m.rightCantilever = 1200;
    m.memberStiffness[kLeftCantilever] = 2.0f;
    m.memberStiffness[kRightCantilever] = 0.5f;
    const auto lines = Report();
    const int title = Find(lines, "Kenttien pituudet");
    ASSERT_GT(title, 0);
    EXPECT_EQ(lines[title + 1], Spaces(10) + "V uloke= 600  1   4000  2   5000 O uloke= 1200 ");
    const int stiffness = Find(lines, "suhteelliset jäykkyydet");
    ASSERT_GT(stiffness, 0);
    EXPECT_EQ(lines[stiffness + 1], Spaces(10) + "Vas uloke  2  1  1.5 Oik uloke  0.5 ");
    EXPECT_EQ(lines[stiffness + 2].find("Palkin kokonaispituus="), 10u);
}

TEST_F(NumericReportTest, StiffnessLineWithoutRightCantileverIsFollowedByABlankLine) {
    const auto lines = Report();
    const int stiffness = Find(lines, "suhteelliset jäykkyydet");
    ASSERT_GT(stiffness, 0);
    EXPECT_EQ(lines[stiffness + 1], Spaces(10) + " 1  1.5 ");
    // Without a right cantilever, the line after the stiffnesses is eleven blanks, not an empty
    // line.
    EXPECT_EQ(lines[stiffness + 2], Spaces(11));
    EXPECT_EQ(lines[stiffness + 3],
              Spaces(10) + "Palkin kokonaispituus= 9000  Kuormituslev= 1000 ");
}

TEST_F(NumericReportTest, SupportRowsCarryTheMomentOfTheSpanToTheirLeft) {
    const auto lines = Report();
    const int heading = Find(lines, "Tukir max    Tukir min");
    ASSERT_GT(heading, 0);
    // Columns 11, 24, 37, 50, 63; kN and kNm with two decimals.
    EXPECT_EQ(lines[heading + 1], Spaces(10) + "12.50" + Spaces(8) + "-1.50" + Spaces(8) + "0.00" +
                                      Spaces(9) + "0.00" + " ");
    EXPECT_EQ(lines[heading + 2], Spaces(10) + "40.00" + Spaces(8) + "30.00" + Spaces(8) +
                                      "-12.00" + Spaces(7) + "-25.50" + Spaces(7) + "8.25");
    EXPECT_EQ(lines[heading + 3], Spaces(10) + "15.25" + Spaces(8) + "9.00" + Spaces(9) + "0.00" +
                                      Spaces(9) + "0.00" + Spaces(9) + "19.13");
    EXPECT_EQ(lines[heading + 4], "");
}

TEST_F(NumericReportTest, StationRowsFromStationOne) {
    const auto lines = Report();
    const int heading = Find(lines, "X(mm)    Mxmax(kNm)");
    ASSERT_GT(heading, 0);
    // The heading and one row for each of stations 1 to 3 end the report; station 0 is not
    // printed.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(heading) + 4);
    // Station 1: x of 0.4 mm, momentMax of 5000 Nmm as 0.01 kNm, momentMin 0, and shears of 12500
    // and 1500 N as 12.50 and 1.50.
    EXPECT_EQ(lines[heading + 1], Spaces(10) + "0.40" + Spaces(9) + "0.01" + Spaces(9) + "0.00" +
                                      Spaces(9) + "12.50" + Spaces(8) + "1.50");
    EXPECT_EQ(lines[heading + 3], Spaces(10) + "9000.00" + Spaces(6) + "0.00" + Spaces(9) + "0.00" +
                                      Spaces(9) + "-8.00" + Spaces(8) + "-15.25");
}

TEST_F(NumericReportTest, DecimalCommaInBareAndFixedValues) {
    const auto lines = Report(',');
    // Both the bare factor 1.15 and the fixed-decimal −25.50 take the comma, and no point form is
    // left anywhere.
    EXPECT_NE(Find(lines, "kerr= 1,15 Muutt"), -1);
    EXPECT_NE(Find(lines, "-25,50"), -1);
    EXPECT_EQ(Find(lines, "1.15"), -1);
}

TEST_F(NumericReportTest, CountsBeyondTheArraysPrintOnlyWhatExists) {
    // Only the three stations that stationX and the envelope hold are printed, so the line count
    // stays as in StationRowsFromStationOne.
    r.stationCount = 50; // more than the station arrays hold
    m.pointCount = 80;   // more than the table holds
    const auto lines = Report();
    const int heading = Find(lines, "X(mm)    Mxmax(kNm)");
    ASSERT_GT(heading, 0);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(heading) + 4);
}

TEST(ReportLayoutTest, ColumnsPadFollowAndWrap) {
    const std::vector<ReportLine> lines{
        {{3, "ab"}, {0, "c"}, {8, "d"}},
        {{1, "pitkä teksti"}, {5, "x"}}, // ä is one character wide
        {},
        {{4, "abc"}, {7, "z"}}, // position 6 is column 7: no blank, no wrap
    };
    EXPECT_EQ(LayOutReport(lines, "\r\n"), "  abc  d\r\npitkä teksti\r\n    x\r\n\r\n   abcz\r\n");
}

} // namespace
} // namespace rakso8
