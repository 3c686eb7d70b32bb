#include "drawing/ForceDiagrams.h"
#include "drawing/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rakso8 {
namespace {

const Rgb kGray = QBColor(8);
const Rgb kMagenta = QBColor(13);

/// One span of 3000 mm on two pinned supports with stations at 0, 1000,
/// 2000 and 3000 mm: a largest sagging moment of 12.3 kNm at 1000 mm and a
/// hogging 3 kNm at 2000 mm; shears of +30 / −20 kN.
struct OneSpan {
    OneSpan() {
        model.totalLength = 3000;
        model.supportCount = 2;
        model.supportPositions[1] = 0;
        model.supportPositions[2] = 3000;
        model.designCode = DesignCode::Eurocode;
        model.qk1Duration = LoadDuration::MediumTerm;
        model.qk2Duration = LoadDuration::MediumTerm;
        results.stationCount = 3;
        results.stationX = {0, 1000, 2000, 3000};
        results.envelope.reset(4);
        results.envelope.momentMax = {0, 12.3e6, 2e6, 0};
        results.envelope.momentMin = {0, 1e6, -3e6, 0};
        results.envelope.shearMax = {0, 30e3, 10e3, -5e3};
        results.envelope.shearMin = {0, 20e3, -20e3, -15e3};
        results.maxAbsMoment = 12.3e6;
        results.maxAbsShear = 30e3;
        for (int c = 0; c < kDurationClassCount; ++c) {
            results.momentMaxByClass[Index(c)] = {0, 1e6 * (c + 1), 0, 0};
            results.momentMinByClass[Index(c)] = {0, 0, -1e5 * (c + 1), 0};
            results.shearMaxByClass[Index(c)] = {0, 1e3 * (c + 1), 0, 0};
            results.shearMinByClass[Index(c)] = {0, 0, -1e3 * (c + 1), 0};
        }
    }
    BeamModel model;
    CalculationResults results;
};

/// The lines drawn in `colour`.
std::vector<CanvasOp> LinesIn(const RecordingCanvas& c, Rgb colour) {
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : c.ops(CanvasOp::Kind::Line))
        if (op.style.foreColor == colour) out.push_back(op);
    return out;
}

/// The vertices of the polylines in `colour`, each polyline starting where
/// a line does not continue from the previous one.
std::vector<std::vector<std::pair<double, double>>> Polylines(const RecordingCanvas& c, Rgb colour) {
    std::vector<std::vector<std::pair<double, double>>> out;
    for (const CanvasOp& op : LinesIn(c, colour)) {
        if (out.empty() || out.back().back() != std::make_pair(op.x1, op.y1)) out.push_back({{op.x1, op.y1}});
        out.back().emplace_back(op.x2, op.y2);
    }
    return out;
}

/// The picture's edges: symmetric about the axis, `top` units either way.
void ExpectScale(const RecordingCanvas& c, double left, double top, double right) {
    EXPECT_NEAR(c.scale().left, left, 1e-9);
    EXPECT_NEAR(c.scale().right, right, 1e-9);
    EXPECT_NEAR(c.scale().top, top, 1e-9);
    EXPECT_NEAR(c.scale().bottom, -top, 1e-9);
}

TEST(PlotMomentDiagram, ScalesTheLargestMomentTo20UnitsAndSagsDownward) {
    OneSpan beam;
    RecordingCanvas c;
    const MomentDiagramScale scale = PlotMomentDiagram(c, beam.model, beam.results);

    EXPECT_NEAR(scale.plotUnit, 615000, 1e-6);
    // 12.3 kNm: decade step 10 kNm halved to 5 kNm, 5e6 / 615000 plot units.
    EXPECT_NEAR(scale.gridStep, 5e6 / 615000, 1e-9);
    EXPECT_TRUE(scale.gridHalved);
    ExpectScale(c, -150, 27, 3150);

    // The envelope curves: (0,0), the stations, back to (L,0); max then min.
    const auto curves = Polylines(c, kMagenta);
    ASSERT_EQ(curves.size(), 2u);
    const std::vector<std::pair<double, double>> max = {{0, 0}, {1000, -20}, {2000, -2e6 / 615000},
                                                        {3000, 0}, {3000, 0}};
    ASSERT_EQ(curves[0].size(), max.size());
    for (std::size_t i = 0; i < max.size(); ++i) {
        EXPECT_NEAR(curves[0][i].first, max[i].first, 1e-9);
        EXPECT_NEAR(curves[0][i].second, max[i].second, 1e-9);
    }
    EXPECT_NEAR(curves[1][2].second, 3e6 / 615000, 1e-9);  // hogging above the axis
}

