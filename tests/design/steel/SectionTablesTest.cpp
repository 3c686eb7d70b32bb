/*
 * Checks the steel section catalogues that LoadSectionTable returns for a family looked up through
 * FamilyOfKey. Parameterised suites pin each catalogue's row count, column count and title, and
 * one full row per rolled or angle catalogue. Plain tests check that the first columns run in the
 * order the design search scans them. The last tests check that every row agrees with its own
 * geometry: mass against area, elastic modulus against second moment and depth, and the
 * plastic-to-elastic ratio. Rows and columns passed to table.value are 1-based.
 */
#include "design/steel/RolledSections.h"
#include "design/steel/SectionTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

// Resolves a catalogue key to its family and loads that family's table. A null table becomes a
// runtime_error that names the key, so a missing catalogue fails the test with a message instead
// of a null dereference.
const SectionTable& Table(const std::string& key) {
    const SectionTable* table = LoadSectionTable(FamilyOfKey(key).value());
    if (table == nullptr) throw std::runtime_error("no table for " + key);
    return *table;
}

// ---------------------------------------------------------------------------
// Row counts and titles of every catalogue.

struct TableShape {
    // Family key passed to Table, for example "IPE" or "L-T".
    std::string key;
    // Expected title, compared as an exact string.
    std::string title;
    // Expected rowCount, the highest row index accepted by value().
    int rows;
    int columns;
};

// Each parameter runs the single shape test below once.
class TableShapeTest : public ::testing::TestWithParam<TableShape> {};

TEST_P(TableShapeTest, HasItsRowsColumnsAndTitle) {
    const TableShape& shape = GetParam();
    const SectionTable& table = Table(shape.key);
    EXPECT_EQ(table.rowCount, shape.rows);
    EXPECT_EQ(table.columnCount, shape.columns);
    EXPECT_EQ(table.title, shape.title);
}

// The rolled and channel catalogues have 8 columns and both angle catalogues 9. The square and
// rectangular tubes have 3 columns and the round tubes 2.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, TableShapeTest,
    ::testing::Values(TableShape{"IPE", "IPEarvot/G/Ix/Wx/s/H/t/Sx", 18, 8},
                      TableShape{"INP", "Iarvot/G/Ix/Wx/s/H/t/Sx", 23, 8},
                      TableShape{"HEA", "HEAarvot/G/Ix/Wx/s/H/t/Sx", 24, 8},
                      TableShape{"HEB", "HEBarvot/G/Ix/Wx/s/h/t/Sx", 24, 8},
                      TableShape{"HEM", "HEM/G/Ix/Wx/s/H/t/Sx", 24, 8},
                      TableShape{"UNP", "UNP-raudat/h/d/r1/G/Jx/Wx/ix/Ie/we", 20, 8},
                      TableShape{"L-T", "KULMA-tasak/h/t/r/G/Jx/Wx/ix/It/wt", 48, 9},
                      TableShape{"L-E", "KULMA-erikylk/H/B/t/r/G/Jx/Wx/Jy/Wy", 41, 9},
                      TableShape{"RNPU", "Ruukin neliöputket", 80, 3},
                      TableShape{"RSPU", "Ruukin suorakaideputketputket", 89, 3},
                      TableShape{"RPPU", "Ruukin pyöreät putkipalkit", 115, 2}));

// These families take their dimensions from the selection rather than a catalogue, so
// LoadSectionTable returns null for them.
TEST(SectionTables, TypedTubesAndTimberHaveNoTable) {
    EXPECT_EQ(LoadSectionTable(SectionFamily::SPU), nullptr);
    EXPECT_EQ(LoadSectionTable(SectionFamily::PPU), nullptr);
    EXPECT_EQ(LoadSectionTable(SectionFamily::C24), nullptr);
}

// ---------------------------------------------------------------------------
// The rows by which a catalogue edition is recognised, column by column.

struct TellingRow {
    // 1-based row index in the catalogue.
    std::string key;
    int row;
    // One figure per column, in column order, so values[0] is column 1.
    std::vector<double> values;
};

class TellingRowTest : public ::testing::TestWithParam<TellingRow> {};

TEST_P(TellingRowTest, HoldsTheCatalogueFigures) {
    const TellingRow& expected = GetParam();
    const SectionTable& table = Table(expected.key);
    // A fatal assert here stops the loop from indexing past values when the expected row has the
    // wrong length.
    ASSERT_EQ(static_cast<int>(expected.values.size()), table.columnCount);
    // Each failure message carries key, row and column, so a single mistyped figure is located
    // exactly.
    for (int column = 1; column <= table.columnCount; ++column)
        EXPECT_DOUBLE_EQ(table.value(expected.row, column),
                         expected.values[static_cast<std::size_t>(column - 1)])
            << expected.key << " row " << expected.row << " column " << column;
}

