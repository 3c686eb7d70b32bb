#include "print/GraphicReport.h"

#include "drawing/GridStep.h"
#include "print/Identification.h"
#include "model/Limits.h"
#include "model/Numeric.h"
#include "model/Version.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace rakso8 {

namespace {

constexpr double kTextSize = 8;
constexpr double kTextLeft = 200;
constexpr double kTextSpacing = 30;
constexpr double kNmmPerKnm = 1e6;
constexpr double kNPerKn = 1000;

struct EnglishCategory {
    const char* finnish;
    const char* qk1;
    const char* qk2;  // null: as qk1
};

// "Lyhytaikainen kuorma" is a short-term imposed load; the table of the
// earlier program named it as a temperature load.
constexpr std::array<EnglishCategory, 13> kEnglishCategories{{
    {"Luokka A:asuintilat", "Category A: domestic, residental areas", nullptr},
    {"Luokka B:toimistotilat", "Category B: office areas", nullptr},
    {"Luokka C:kokoontumistilat", "Category C: congregation areas", nullptr},
    {"Luokka D:myymälätilat", "Category D: shopping areas", nullptr},
    {"Luokka E:varastotilat", "Category E: storage areas", nullptr},
    {"Luokka F:liikennöitävät tilat, ajon paino <=30 kN", "Category F:traffic area, vehicle weight<=30kN",
     "Category F:trafic area, vehicle weight<=30kN"},
    {"Luokka G:liikennöitävät tilat, 30< ajon paino <=160 kN",
     "Category G: traffic area, vehicle weight<=160kN", "Category G: traffic are, vehicle wight<=160kN"},
    {"Luokka H:vesikatot(kunnossapito)", "Category H: roofs(maintenance)", nullptr},
    {"lumikuorma sk<2.75 kN/m2", "Snow loads on buildings, sk<2.75 kN/m2", nullptr},
    {"lumikuorma sk>=2.75 kN/m2", "Snow loads on buildings, sk>=2.75 kN/m2", nullptr},
    {"Jääkuorma (jään painosta johtuva)", "Ice (weight)", nullptr},
    {"Rakennusten tuulikuormat", "Wind loads on buildings", nullptr},
    {"Lyhytaikainen kuorma (esim. portaiden hyötykuorma)", "Short-term load (e.g. imposed load on stairs)",
     nullptr},
}};

/// The values of the page that the printout rounds to 2 decimals, rounded
/// on copies: printing changes nothing in the results.
struct RoundedResults {
    double maxAbsMoment;
    double maxAbsShear;
    SupportArray reactionMax;
    SupportArray reactionMin;
};

RoundedResults RoundForPrinting(const CalculationResults& r) {
    RoundedResults out{RoundTo(r.maxAbsMoment, 2), RoundTo(r.maxAbsShear, 2), r.reactionMax, r.reactionMin};
    for (double& v : out.reactionMax) v = RoundTo(v, 2);
    for (double& v : out.reactionMin) v = RoundTo(v, 2);
    return out;
}

/// Draws the page's figures and texts with its layout and scales.
class GraphicPage {
public:
    GraphicPage(Canvas& page, const ReportContent& content)
        : c_(page),
          m_(content.model),
          r_(content.results),
          content_(content),
          english_(content.options.english()),
          sep_(content.options.decimalSeparator),
          rounded_(RoundForPrinting(content.results)),
          l_(GraphicPageLayout(content.designed)),
          s_(GraphicPageScales(l_, m_, rounded_.maxAbsMoment, rounded_.maxAbsShear)) {}

    double draw(bool withHeader) {
        SetPageScale(c_);
        c_.setFontFamily("Arial");
        c_.setFont(kTextSize, false);
        c_.setForeColor(kBlack);
        if (withHeader) header();
        frames();
        loadOutlines();
        dimensions();
        loadLabels();
        pointLoadArrows();
        supports();
        grids();
        momentCurves();
        shearCurves();
        return textBlock();
    }

private:
    const char* t(const char* finnish, const char* english) const { return english_ ? english : finnish; }
    std::string num(double v) const { return WithSeparator(ShortestDecimal(v == 0 ? 0.0 : v), sep_); }
    std::string num(float v) const { return WithSeparator(ShortestDecimal(v == 0 ? 0.0f : v), sep_); }
    double X(double beamX) const { return l_.x0 + s_.sx * beamX; }
    double right() const { return l_.x0 + l_.W; }