TEST(PlotMomentDiagram, GridOfHalvedStepHasDottedOddLinesAndLabelsEvery10kNm) {
    OneSpan beam;
    RecordingCanvas c;
    const MomentDiagramScale scale = PlotMomentDiagram(c, beam.model, beam.results);

    // Lines at ±5, ±10, ±15 kNm: the third is the first beyond 12.3 kNm.
    std::vector<CanvasOp> grid;
    for (const CanvasOp& op : LinesIn(c, kGray))
        if (op.y1 == op.y2 && op.x1 == 0 && op.x2 == 3000) grid.push_back(op);
    ASSERT_EQ(grid.size(), 6u);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const int n = static_cast<int>(i / 2) + 1;
        EXPECT_NEAR(std::abs(grid[i].y1), n * scale.gridStep, 1e-9);
        EXPECT_EQ(grid[i].style.lineStyle, n % 2 == 1 ? LineStyle::Dotted : LineStyle::Solid);
        if (n % 2 == 0) continue;
        // The picture is 3300 mm of beam wide (−150…3150) and some 400 to
        // 1000 pixels on screen: a dot of 1/250 of it is 2 to 4 pixels,
        // seen on screen as on a printed copy of the window.
        EXPECT_NEAR(grid[i].style.dash, 3300.0 / 250, 1e-9);
        EXPECT_NEAR(grid[i].style.gap, 2 * 3300.0 / 250, 1e-9);
    }
    EXPECT_TRUE(c.hasText("-10"));
    EXPECT_TRUE(c.hasText("10"));
    EXPECT_FALSE(c.hasText("5"));
    EXPECT_FALSE(c.hasText("-20"));
    EXPECT_TRUE(c.hasText("Lasketut mitoitusarvot M murtorajatilassa [kNm] "));
}

TEST(PlotMomentDiagram, LabelsUseTheGivenDecimalSeparator) {
    OneSpan beam;
    beam.results.maxAbsMoment = 1.23e6;  // step 0.5 kNm halved: labels every 1 kNm
    beam.results.envelope.momentMax[1] = 1.23e6;
    RecordingCanvas c;
    PlotMomentDiagram(c, beam.model, beam.results, ',');
    EXPECT_TRUE(c.hasText("1"));
    beam.results.maxAbsMoment = 0.123e6;  // labels every 0.1 kNm
    PlotMomentDiagram(c, beam.model, beam.results, ',');
    EXPECT_TRUE(c.hasText("0,1"));
    EXPECT_TRUE(c.hasText("-0,1"));
}

TEST(PlotMomentDiagram, NoMomentDrawsOneGridPairWithUnitScale) {
    OneSpan beam;
    beam.results.maxAbsMoment = 0;
    RecordingCanvas c;
    const MomentDiagramScale scale = PlotMomentDiagram(c, beam.model, beam.results);
    EXPECT_NEAR(scale.plotUnit, 1, 1e-12);
    int gridLines = 0;
    for (const CanvasOp& op : LinesIn(c, kGray))
        if (op.y1 == op.y2 && op.x2 == 3000) ++gridLines;
    EXPECT_EQ(gridLines, 2);
}

struct ClassCase {
    const char* name;
    DesignCode code;
    LoadDuration qk1;
    LoadDuration qk2;
    bool longTerm, mediumOrShort, permanent;
};

const ClassCase kClassCases[] = {
    {"two medium-term loads", DesignCode::Eurocode, LoadDuration::MediumTerm, LoadDuration::MediumTerm, false, true, true},
    {"long-term qk1, instantaneous qk2", DesignCode::Eurocode, LoadDuration::LongTerm, LoadDuration::Instantaneous, true, false, true},
    {"short-term qk2", DesignCode::Eurocode, LoadDuration::LongTerm, LoadDuration::ShortTerm, true, true, true},
    {"permissible stresses draw no classes", DesignCode::PermissibleStress, LoadDuration::LongTerm, LoadDuration::MediumTerm, false, false,
     false},
    {"limit states draw no classes", DesignCode::LimitState, LoadDuration::MediumTerm, LoadDuration::MediumTerm, false, false, false},
};