// Tubes are absent here; their rows are spot-checked in the scan-order test further down.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, TellingRowTest,
    ::testing::Values(
        TellingRow{"IPE", 7, {200, 22.4, 1940, 194, 5.6, 200, 8.5, 110}},
        TellingRow{"INP", 1, {80, 5.95, 77.8, 19.5, 3.9, 80, 5.9, 11.4}},
        TellingRow{"HEA", 6, {200, 42.3, 3692, 389, 6.5, 190, 10, 215}},
        TellingRow{"HEB", 11, {300, 117, 25166, 1680, 11, 300, 19, 934}},
        TellingRow{"HEM", 1, {100, 41.8, 1143, 190, 12, 120, 20, 118}},
        TellingRow{"UNP", 6, {100, 10.6, 206, 41.2, 6, 100, 8.5, 24.5}},
        TellingRow{"L-T", 15, {50, 5, 8, 3.77, 11, 3.05, 1.51, 4.59, 2.32}},
        TellingRow{"L-E", 18, {100, 50, 8, 9, 8.99, 116, 18, 19.5, 5.04}}));

// ---------------------------------------------------------------------------
// Row keys in scan order.

std::vector<double> Column(const SectionTable& table, int column) {
    // Collects column `column` for rows 1..rowCount, so the result's length always equals
    // rowCount.
    std::vector<double> values;
    for (int row = 1; row <= table.rowCount; ++row) values.push_back(table.value(row, column));
    return values;
}

// The end point is inclusive: Steps(80, 400, 20) gives 80, 100, …, 400, which is 17 values.
// Whole-number steps add up exactly in double, so `to` is reached.
std::vector<double> Steps(double from, double to, double step) {
    std::vector<double> values;
    for (double v = from; v <= to; v += step) values.push_back(v);
    return values;
}

// Takes `a` by value and appends `b`, so calls can be nested without touching the arguments.
std::vector<double> Join(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The lengths match the row counts in the shape test. INP has 17 + 6 = 23 rows, HEA/HEB/HEM have
// 11 + 13 = 24, and UNP has 5 + 11 + 4 = 20.
TEST(SectionTables, RolledSizesAreInScanOrder) {
    EXPECT_EQ(Column(Table("IPE"), 1),
              (std::vector<double>{80, 100, 120, 140, 160, 180, 200, 220, 240, 270, 300, 330, 360,
                                   400, 450, 500, 550, 600}));
    EXPECT_EQ(Column(Table("INP"), 1),
              Join(Steps(80, 400, 20), {425, 450, 475, 500, 550, 600}));
    const std::vector<double> he =
        Join(Steps(100, 300, 20), {320, 340, 360, 400, 450, 500, 550, 600, 650, 700, 800, 900, 1000});
    EXPECT_EQ(Column(Table("HEA"), 1), he);
    EXPECT_EQ(Column(Table("HEB"), 1), he);
    EXPECT_EQ(Column(Table("HEM"), 1), he);
    EXPECT_EQ(Column(Table("UNP"), 1),
              Join(Join({30, 40, 50, 65, 80}, Steps(100, 300, 20)), {320, 350, 380, 400}));
}

// Column 1 is the leg and column 2 the thickness; rows sort by leg, then by thickness. There are
// 48 pairs, matching the L-T row count.
TEST(SectionTables, EqualAnglesAreInScanOrder) {
    const std::vector<std::pair<double, double>> expected = {
        {15, 3},   {20, 3},   {25, 3},   {25, 4},   {30, 3},   {30, 4},   {30, 5},   {35, 4},
        {35, 5},   {40, 4},   {40, 5},   {40, 6},   {45, 5},   {45, 7},   {50, 5},   {50, 6},
        {50, 7},   {50, 9},   {55, 6},   {55, 8},   {60, 6},   {60, 8},   {65, 7},   {65, 9},
        {70, 7},   {70, 9},   {75, 8},   {75, 10},  {80, 8},   {80, 10},  {90, 9},   {90, 11},
        {100, 10}, {100, 12}, {110, 10}, {110, 12}, {120, 10}, {120, 11}, {120, 12}, {130, 12},
        {140, 13}, {150, 14}, {150, 15}, {160, 15}, {180, 16}, {180, 18}, {200, 18}, {200, 20}};
    const SectionTable& table = Table("L-T");
    ASSERT_EQ(table.rowCount, static_cast<int>(expected.size()));
    for (int row = 1; row <= table.rowCount; ++row) {
        EXPECT_EQ(table.value(row, 1), expected[static_cast<std::size_t>(row - 1)].first) << row;
        EXPECT_EQ(table.value(row, 2), expected[static_cast<std::size_t>(row - 1)].second) << row;
    }
}

// The sort key is the short leg in column 2, not the long leg. For example, 80 x 40 x 8 comes
// before 65 x 50 x 5, and 100 x 50 x 10 before 75 x 55 x 7.
TEST(SectionTables, UnequalAnglesAreOrderedByTheShortLeg) {
    const std::vector<std::vector<double>> expected = {
        {30, 20, 3},   {30, 20, 4},   {40, 20, 3},   {45, 30, 4},   {45, 30, 5},
        {50, 30, 5},   {60, 30, 5},   {60, 40, 5},   {60, 40, 6},   {80, 40, 6},
        {80, 40, 8},   {65, 50, 5},   {65, 50, 7},   {75, 50, 5},   {75, 50, 6},
        {75, 50, 7},   {100, 50, 6},  {100, 50, 8},  {100, 50, 10}, {75, 55, 7},
        {90, 60, 8},   {100, 65, 8},  {100, 65, 9},  {100, 65, 11}, {130, 65, 8},
        {130, 65, 10}, {130, 65, 12}, {100, 75, 9},  {150, 75, 9},  {150, 75, 10},
        {150, 75, 11}, {120, 80, 8},  {120, 80, 10}, {120, 80, 12}, {160, 80, 10},
        {150, 90, 10}, {150, 90, 12}, {150, 100, 10}, {150, 100, 12}, {200, 100, 10},
        {200, 100, 12}};
    // The count is asserted first so that indexing `expected` by row cannot run past its 41
    // entries.
    const SectionTable& table = Table("L-E");
    ASSERT_EQ(table.rowCount, static_cast<int>(expected.size()));
    for (int row = 1; row <= table.rowCount; ++row)
        for (int column = 1; column <= 3; ++column)
            EXPECT_EQ(table.value(row, column),
                      expected[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)])
                << row;
}

