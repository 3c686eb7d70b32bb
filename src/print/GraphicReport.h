#pragma once

#include "print/Pages.h"

#include <string>

namespace rakso8 {

/// Positions and sizes of the graphic page in 0.1 mm. A page with a design
/// leaves room below the diagrams for the design report.
struct GraphicLayout {
    double x0 = 200;   // left edge of the diagrams
    double W = 1600;   // diagram width
    double yL = 700;   // load baseline
    double HL = 600;   // load diagram height
    double yM = 1300;  // moment axis
    double HM = 600;
    double yV = 1960;  // shear axis
    double HV = 600;
    double yT = 2310;  // start of the text block
};

GraphicLayout GraphicPageLayout(bool designed);

/// Page units per unit of each quantity: sx per mm of beam, sL per kN/m²
/// of load, sM per N·mm, sV per N. A largest value of 0 counts as 1.
struct GraphicScales {
    double sx = 1;
    double sL = 1;
    double sM = 1;
    double sV = 1;
};

/// `maxAbsMoment` and `maxAbsShear` as the page uses them (rounded to 2 decimals).
GraphicScales GraphicPageScales(const GraphicLayout& layout, const BeamModel& model,
                                double maxAbsMoment, double maxAbsShear);

/// The English name of a load category for the English report; `qk2` picks
/// the qk2 column where its spelling differs. A text not in the table stays.
std::string EnglishCategoryName(const std::string& category, bool qk2);

/// The graphic page drawn on `page`, which it scales; returns the y below
/// its text block where the design report begins (at x = 200). A page in a
/// document with a head of its own leaves out the page's two header lines.
double DrawGraphicPage(Canvas& page, const ReportContent& content, bool withHeader = true);

}  // namespace rakso8