TEST(PlotDiagrams, ClassCurvesOnlyForTheEurocodeAndTheClassesGiven) {
    for (const ClassCase& k : kClassCases) {
        SCOPED_TRACE(k.name);
        OneSpan beam;
        beam.model.designCode = k.code;
        beam.model.qk1Duration = k.qk1;
        beam.model.qk2Duration = k.qk2;
        RecordingCanvas moment, shear;
        PlotMomentDiagram(moment, beam.model, beam.results);
        PlotShearDiagram(shear, beam.model, beam.results);
        for (const RecordingCanvas* c : {&moment, &shear}) {
            EXPECT_EQ(Polylines(*c, kLongTermColour).size(), k.longTerm ? 2u : 0u);
            EXPECT_EQ(Polylines(*c, kMediumTermColour).size(), k.mediumOrShort ? 2u : 0u);
            EXPECT_EQ(Polylines(*c, kPermanentColour).size(), k.permanent ? 2u : 0u);
        }
        // The national methods draw the maximum moment in black as well.
        const auto black = LinesIn(moment, kBlack);
        const bool blackMaximum = std::any_of(black.begin(), black.end(), [](const CanvasOp& op) {
            return op.x2 == 1000 && std::abs(op.y2 + 20) < 1e-9;
        });
        EXPECT_EQ(blackMaximum, k.code != DesignCode::Eurocode);
    }
}

TEST(PlotMomentDiagram, PermanentClassCurveFollowsItsEnvelope) {
    OneSpan beam;
    RecordingCanvas c;
    const MomentDiagramScale scale = PlotMomentDiagram(c, beam.model, beam.results);
    const auto curves = Polylines(c, kPermanentColour);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_NEAR(curves[0][1].second, -1e6 / scale.plotUnit, 1e-9);
    EXPECT_NEAR(curves[1][2].second, 1e5 / scale.plotUnit, 1e-9);
}

TEST(PlotMomentDiagram, HatchingReachesTheEnvelopeOnItsSide) {
    OneSpan beam;
    RecordingCanvas c;
    const MomentDiagramScale scale = PlotMomentDiagram(c, beam.model, beam.results);
    const auto hatch = LinesIn(c, kHatchColour);
    // Elements 1-2 and 2-3 of the maximum (60 each, all ≥ 0) and the part of
    // the minimum below 0: from 1 kNm at 1000 to −3 kNm at 2000 the last 45
    // of 60 lines, from −3 at 2000 to 0 at 3000 the first 59.
    EXPECT_EQ(hatch.size(), 60u + 60u + 45u + 59u);
    for (const CanvasOp& op : hatch) EXPECT_EQ(op.y1, 0);
    // Halfway from 1000 to 2000 the maximum is 7.15 kNm, drawn downward.
    const auto mid = std::find_if(hatch.begin(), hatch.end(), [](const CanvasOp& op) {
        return std::abs(op.x1 - 1500) < 1e-9;
    });
    ASSERT_NE(mid, hatch.end());
    EXPECT_NEAR(mid->y2, -7.15e6 / scale.plotUnit, 1e-9);
}

TEST(PlotShearDiagram, PositiveShearAboveAndLargeShearsScaledDown) {
    OneSpan beam;
    RecordingCanvas c;
    ShearDiagramScale scale = PlotShearDiagram(c, beam.model, beam.results);
    EXPECT_NEAR(scale.plotFactor, 1, 1e-12);
    ExpectScale(c, -150, 40500, 3150);
    const auto curves = Polylines(c, kMagenta);
    ASSERT_EQ(curves.size(), 2u);
    // Starting at station 1's value, not at the axis.
    EXPECT_NEAR(curves[0][0].first, 1000, 1e-9);
    EXPECT_NEAR(curves[0][0].second, 30e3, 1e-9);
    EXPECT_NEAR(curves[1].back().first, 3000, 1e-9);
    EXPECT_NEAR(curves[1].back().second, 0, 1e-9);
    EXPECT_TRUE(c.hasText("Lasketut mitoitusarvot V murtorajatilassa [kN]"));
    // 30 kN: decade step 10 kN halved to 5 kN; labels every 10 kN.
    EXPECT_TRUE(c.hasText("10"));
    EXPECT_TRUE(c.hasText("-30"));

    beam.results.maxAbsShear = 1e6;  // 1.35 × 1000 kN ≥ 10⁶: the picture holds ±10⁶
    scale = PlotShearDiagram(c, beam.model, beam.results);
    EXPECT_NEAR(scale.plotFactor, 1 / 1.35, 1e-12);
    EXPECT_NEAR(c.scale().top, 1e6, 1e-6);

    beam.model.designCode = DesignCode::PermissibleStress;
    PlotShearDiagram(c, beam.model, beam.results);
    EXPECT_TRUE(c.hasText("Lasketut leikkausvoimat V [kN]"));
}