    void pen(int width, LineStyle style = LineStyle::Solid) {
        c_.setPenWidth(width);
        c_.setLineStyle(style);
        // Dots of 0.4 mm, 0.8 mm apart: a printer's own dots are a pixel.
        c_.setDashPattern(style == LineStyle::Solid ? 0 : 4, style == LineStyle::Solid ? 0 : 8);
    }
    void across(double y) { c_.line(l_.x0, y, right(), y); }

    void header() {
        c_.text(1570, 100, t(" Pvm ", " Date ") + content_.options.date);
        c_.text(200, 100, t("Palkin tunnus: ", "Beam Id: ") + PrintedBeamId(m_.beamId));
        const std::string designer = PrintedDesigner(m_.designerName);
        c_.text(200, 150, english_ ? "Structural Engineer: " + designer
                                   : std::string("Rakso8 v.") + kProgramVersion + " Laskennan suoritti: " + designer);
    }

    void frames() {
        pen(1);
        c_.rectangle(l_.x0, l_.yM - l_.HM / 2, right(), l_.yM + l_.HM / 2, kBlack);
        c_.rectangle(l_.x0, l_.yV - l_.HV / 2, right(), l_.yV + l_.HV / 2, kBlack);
        c_.rectangle(l_.x0, l_.yL - l_.HL / 1.3, right(), l_.yL + l_.HL / 2.5, kBlack);
        pen(3);
        for (const double f : {1.0, 1.01, 1.02, 1.03, 1.04}) across(f * l_.yL);
        across(l_.yM);
        across(l_.yV);
    }

    int rows() const { return std::clamp(m_.pointCount, 0, kMaxDistributedRows); }
    int pointLoads() const { return std::clamp(m_.pointLoadCount, 0, kMaxPointLoads); }

    void loadOutline(double (*value)(const DistributedLoadRow&)) {
        c_.moveTo(l_.x0, l_.yL);
        for (int i = 1; i <= rows(); ++i) {
            const DistributedLoadRow& row = m_.distributedLoads[static_cast<std::size_t>(i)];
            c_.lineTo(X(row.x), l_.yL - value(row) * s_.sL);
        }
    }

    void loadOutlines() {
        pen(5);
        loadOutline([](const DistributedLoadRow& r) { return std::fabs(r.qk1 + r.qk2) + std::fabs(r.gk); });
        loadOutline([](const DistributedLoadRow& r) { return std::fabs(r.gk); });
        loadOutline([](const DistributedLoadRow& r) { return std::fabs(r.qk1) + std::fabs(r.gk); });
    }

    void memberLabel(double from, double to, double length, float stiffness, double yD) {
        const double middle = X((from + to) / 2);
        c_.text(middle, yD - 1.7 * l_.HL / 30, num(length));
        c_.text(middle, yD + 0.7 * l_.HL / 30, " I=" + num(stiffness));
    }

    void dimensions() {
        pen(1);
        across(l_.yL + l_.HL / 30);
        const double yD = l_.yL + l_.HL / 6;
        across(yD);
        const int supports = SupportCountOf(m_);
        for (int i = 1; i <= supports; ++i) {
            const double xs = X(m_.supportPositions[static_cast<std::size_t>(i)]);
            c_.line(xs, yD - l_.HL / 30, xs, yD + l_.HL / 30);
        }
        for (int i = 2; i <= supports; ++i)
            memberLabel(m_.supportPositions[static_cast<std::size_t>(i - 1)],
                        m_.supportPositions[static_cast<std::size_t>(i)],
                        m_.memberLengths[static_cast<std::size_t>(i - 1)],
                        m_.memberStiffness[static_cast<std::size_t>(i - 1)], yD);
        if (supports < 1) return;
        if (m_.leftCantilever > 0)
            memberLabel(0, m_.supportPositions[1], m_.leftCantilever, m_.memberStiffness[kLeftCantilever], yD);
        if (m_.rightCantilever > 0)
            memberLabel(m_.supportPositions[static_cast<std::size_t>(supports)], m_.totalLength,
                        m_.rightCantilever, m_.memberStiffness[kRightCantilever], yD);
    }

