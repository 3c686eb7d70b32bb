#include "drawing/ForceDiagrams.h"

#include "analysis/GoverningText.h"
#include "analysis/StationLookup.h"
#include "drawing/GridStep.h"
#include "model/Numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace rakso8 {

namespace {

const Rgb kGray = QBColor(8);
const Rgb kEnvelopeColour = QBColor(13);
constexpr int kHatchLinesPerElement = 60;

/// What tells the moment and the shear diagram apart: y = `factor` × value,
/// `fullScale` plot units for the largest value, labels in value/`labelDivisor`.
struct DiagramFrame {
    double factor = 1;
    double fullScale = 20;
    double maxAbs = 0;
    GridStep grid;
    double labelDivisor = 1;
    char decimalSeparator = '.';
    double hatchSpacing = 0;
    double halfHeight() const { return 1.35 * fullScale; }
    double gridStepPlot() const { return grid.step * std::abs(factor); }
};

/// Vertical hatch lines from the axis to the envelope, 60 per element, where
/// the interpolated value lies on the side that `positive` asks for; a line
/// closer than `spacing` to the last one drawn is left out.
void HatchEnvelope(Canvas& picture, const CalculationResults& results, const StationArray& values, double factor,
                   bool positive, double spacing) {
    double last = -std::numeric_limits<double>::infinity();
    for (int i = 1; i < results.stationCount; ++i) {
        const double xa = StationValue(results.stationX, i);
        const double xb = StationValue(results.stationX, i + 1);
        const double va = StationValue(values, i);
        const double vb = StationValue(values, i + 1);
        if (positive ? std::max(va, vb) < 0 : std::min(va, vb) >= 0) continue;
        for (int k = 1; k <= kHatchLinesPerElement; ++k) {
            const double f = static_cast<double>(k) / kHatchLinesPerElement;
            const double v = va + (vb - va) * f;
            if (positive ? v < 0 : v >= 0) continue;
            const double x = xa + (xb - xa) * f;
            if (x - last < spacing) continue;
            last = x;
            picture.line(x, 0, x, factor * v);
        }
    }
}

/// The last grid line n: the first whose value exceeds the largest value.
int LastGridLine(const DiagramFrame& frame) {
    int n = 1;
    while (n * frame.grid.step <= frame.maxAbs) ++n;
    return n;
}

void DrawGrid(Canvas& picture, const DiagramFrame& frame, double length) {
    picture.setForeColor(kGray);
    // The picture spans 1.1 lengths of the beam. Dots of 1/250 of it are a
    // few pixels in the window and stay visible on a printed copy, where a
    // pixel-sized dot would not.
    const double dot = 1.1 * length / 250;
    const int last = LastGridLine(frame);
    for (int n = 1; n <= last; ++n) {
        const bool dotted = frame.grid.halved && n % 2 == 1;
        picture.setLineStyle(dotted ? LineStyle::Dotted : LineStyle::Solid);
        picture.setDashPattern(dotted ? dot : 0, dotted ? 2 * dot : 0);
        const double y = n * frame.gridStepPlot();
        picture.line(0, y, length, y);
        picture.line(0, -y, length, -y);
    }
    picture.setLineStyle(LineStyle::Solid);
    picture.setDashPattern(0, 0);
}

std::string LabelText(double value, const DiagramFrame& frame) {
    return WithSeparator(ShortestDecimal(value / frame.labelDivisor), frame.decimalSeparator);
}

/// The values of every second grid line, 2/20 of the full scale above it.
void DrawGridLabels(Canvas& picture, const DiagramFrame& frame) {
    picture.setForeColor(kBlack);
    const int last = LastGridLine(frame);
    const double lift = 0.1 * frame.fullScale;
    for (int n = 2; n <= last && n * frame.gridStepPlot() <= frame.fullScale; n += 2) {
        const double y = n * frame.gridStepPlot();
        picture.text(0, y + lift, LabelText(y / frame.factor, frame));
        picture.text(0, -y + lift, LabelText(-y / frame.factor, frame));
    }
}

/// One curve through the stations, from (0, 0) back to (L, 0); with
/// `fromFirstStation` it starts at the first station's value instead.
void DrawCurve(Canvas& picture, const CalculationResults& results, const StationArray& values, double factor,
               double length, bool fromFirstStation) {
    if (fromFirstStation)
        picture.moveTo(StationValue(results.stationX, 1), factor * StationValue(values, 1));
    else
        picture.moveTo(0, 0);
    for (int j = 1; j <= results.stationCount; ++j)
        picture.lineTo(StationValue(results.stationX, j), factor * StationValue(values, j));
    picture.lineTo(length, 0);
}

bool EitherLoadHas(const BeamModel& model, LoadDuration duration) {
    return model.qk1Duration == duration || model.qk2Duration == duration;
}

/// The curve pairs of the duration classes that the Eurocode diagrams show.
void DrawClassCurves(Canvas& picture, const BeamModel& model, const CalculationResults& results,
                     const std::array<StationArray, kDurationClassCount>& maxByClass,
                     const std::array<StationArray, kDurationClassCount>& minByClass, double factor,
                     bool fromFirstStation) {
    struct Shown {
        int index;
        bool drawn;
        Rgb colour;
    };
    const Shown classes[] = {
        {kLongTermClass, model.qk1Duration == LoadDuration::LongTerm, kLongTermColour},
        {kMediumTermClass, EitherLoadHas(model, LoadDuration::MediumTerm), kMediumTermColour},
        {kShortTermClass, EitherLoadHas(model, LoadDuration::ShortTerm), kShortTermColour},
        {kPermanentClass, true, kPermanentColour},
    };
    const double L = model.totalLength;
    for (const Shown& c : classes) {
        if (!c.drawn) continue;
        picture.setForeColor(c.colour);
        DrawCurve(picture, results, maxByClass[Index(c.index)], factor, L, fromFirstStation);
        DrawCurve(picture, results, minByClass[Index(c.index)], factor, L, fromFirstStation);
    }
}

struct Envelope {
    const StationArray& max;
    const StationArray& min;
};

/// Everything the two diagrams share, drawn in their order: hatching, grid,
/// labels, axis, title, supports.
void DrawFrame(Canvas& picture, const BeamModel& model, const CalculationResults& results, const DiagramFrame& frame,
               Envelope envelope, const char* title) {
    const double L = model.totalLength;
    const double h = frame.halfHeight();
    picture.setScale(-L / 20, h, 1.05 * L, -h);
    picture.clear();
    picture.setDrawMode(DrawMode::Copy);
    picture.setPenWidth(1);
    picture.setLineStyle(LineStyle::Solid);
    picture.setFont(8, false);

    picture.setForeColor(kHatchColour);
    HatchEnvelope(picture, results, envelope.max, frame.factor, true, frame.hatchSpacing);
    HatchEnvelope(picture, results, envelope.min, frame.factor, false, frame.hatchSpacing);
    DrawGrid(picture, frame, L);
    DrawGridLabels(picture, frame);

    picture.setForeColor(kBlack);
    picture.line(0, 0, L, 0);
    if (title) picture.text(0, 0.95 * h, title);
    DrawSupports(picture, model, h / 10, L / 60);
}

}  // namespace

