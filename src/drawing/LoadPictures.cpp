#include "drawing/LoadPictures.h"

#include "model/LoadTable.h"
#include "model/Numeric.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace rakso8 {

namespace {

const Rgb kGray = QBColor(8);
constexpr int kLoadHatchLines = 600;
constexpr double kStripBase = 750;  // y of the beam's underside in the strip

std::string Number(double value, char separator) { return WithSeparator(ShortestDecimal(value), separator); }

/// A number as a picture prints it: a blank before a value that is not
/// negative and one after every value.
std::string PrintedNumber(double value, char separator) {
    return (value >= 0 ? " " : "") + Number(value, separator) + " ";
}

/// The three stacked intensities of one row: gk and the magnitudes of
/// the moving and the partly fixed imposed load, computed back from their
/// sum and the share of qk2 as the calculation reads them.
struct Stack {
    double gk = 0, qk1 = 0, qk2 = 0;
};

Stack StackOf(const DistributedLoadRow& row) {
    const double q = row.qSum();
    const double qk2 = q * row.qk2Share() / 100;
    return {row.gk, std::abs(q - qk2), std::abs(qk2)};
}

const DistributedLoadRow& Row(const BeamModel& model, int i) { return model.distributedLoads[Index(i)]; }

void HatchSegment(Canvas& picture, double xa, double xb, Stack a, Stack b) {
    for (int k = 1; k <= kLoadHatchLines; ++k) {
        const double f = static_cast<double>(k) / kLoadHatchLines;
        const double x = xa + (xb - xa) * f;
        const double g = a.gk + (b.gk - a.gk) * f;
        const double q1 = g + a.qk1 + (b.qk1 - a.qk1) * f;
        const double q2 = q1 + a.qk2 + (b.qk2 - a.qk2) * f;
        picture.setForeColor(kPermanentLoadColour);
        picture.line(x, 0, x, g);
        picture.setForeColor(kQk1LoadColour);
        picture.line(x, g, x, q1);
        picture.setForeColor(kQk2LoadColour);
        picture.line(x, q1, x, q2);
    }
}

void DrawSegment(Canvas& picture, const DistributedLoadRow& from, const DistributedLoadRow& to) {
    picture.setForeColor(kBlack);
    picture.line(from.x, from.gk, to.x, to.gk);
    HatchSegment(picture, from.x, to.x, StackOf(from), StackOf(to));
    picture.setForeColor(kBlack);
    picture.line(from.x, from.gk + from.qk1, to.x, to.gk + to.qk1);
    picture.line(from.x, from.gk + from.qSum(), to.x, to.gk + to.qSum());
}

void DrawDistributedLabels(Canvas& picture, const BeamModel& model, int last, char separator) {
    const double L = model.totalLength;
    const double M = LoadScaleOf(model);
    picture.setForeColor(kBlack);
    for (int i = 1; i <= last; ++i) {
        const DistributedLoadRow& row = Row(model, i);
        const double h = M * (i % 2) / 1.4;
        double x = row.x > 0.9 * L ? 0.9 * L : row.x;
        if (i > 1 && row.x - Row(model, i - 1).x < L / 30) x = row.x + L / 30;
        picture.text(x, 0.75 * M + h, Number(row.gk, separator));
        picture.text(x, M + h, Number(row.qk1, separator));
        picture.text(x, 1.25 * M + h, Number(row.qk2, separator));
    }
}

void DrawPointLoadsInGray(Canvas& picture, const BeamModel& model) {
    const double L = model.totalLength;
    const double M = LoadScaleOf(model);
    picture.setForeColor(kGray);
    for (int i = 1; i <= std::min(model.pointLoadCount, kMaxPointLoads); ++i) {
        const double xp = model.pointLoads[Index(i)].x;
        picture.line(xp, 1.5 * M, xp, 0);
        picture.lineTo(xp - L / 40, M / 2);
        picture.lineTo(xp, 0);
        picture.lineTo(xp + L / 40, M / 2);
    }
    picture.setForeColor(kBlack);
}

int RowCount(const BeamModel& model) { return std::clamp(model.pointCount, 0, kMaxDistributedRows); }

}  // namespace

int LastDrawnDistributedRow(const BeamModel& model) {
    const int n = RowCount(model);
    for (int i = 1; i <= n; ++i)
        if (Row(model, i).x == model.totalLength) return i;
    return n;
}

void DrawDistributedLoads(Canvas& picture, const BeamModel& model, char decimalSeparator) {
    const double L = model.totalLength;
    const double M = LoadScaleOf(model);
    picture.setBackColor(kLoadPictureBack);
    picture.setScale(-L / 50, 2 * M, 1.02 * L, 0);
    picture.clear();
    picture.setDrawMode(DrawMode::Copy);
    picture.setLineStyle(LineStyle::Solid);
    picture.setPenWidth(1);
    picture.setFont(8, false);

    const int last = LastDrawnDistributedRow(model);
    for (int i = 1; i <= last; ++i) DrawSegment(picture, Row(model, i - 1), Row(model, i));
    if (last > 0 && Row(model, last).x == L) {
        const DistributedLoadRow& end = Row(model, last);
        picture.setForeColor(kBlack);
        picture.line(L, 0, L, end.qSum() + end.gk);
    }
    DrawDistributedLabels(picture, model, last, decimalSeparator);
    DrawPointLoadsInGray(picture, model);
}