    /// Four labels in a column at x, upward from `lowest` in steps of r.
    void labelColumn(double x, double lowest, double r, const std::array<std::string, 4>& texts) {
        for (std::size_t k = 0; k < texts.size(); ++k) c_.text(x, lowest - static_cast<double>(k) * r, texts[k]);
    }

    void loadLabels() {
        const double r = l_.HL / 23;
        labelColumn(l_.x0 - 50, l_.yL - 4 * r, r,
                    english_ ? std::array<std::string, 4>{"d", "i1", "i2", "x"}
                             : std::array<std::string, 4>{"g", "q1", "q2", "x"});
        for (int i = 1; i <= rows(); ++i) {
            const DistributedLoadRow& row = m_.distributedLoads[static_cast<std::size_t>(i)];
            const double lift = i % 2 == 0 ? 4 * r : 0;
            labelColumn(l_.x0 + 5 + s_.sx * row.x, l_.yL - 4 * r - lift, r,
                        {num(row.gk), num(row.qk1), num(row.qk2), num(row.x)});
        }
        labelColumn(l_.x0 - 50, l_.yL - 11 * r, r,
                    english_ ? std::array<std::string, 4>{"D", "I1", "I2", "x"}
                             : std::array<std::string, 4>{"G", "Q1", "Q2", "x"});
        for (int i = 1; i <= pointLoads(); ++i) {
            const PointLoadRow& p = m_.pointLoads[static_cast<std::size_t>(i)];
            const double lift = i % 2 == 0 ? 4 * r : 0;
            labelColumn(X(p.x), l_.yL - 11 * r - lift, r, {num(p.Gk), num(p.Qk1), num(p.Qk2), num(p.x)});
        }
    }

    void pointLoadArrows() {
        pen(2);
        for (int i = 1; i <= pointLoads(); ++i) {
            const double xp = X(m_.pointLoads[static_cast<std::size_t>(i)].x);
            c_.line(xp, l_.yL, xp, l_.yL - l_.HL / 4);
            c_.line(xp, l_.yL, xp - l_.W / 60, l_.yL - l_.HL / 10);
            c_.line(xp, l_.yL, xp + l_.W / 60, l_.yL - l_.HL / 10);
        }
    }

    void supportRow(double y, double h) {
        const int supports = SupportCountOf(m_);
        for (int i = 1; i <= supports; ++i) {
            const double xs = X(m_.supportPositions[static_cast<std::size_t>(i)]);
            if (i == 1 && m_.startFixed == 1) {
                c_.rectangle(xs - l_.W / 80, y - h, xs, y + h, kBlack);
            } else if (i == supports && m_.endFixed == 1) {
                c_.rectangle(xs, y - h, xs + l_.W / 80, y + h, kBlack);
            } else {
                c_.moveTo(xs, y);
                c_.lineTo(xs - l_.W / 30, y + h);
                c_.lineTo(xs + l_.W / 30, y + h);
                c_.lineTo(xs, y);
            }
        }
    }

    void supports() {
        pen(2);
        supportRow(l_.yL + l_.HL / 20, l_.HL / 10);
        supportRow(l_.yM, l_.HM / 10);
        supportRow(l_.yV, l_.HV / 10);
    }

    /// Grid lines k·step above and below `axis` while k·step ≤ `largest`;
    /// `label`(k, above) gives the texts at the left edge.
    template <typename Label>
    void grid(double axis, double largest, double scale, Label label) {
        const GridStep g = NiceGridStep(largest);
        for (int k = 1; k * g.step <= largest; ++k) {
            pen(1, g.halved && k % 2 == 1 ? LineStyle::Dotted : LineStyle::Solid);
            const double offset = k * g.step * scale;
            across(axis + offset);
            across(axis - offset);
            c_.text(l_.x0, axis - offset, label(k * g.step, true));
            c_.text(l_.x0, axis + offset, label(k * g.step, false));
        }
        pen(1);
    }