void DrawSupports(Canvas& picture, const BeamModel& model, double h, double w) {
    const int count = SupportCountOf(model);
    for (int i = 1; i <= count; ++i) {
        const double x = model.supportPositions[Index(i)];
        if (i == 1 && model.startFixed == 1) {
            picture.fillRectangle(x - w, -h, x, h, kGray);
        } else if (i == count && model.endFixed == 1) {
            picture.fillRectangle(x, -h, x + w, h, kGray);
        } else {
            picture.setForeColor(kBlack);
            picture.moveTo(x, 0);
            picture.lineTo(x - w, -h);
            picture.lineTo(x + w, -h);
            picture.lineTo(x, 0);
        }
    }
    picture.setForeColor(kBlack);
}

namespace {

double DistanceFromSupport(const BeamModel& model, double x) {
    const int count = SupportCountOf(model);
    if (count < 1) return x;
    const double first = model.supportPositions[1];
    const double last = model.supportPositions[Index(count)];
    double d = x;
    if (model.leftCantilever > 0 && x < first) d = x - first;
    for (int i = count - 1; i >= 1; --i) {
        if (model.supportPositions[Index(i)] <= x) {
            d = x - model.supportPositions[Index(i)];
            break;
        }
    }
    if (model.rightCantilever > 0 && x > last) d = x - last;
    return d;
}

}  // namespace

DiagramReading ReadDiagrams(const BeamModel& model, const CalculationResults& results, double x) {
    DiagramReading reading;
    reading.distance = DistanceFromSupport(model, x);
    const StationInterval at = StationIntervalAt(results.stationX, results.stationCount, x);
    const StationEnvelopes& e = results.envelope;
    reading.momentMax = ValueAt(e.momentMax, at);
    reading.momentMin = ValueAt(e.momentMin, at);
    reading.shearMax = std::max(ValueAt(e.shearMax, at), StationValue(e.shearMax, at.right));
    reading.shearMin = std::max(ValueAt(e.shearMin, at), StationValue(e.shearMin, at.right));
    return reading;
}

std::string ReadoutGoverningLine(const BeamModel& model, const CalculationResults& results, double x,
                                 bool moments, char decimalSeparator) {
    if (results.stationCount < 1) return "";
    const StationInterval at = StationIntervalAt(results.stationX, results.stationCount, x);
    const int station = at.t < 0.5 ? at.left : at.right;
    const StationEnvelopes& e = results.envelope;
    const StationGoverning& g = results.governing.stations;
    const double max = StationValue(moments ? e.momentMax : e.shearMax, station);
    const double min = StationValue(moments ? e.momentMin : e.shearMin, station);
    const bool maxSide = std::fabs(max) >= std::fabs(min);
    const std::vector<Governing>& records =
        moments ? (maxSide ? g.momentMax : g.momentMin) : (maxSide ? g.shearMax : g.shearMin);
    if (Index(station) >= records.size()) return "";
    const char* label = moments ? (maxSide ? "Mx max: " : "Mx min: ") : (maxSide ? "Vx max: " : "Vx min: ");
    return label + GoverningLine(model, records[Index(station)], ReportLanguage::Finnish, decimalSeparator);
}