// In the square-tube catalogue, column 1 equals column 2 on every row, and column 1 never
// decreases down the table.
TEST(SectionTables, TubeRowsAreInScanOrder) {
    const SectionTable& square = Table("RNPU");
    for (int row = 1; row <= square.rowCount; ++row) {
        EXPECT_EQ(square.value(row, 1), square.value(row, 2)) << row;
        if (row > 1) {
            EXPECT_GE(square.value(row, 1), square.value(row - 1, 1)) << row;
        }
    }
    // Column 3 holds the wall; the first row has a 2 mm wall and the last row, 80, is 300 with
    // 12.5.
    EXPECT_EQ(square.value(1, 3), 2);
    EXPECT_EQ(square.value(80, 1), 300);
    EXPECT_EQ(square.value(80, 3), 12.5);

    // Only the two ends of the rectangular catalogue are pinned. Its internal order is exercised
    // through the search tests.
    const SectionTable& rectangular = Table("RSPU");
    EXPECT_EQ(rectangular.value(1, 1), 40);   // H
    EXPECT_EQ(rectangular.value(1, 2), 20);   // B
    EXPECT_EQ(rectangular.value(89, 1), 400);
    EXPECT_EQ(rectangular.value(89, 2), 200);
    EXPECT_EQ(rectangular.value(89, 3), 12.5);

    const SectionTable& round = Table("RPPU");
    // Starts at row 2 because each row is compared with the one before it.
    for (int row = 2; row <= round.rowCount; ++row)
        EXPECT_GE(round.value(row, 1), round.value(row - 1, 1)) << row;
    // The first and last round tubes: the smallest diameter is 26.9 and the last row (115) is 1219
    // with 16 in column 2.
    EXPECT_EQ(round.value(1, 1), 26.9);
    EXPECT_EQ(round.value(115, 1), 1219);
    EXPECT_EQ(round.value(115, 2), 16);
}

// ---------------------------------------------------------------------------
// Independent consistency of every catalogue row with its own dimensions:
// a mistyped figure shows up as a row that disagrees with its geometry.