    void grids() {
        grid(l_.yM, rounded_.maxAbsMoment, s_.sM, [this](double step, bool above) {
            return above ? num(-step / kNmmPerKnm) : num(step / kNmmPerKnm) + " ";
        });
        grid(l_.yV, rounded_.maxAbsShear, s_.sV, [this](double step, bool above) {
            return above ? num(step / kNPerKn) + " " : num(-step / kNPerKn);
        });
    }

    /// A curve from (x0, axis) through every station; `sign` turns the value
    /// into a page offset (moments downward, shear upward).
    void curve(const StationArray& values, double axis, double scale, bool closeToAxis) {
        c_.moveTo(l_.x0, axis);
        double lastX = l_.x0;
        for (int i = 1; i <= r_.stationCount; ++i) {
            lastX = X(StationValue(r_.stationX, i));
            c_.lineTo(lastX, axis + StationValue(values, i) * scale);
        }
        if (closeToAxis) c_.lineTo(lastX, axis);
    }

    /// The duration classes whose curves the page adds in colour: those
    /// that carry loads while a shorter class does too (alone, a class's
    /// curve is the black envelope).
    std::vector<std::pair<int, Rgb>> classCurves() const {
        std::vector<std::pair<int, Rgb>> out;
        if (!m_.isEurocode()) return out;
        const std::array<int, kDurationClassCount> has{r_.hasG, r_.hasLongTerm, r_.hasMediumTerm,
                                                       r_.hasShortTerm, r_.hasInstantaneous};
        const std::array<int, kDurationClassCount - 1> colour{2, 4, 1, 3};
        for (int c = kPermanentClass; c < kInstantaneousClass; ++c) {
            const bool shorter = std::any_of(has.begin() + c + 1, has.end(), [](int h) { return h == 1; });
            if (has[static_cast<std::size_t>(c)] == 1 && shorter)
                out.emplace_back(c, QBColor(colour[static_cast<std::size_t>(c)]));
        }
        return out;
    }

    void curvePairs(const StationArray& max, const StationArray& min,
                    const std::array<StationArray, kDurationClassCount>& maxByClass,
                    const std::array<StationArray, kDurationClassCount>& minByClass, double axis, double scale,
                    bool close) {
        pen(2);
        c_.setForeColor(kBlack);
        curve(max, axis, scale, close);
        curve(min, axis, scale, close);
        for (const auto& [c, colour] : classCurves()) {
            c_.setForeColor(colour);
            curve(maxByClass[static_cast<std::size_t>(c)], axis, scale, close);
            curve(minByClass[static_cast<std::size_t>(c)], axis, scale, close);
        }
        c_.setForeColor(kBlack);
        pen(1);
    }

    void momentCurves() {
        curvePairs(r_.envelope.momentMax, r_.envelope.momentMin, r_.momentMaxByClass, r_.momentMinByClass,
                   l_.yM, s_.sM, false);
    }

    void shearCurves() {
        curvePairs(r_.envelope.shearMax, r_.envelope.shearMin, r_.shearMaxByClass, r_.shearMinByClass, l_.yV,
                   -s_.sV, true);
    }

    std::string reactions(const SupportArray& values) const {
        std::string text;
        for (int i = 1; i <= SupportCountOf(m_); ++i)
            text += "  " + FormatNumber(values[static_cast<std::size_t>(i)] / kNPerKn, "0.000", sep_);
        return text;
    }