namespace {

double Shown(double value, Quantity quantity) { return value / (quantity == Quantity::Moment ? 1e6 : 1e3); }

}  // namespace

std::string ResultValueText(double value, Quantity quantity, char decimalSeparator) {
    const double whole = quantity == Quantity::Moment ? 1000 : 1;
    if (std::abs(value) >= whole)
        return FormatNumber(RoundTo(Shown(value, quantity), 3), ".000", decimalSeparator);
    if (value != 0) return FormatNumber(Shown(value, quantity), "0.00E+00", decimalSeparator);
    return WithSeparator("0.000", decimalSeparator);
}

std::string StationValueLine(double x, double value, Quantity quantity, char decimalSeparator) {
    return FormatNumber(RoundTo(x / 1000, 2), "0.00", decimalSeparator) + "   " +
           ResultValueText(value, quantity, decimalSeparator);
}

std::string ReadoutText(double value, Quantity quantity, char decimalSeparator) {
    const double shown = Shown(value, quantity);
    if (std::abs(shown) > 0.01 && std::abs(shown) < 1000)
        return FormatNumber(shown, quantity == Quantity::Moment ? "###.00" : "###.##", decimalSeparator);
    return FormatNumber(shown, "0.00E+00", decimalSeparator);
}

MomentDiagramScale PlotMomentDiagram(Canvas& picture, const BeamModel& model, const CalculationResults& results,
                                     char decimalSeparator, double hatchSpacing) {
    MomentDiagramScale scale;
    scale.plotUnit = results.maxAbsMoment > 0 ? results.maxAbsMoment / 20 : 1;
    DiagramFrame frame;
    frame.factor = -1 / scale.plotUnit;
    frame.fullScale = 20;
    frame.maxAbs = results.maxAbsMoment;
    frame.grid = NiceGridStep(results.maxAbsMoment);
    frame.labelDivisor = 1e6;
    frame.decimalSeparator = decimalSeparator;
    frame.hatchSpacing = hatchSpacing;
    scale.gridStep = frame.gridStepPlot();
    scale.gridHalved = frame.grid.halved;

    const bool permissible = model.designCode == DesignCode::PermissibleStress;
    const char* title = permissible ? "Lasketut taivutusmomentit M [kNm] "
                                    : "Lasketut mitoitusarvot M murtorajatilassa [kNm] ";
    const StationEnvelopes& e = results.envelope;
    DrawFrame(picture, model, results, frame, {e.momentMax, e.momentMin}, title);

    const double L = model.totalLength;
    if (!model.isEurocode()) {
        picture.setForeColor(kBlack);
        DrawCurve(picture, results, e.momentMax, frame.factor, L, false);
    }
    picture.setForeColor(kEnvelopeColour);
    DrawCurve(picture, results, e.momentMax, frame.factor, L, false);
    DrawCurve(picture, results, e.momentMin, frame.factor, L, false);
    if (model.isEurocode())
        DrawClassCurves(picture, model, results, results.momentMaxByClass, results.momentMinByClass, frame.factor,
                        false);
    picture.setForeColor(kBlack);
    return scale;
}

ShearDiagramScale PlotShearDiagram(Canvas& picture, const BeamModel& model, const CalculationResults& results,
                                   char decimalSeparator, double hatchSpacing) {
    ShearDiagramScale scale;
    const double top = 1.35 * results.maxAbsShear;
    if (top >= 1e6) scale.plotFactor = 1e6 / top;
    DiagramFrame frame;
    frame.factor = scale.plotFactor;
    frame.fullScale = results.maxAbsShear > 0 ? results.maxAbsShear * scale.plotFactor : 1;
    frame.maxAbs = results.maxAbsShear;
    frame.grid = NiceGridStep(results.maxAbsShear);
    frame.labelDivisor = 1e3;
    frame.decimalSeparator = decimalSeparator;
    frame.hatchSpacing = hatchSpacing;
    scale.gridStep = frame.gridStepPlot();
    scale.gridHalved = frame.grid.halved;

    const bool permissible = model.designCode == DesignCode::PermissibleStress;
    const char* title = permissible ? "Lasketut leikkausvoimat V [kN]" : "Lasketut mitoitusarvot V murtorajatilassa [kN]";
    const StationEnvelopes& e = results.envelope;
    DrawFrame(picture, model, results, frame, {e.shearMax, e.shearMin}, title);

    const double L = model.totalLength;
    picture.setForeColor(kEnvelopeColour);
    DrawCurve(picture, results, e.shearMax, frame.factor, L, true);
    DrawCurve(picture, results, e.shearMin, frame.factor, L, true);
    if (model.isEurocode())
        DrawClassCurves(picture, model, results, results.shearMaxByClass, results.shearMinByClass, frame.factor,
                        true);
    picture.setForeColor(kBlack);
    return scale;
}

}  // namespace rakso8