TEST(SectionTables, IAndHRowsAgreeWithTheirGeometry) {
    // Only these four families have a RolledSupplement giving the flange width and root radius
    // that the area formula needs.
    for (const char* key : {"IPE", "HEA", "HEB", "HEM"}) {
        const SectionTable& table = Table(key);
        for (int row = 1; row <= table.rowCount; ++row) {
            // Column 1 is the nominal size used to find the supplement, while column 6 is the
            // actual depth h used in the formulas.
            const double size = table.value(row, 1);
            const double tw = table.value(row, 5);
            const double h = table.value(row, 6);
            const double tf = table.value(row, 7);
            // The width and root radius come from the supplement, since the catalogue row holds
            // neither.
            const RolledSupplement s = RolledSupplementFor(FamilyOfKey(key).value(), size, tw);
            // The area in mm² is two flanges, plus the web between them, plus 0.86·r², which is
            // about 4·(1 − π/4)·r² for the four root fillets.
            const double area = 2 * s.width * tf + tw * (h - 2 * tf) + 0.86 * s.rootRadius * s.rootRadius;
            // Mass of steel at 7850 kg/m³; Wel = Iy / (h/2).
            EXPECT_NEAR(area * 0.785 / 100 / table.value(row, 2), 1.0, 0.006) << key << " " << size;
            // Iy in cm⁴ divided by half the depth in cm gives Wel in cm³, to compare with column
            // 4. Example for HEA 200: 2·3692/19/389 ≈ 0.999.
            EXPECT_NEAR(2 * table.value(row, 3) / (h / 10) / table.value(row, 4), 1.0, 0.006)
                << key << " " << size;
            // Twice column 8 over Wel is the plastic-to-elastic ratio. For HEA 200 it is 2·215/389
            // = 1.105, the α the design tests use.
            const double shape = 2 * table.value(row, 8) / table.value(row, 4);
            EXPECT_GT(shape, 1.08) << key << " " << size;
            EXPECT_LT(shape, 1.25) << key << " " << size;
        }
    }
}

// These two families have no supplement, so only the modulus-to-depth relation can be checked,
// with depth from column 6.
TEST(SectionTables, InpAndUnpModuliAgreeWithTheirDepth) {
    for (const char* key : {"INP", "UNP"}) {
        const SectionTable& table = Table(key);
        for (int row = 1; row <= table.rowCount; ++row)
            EXPECT_NEAR(2 * table.value(row, 3) / (table.value(row, 6) / 10) / table.value(row, 4),
                        1.0, 0.006)
                << key << " " << table.value(row, 1);
    }
}

TEST(SectionTables, AngleRowsAgreeWithTheirGeometry) {
    const SectionTable& equal = Table("L-T");
    // Columns used: 1 is the leg, 2 the thickness, 4 the mass in kg/m, 5 the second moment and 7
    // the radius of gyration.
    for (int row = 1; row <= equal.rowCount; ++row) {
        const double leg = equal.value(row, 1);
        const double t = equal.value(row, 2);
        const double mass = equal.value(row, 4);
        // Two leg strips and the small root fillet; radius of gyration √(I/A).
        EXPECT_NEAR(t * (2 * leg - t) / 100 * 0.785 / mass, 1.0, 0.02) << leg << "x" << t;
        // mass/0.785 converts kg/m back to cm². For L 50x5: √(11/4.80) = 1.513 against column 7's
        // 1.51.
        EXPECT_NEAR(std::sqrt(equal.value(row, 5) / (mass / 0.785)) / equal.value(row, 7), 1.0, 0.01)
            << leg << "x" << t;
    }
    const SectionTable& unequal = Table("L-E");
    for (int row = 1; row <= unequal.rowCount; ++row) {
        const double H = unequal.value(row, 1);
        const double B = unequal.value(row, 2);
        const double t = unequal.value(row, 3);
        // The strip area for unequal legs is t·(H + B − t). Column 5 holds the mass.
        EXPECT_NEAR(t * (H + B - t) / 100 * 0.785 / unequal.value(row, 5), 1.0, 0.02) << H << "x" << B;
        // The centroid distance I/Wel from the toe lies inside the long leg.
        const double fromHeel = H / 10 - unequal.value(row, 6) / unequal.value(row, 7);
        // The centroid must lie beyond the leg thickness and short of half the long leg. For
        // 100x50x8 that means 0.8 < 3.56 < 5.
        EXPECT_GT(fromHeel, t / 10) << H << "x" << B << "x" << t;
        EXPECT_LT(fromHeel, H / 20) << H << "x" << B << "x" << t;
    }
}

}  // namespace
}  // namespace rakso8