    double textBlock() {
        if (m_.isEurocode())
            c_.text(200, 900,
                    std::string(" ") + " q1 " + (english_ ? EnglishCategoryName(m_.qk1Category, false) : m_.qk1Category) +
                        "  q2 " + (english_ ? EnglishCategoryName(m_.qk2Category, true) : m_.qk2Category));
        const std::string percent = std::to_string(m_.qk2FixedPercent);
        c_.text(220, 860, english_ ? "Qk2 " + percent + "% =permanent part of imposed load"
                                   : "q2/Q2 " + percent + " %" + " kiinteää kuormaa");
        c_.text(1000, 860, t("I=Suhteellinen jäykkyys", "I=relative flexural rigidity"));

        double y = l_.yT;
        c_.text(kTextLeft, y,
                english_ ? "Load factor of dead load=" + num(m_.gammaG) + "  Load factor of imposed load=" + num(m_.gammaQ)
                         : "Pysyvän kuorman osavarm kerr=" + num(m_.gammaG) + "  Muuttuvan kuorman osavarm kerr=" +
                               num(m_.gammaQ));
        y += kTextSpacing;
        const std::string width = num(m_.loadWidth / 1000);
        c_.text(kTextLeft, y,
                english_ ? "Load width " + width + " [m], by which the loads has been multiplied during calculation."
                         : "Kuormitusleveys " + width +
                               " [m], jolla yllä esitetyt jatkuvat kuormat on laskennassa kerrottu. ");
        y += kTextSpacing;
        if (!content_.calculated) return y;
        c_.text(kTextLeft, y, t("  Max tukivoimat [kN]", "Max reactions of beam [kN]") + reactions(rounded_.reactionMax));
        y += kTextSpacing;
        c_.text(kTextLeft, y, t("  Min tukivoimat  [kN]", "Min reactions of beam [kN]") + reactions(rounded_.reactionMin));
        return y + kTextSpacing;
    }

    Canvas& c_;
    const BeamModel& m_;
    const CalculationResults& r_;
    const ReportContent& content_;
    bool english_;
    char sep_;
    RoundedResults rounded_;
    GraphicLayout l_;
    GraphicScales s_;
};

double LargestLoad(const BeamModel& m) {
    double largest = 0;
    for (int i = 1; i <= std::clamp(m.pointCount, 0, kMaxDistributedRows); ++i) {
        const DistributedLoadRow& r = m.distributedLoads[static_cast<std::size_t>(i)];
        largest = std::max(largest, std::fabs(r.gk) + std::fabs(r.qk1 + r.qk2));
    }
    return largest;
}

double OneWhenZero(double v) { return v == 0 ? 1 : v; }

}  // namespace

GraphicLayout GraphicPageLayout(bool designed) {
    GraphicLayout l;
    if (designed) {
        l.yM = 1200;
        l.HM = 500;
        l.yV = 1750;
        l.HV = 500;
        l.yT = 2010;
    }
    return l;
}

GraphicScales GraphicPageScales(const GraphicLayout& l, const BeamModel& m, double maxAbsMoment,
                                double maxAbsShear) {
    GraphicScales s;
    s.sx = l.W / OneWhenZero(m.totalLength);
    s.sL = (l.HL / OneWhenZero(LargestLoad(m))) / 4;
    s.sM = (l.HM / OneWhenZero(maxAbsMoment)) / 2;
    s.sV = (l.HV / OneWhenZero(maxAbsShear)) / 2;
    return s;
}

std::string EnglishCategoryName(const std::string& category, bool qk2) {
    for (const EnglishCategory& c : kEnglishCategories)
        if (category == c.finnish) return qk2 && c.qk2 ? c.qk2 : c.qk1;
    return category;
}

double DrawGraphicPage(Canvas& page, const ReportContent& content, bool withHeader) {
    return GraphicPage(page, content).draw(withHeader);
}

void DrawGraphicReport(ReportPages& pages, const ReportContent& content) {
    Canvas& page = pages.newPage();
    const double y = DrawGraphicPage(page, content);
    if (!content.calculated || content.designReport.empty()) return;
    // The design report stands 20 mm in: the page's left edge becomes x = −200.
    StartDesignPage(page);
    PageFlow flow(pages, page, y, StartDesignPage, kTextSpacing);
    FlowDesignLines(flow, content.designReport);
}

}  // namespace rakso8