TEST(DrawSupports, TrianglesAndClampedBoxes) {
    BeamModel model;
    model.totalLength = 6000;
    model.supportCount = 3;
    model.supportPositions[1] = 0;
    model.supportPositions[2] = 3000;
    model.supportPositions[3] = 6000;
    RecordingCanvas c;
    DrawSupports(c, model, 2.7, 100);
    EXPECT_EQ(c.ops(CanvasOp::Kind::Line).size(), 9u);  // three triangles
    EXPECT_TRUE(c.ops(CanvasOp::Kind::FilledRectangle).empty());

    model.startFixed = 1;
    model.endFixed = 1;
    RecordingCanvas fixed;
    DrawSupports(fixed, model, 2.7, 100);
    EXPECT_EQ(fixed.ops(CanvasOp::Kind::Line).size(), 3u);
    const auto boxes = fixed.ops(CanvasOp::Kind::FilledRectangle);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].x1, -100);  // outside the first support
    EXPECT_EQ(boxes[0].x2, 0);
    EXPECT_EQ(boxes[1].x1, 6000);
    EXPECT_EQ(boxes[1].x2, 6100);
    EXPECT_EQ(boxes[0].color, kGray);

    BeamModel single;  // one support between two cantilevers
    single.totalLength = 4000;
    single.supportCount = 1;
    single.supportPositions[1] = 1500;
    RecordingCanvas one;
    DrawSupports(one, single, 2.7, 100);
    const auto lines = one.ops(CanvasOp::Kind::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].x1, 1500);
    EXPECT_EQ(lines[0].y1, 0);
}

TEST(ReadDiagrams, InterpolatesBetweenStationsAndMeasuresFromTheSupportOnTheLeft) {
    OneSpan beam;
    const DiagramReading mid = ReadDiagrams(beam.model, beam.results, 1500);
    EXPECT_NEAR(mid.momentMax, 7.15e6, 1e-3);
    EXPECT_NEAR(mid.momentMin, -1e6, 1e-3);
    // Shear between 1000 and 2000: 20 kN interpolated, raised to neither end's.
    EXPECT_NEAR(mid.shearMax, 20e3, 1e-6);
    EXPECT_NEAR(mid.shearMin, 0, 1e-6);
    EXPECT_NEAR(mid.distance, 1500, 1e-9);

    // Left of the first support of a beam with a left cantilever: negative.
    beam.model.leftCantilever = 1000;
    beam.model.supportPositions[1] = 1000;
    EXPECT_NEAR(ReadDiagrams(beam.model, beam.results, 400).distance, -600, 1e-9);
    EXPECT_NEAR(ReadDiagrams(beam.model, beam.results, 2500).distance, 1500, 1e-9);
}

}  // namespace
}  // namespace rakso8

namespace rakso8 {
namespace {

TEST(ResultTexts, ListValuesReadOutsAndStationLines) {
    struct Case {
        double value;
        Quantity quantity;
        const char* text;
    };
    const Case cases[] = {
        {12'345'678, Quantity::Moment, "12.346"},
        {-500'000, Quantity::Moment, "-.500"},  // no digit before the separator below 1
        {0.5, Quantity::Moment, "5.00E-07"},
        {0, Quantity::Moment, "0.000"},
        {36'580, Quantity::Force, "36.580"},
        {0.25, Quantity::Force, "2.50E-04"},
    };
    for (const Case& c : cases) EXPECT_EQ(ResultValueText(c.value, c.quantity), c.text) << c.value;
    EXPECT_EQ(ResultValueText(12'345'678, Quantity::Moment, ','), "12,346");
    EXPECT_EQ(StationValueLine(2727.27, 1e6, Quantity::Moment), "2.73   1.000");
    EXPECT_EQ(ReadoutText(12'345'678, Quantity::Moment), "12.35");
    EXPECT_EQ(ReadoutText(12'000, Quantity::Force), "12.");
    EXPECT_EQ(ReadoutText(5'000, Quantity::Moment), "5.00E-03");
    EXPECT_EQ(ReadoutText(-250, Quantity::Force, ','), "-,25");
}

}  // namespace
}  // namespace rakso8

namespace rakso8 {
namespace {

TEST(PlotMomentDiagram, HatchSpacingDrawsOneLinePerSpacing) {
    BeamModel model;
    model.totalLength = 3000;
    model.supportCount = 2;
    model.supportPositions[2] = 3000;
    model.designCode = DesignCode::Eurocode;
    CalculationResults results;
    results.stationCount = 3;
    results.stationX = {0, 1000, 2000, 3000};
    results.envelope.reset(4);
    results.envelope.momentMax = {0, 1e6, 1e6, 0};
    results.maxAbsMoment = 1e6;
    RecordingCanvas c;
    // Lines 1000/60 mm apart; with 50 mm spacing every third is drawn.
    PlotMomentDiagram(c, model, results, '.', 50);
    std::vector<double> xs;
    for (const CanvasOp& op : c.ops(CanvasOp::Kind::Line))
        if (op.style.foreColor == kHatchColour) xs.push_back(op.x1);
    ASSERT_EQ(xs.size(), 40u);
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i] - xs[i - 1], 50 - 1e-9);
}

}  // namespace
}  // namespace rakso8