void DrawPointLoads(Canvas& picture, const BeamModel& model, char decimalSeparator) {
    const double L = model.totalLength;
    const double H = 1000;
    picture.setScale(-L / 50, H, 1.02 * L, 0);
    picture.clear();
    picture.setDrawMode(DrawMode::Copy);
    picture.setLineStyle(LineStyle::Solid);
    picture.setFont(8, false);
    picture.setForeColor(kBlack);
    const int count = std::clamp(model.pointLoadCount, 0, kMaxPointLoads);
    for (int i = 1; i <= count; ++i) {
        const double x = model.pointLoads[Index(i)].x;
        picture.line(x, H / 2, x, 0);
        picture.lineTo(x - L / 48, H / 8);
        picture.line(x, 0, x + L / 48, H / 8);
    }
    for (int i = 1; i <= count; ++i) {
        const PointLoadRow& row = model.pointLoads[Index(i)];
        const double h = i % 2 == 1 ? 400 : 0;
        const double x = row.x > 0.9 * L ? 0.9 * L : row.x;
        picture.text(x, h + 0.73 * H / 2.3, PrintedNumber(row.Gk, decimalSeparator));
        picture.text(x, h + 0.73 * H / 1.65, PrintedNumber(row.Qk1, decimalSeparator));
        picture.text(x, h + 0.73 * H / 1.28,
                     PrintedNumber(row.Qk2, decimalSeparator) + PrintedNumber(model.qk2FixedPercent, decimalSeparator));
    }
}

void DrawBeamStrip(Canvas& picture, double x0, double length, double scale, int supportCount,
                   const SupportArray& supportPositions, EndFixity fixity) {
    const double L = length;
    const double p = scale;
    const double y0 = kStripBase;
    const double r = L / 60;
    const double s = p / 4;
    picture.setScale(-L / 50, p, 1.02 * L, -p);
    picture.clear();
    picture.fillRectangle(x0, y0, L, y0 + s, kBlack);
    const int count = std::clamp(supportCount, 0, kMaxSupports);
    if (count < 1) return;

    auto clampedEnd = [&](double x, bool leftSide) {
        const double w = r / 3;
        picture.rectangle(leftSide ? x - w : x, y0 + 2 * s, leftSide ? x : x + w, y0 - 2.5 * s, kGray);
    };
    if (count > 1) {
        for (int i = 1; i <= count; ++i) {
            const double x = supportPositions[Index(i)];
            if (i == 1 && fixity.start) {
                clampedEnd(x, true);
            } else if (i == count && fixity.end) {
                clampedEnd(x, false);
            } else {
                picture.setForeColor(kBlack);
                picture.moveTo(x, y0);
                picture.lineTo(x - r, y0 - s);
                picture.lineTo(x + r, y0 - s);
                picture.lineTo(x, y0);
            }
        }
    }
    const double first = supportPositions[1];
    if (first == L || (first == x0 && count == 1)) clampedEnd(first, first == x0);
    if (count == 1 && x0 < first && first < L) picture.rectangle(first - r / 6, y0, first + r / 6, y0 - 2.5 * s, kGray);
    picture.setForeColor(kBlack);
}

void DrawStripDimensions(Canvas& picture, const BeamModel& model, char decimalSeparator) {
    const double L = model.totalLength;
    const int count = SupportCountOf(model);
    picture.setForeColor(kBlack);
    picture.line(model.beamStart, -300, L, -300);
    for (int i = 0; i <= count; ++i) {
        const double x = model.supportPositions[Index(i)];
        picture.line(x, -100, x, -500);
    }
    picture.line(L, -100, L, -500);
    if (model.leftCantilever > 0)
        picture.text(model.leftCantilever / 8, 400, Number(model.leftCantilever, decimalSeparator));
    for (int i = 2; i <= count; ++i) {
        const double start = model.supportPositions[Index(i - 1)];
        const double span = model.supportPositions[Index(i)] - start;
        const double x = start + span / 3;
        if (x > model.beamStart && x < L) picture.text(x, 400, Number(span, decimalSeparator));
    }
    if (model.rightCantilever > 0 && count > 0) {
        const double last = model.supportPositions[Index(count)];
        picture.text(last + (L - last) / 10, 400, Number(model.rightCantilever, decimalSeparator));
    }
}

void DrawInfoBox(Canvas& picture) {
    picture.setScale(0, 0, 1, 1);
    picture.clear();
    picture.setForeColor(kBlack);
    picture.setFont(8, false);
    picture.text(0, 0,
                 " Jatkuvat kuormat kN/m2 tai kN/m ominaiskuormina\n"
                 " Pistekuormat kN ominaiskuormina\n"
                 " X-koordinaatin voi antaa osoitinlaitteella ");
    picture.setFont(8, true);
}

double SnappedLoadPosition(const BeamModel& model, double x, double fineStep) {
    // Only a position inside the beam is rounded: the ends stay where they are.
    if (x <= model.beamStart) return model.beamStart;
    if (x >= model.totalLength) return model.totalLength;
    const double step = model.totalLength >= 500 ? 50 : fineStep;
    return std::max(model.beamStart, std::floor(x / step + 1e-9) * step);
}

double DistanceFromSupportOnLeft(const BeamModel& model, double x) {
    const int count = SupportCountOf(model);
    if (count > 0 && x >= model.supportPositions[Index(count)]) return x - model.supportPositions[Index(count)];
    for (int i = 1; i <= count; ++i) {
        const double left = model.supportPositions[Index(i - 1)];
        if (left <= x && x < model.supportPositions[Index(i)]) return x - left;
    }
    return x;
}

}  // namespace rakso8
