#include "drawing/FormulaPictures.h"

#include <initializer_list>
#include <string>

namespace rakso8 {

namespace {

constexpr Rgb kPaper{255, 255, 192};
constexpr Rgb kFormula{0, 0, 128};

void Start(Canvas& c, double bottom = 80) {
    c.setScale(0, 0, 100, bottom);
    c.setBackColor(kPaper);
    c.clear();
    c.setForeColor(kBlack);
    c.setPenWidth(1);
    c.setLineStyle(LineStyle::Solid);
    c.setDrawMode(DrawMode::Copy);
}

// Formula lines from (x, y) down, `step` units apart.
void Lines(Canvas& c, double x, double y, std::initializer_list<const char*> lines, double points = 10,
           double step = 6) {
    c.setForeColor(kFormula);
    c.setFont(points, false);
    for (const char* line : lines) {
        c.text(x, y, line);
        y += step;
    }
    c.setForeColor(kBlack);
}

// A simply supported beam with fork supports from x0 to x1 at height y and
// its buckling length below.
void BeamWithLength(Canvas& c, const char* length, double x0 = 10, double x1 = 60, double y = 60) {
    c.setPenWidth(2);
    c.line(x0, y, x1, y);
    c.setPenWidth(1);
    for (const double x : {x0, x1}) {  // supports
        c.line(x, y, x - 2, y + 5);
        c.line(x - 2, y + 5, x + 2, y + 5);
        c.line(x + 2, y + 5, x, y);
    }
    c.setLineStyle(LineStyle::Dotted);
    c.line(x0, y + 10, x1, y + 10);
    c.setLineStyle(LineStyle::Solid);
    c.setFont(9, false);
    c.text((x0 + x1) / 2 - 2, y + 11, length);
}

}  // namespace

void DrawKcritFormulas(Canvas& c) {
    Start(c);
    c.setFont(11, true);
    c.text(2, 2, "Kiepahdus, EN 1995-1-1 6.3.3");
    BeamWithLength(c, "lef");
    // The section b × h beside the beam.
    c.rectangle(76, 56, 82, 74, kBlack);
    c.setFont(9, false);
    c.text(77, 75, "b");
    c.text(83, 62, "h");
    Lines(c, 2, 10,
          {"σm,crit = c · b² · E0,05 / (h · lef)",
           "c = 0.78 sahatavara, 0.71 liimapuu, 0.58 Kerto-S",
           "λrel,m = √( fm,k / σm,crit )",
           "kcrit = 1", "kcrit = 1.56 − 0.75 · λrel,m", "kcrit = 1 / λrel,m²",
           "lef = kerroin · L + 2 · h"});
    // The conditions of the three ranges in a column of their own.
    Lines(c, 45, 28, {"kun λrel,m ≤ 0.75", "kun 0.75 < λrel,m ≤ 1.4", "kun λrel,m > 1.4", "σm,d ≤ kcrit · fm,d"});
}

void DrawBucklingResistanceFormulas(Canvas& c) {
    Start(c);
    c.setFont(11, true);
    c.text(2, 2, "Kiepahduskestävyys, EN 1993-1-1 6.3.2");
    BeamWithLength(c, "Lcr");
    // The I section with the load on the top flange (zg = h/2).
    c.line(72, 58, 84, 58);
    c.line(78, 58, 78, 74);
    c.line(72, 74, 84, 74);
    c.line(78, 52, 78, 57);
    c.line(78, 57, 77, 55);
    c.line(78, 57, 79, 55);
    c.setFont(9, false);
    c.text(85, 62, "zg = h/2");
    Lines(c, 2, 10,
          {"Mcr = C1 · π² E Iz / Lcr² ·",
           "        [ √( (kz/kw)² Iw/Iz + Lcr² G It / (π² E Iz) + (C2 zg)² ) − C2 zg ]",
           "λLT = √( Wpl · fy / Mcr )",
           "ΦLT = 0.5 · [ 1 + αLT (λLT − 0.4) + 0.75 λLT² ]",
           "χLT = 1 / ( ΦLT + √( ΦLT² − 0.75 λLT² ) ) ≤ 1,  ≤ 1/λLT²",
           "αLT = 0.34 (h/b ≤ 2),  0.49 (h/b > 2)",
           "Mb,Rd = χLT · Wpl · fy / γM1",
           "E = 210000 N/mm², G = 81000 N/mm²"});
}

void DrawKcritIllustration(Canvas& c) {
    Start(c, 60);
    Lines(c, 3, 2,
          {"σm,crit = c·b²·E0,05 / (h·lef)", "λrel,m = √( fm,k / σm,crit )", "kcrit = 1,  1.56 − 0.75·λrel,m",
           "          tai 1 / λrel,m²", "lef = kerroin · L + 2·h"},
          8, 7);
    BeamWithLength(c, "lef", 10, 90, 40);
}

void DrawBucklingIllustration(Canvas& c) {
    Start(c, 30);
    Lines(c, 2, 2,
          {"Mcr = C1 · π² E Iz / Lcr² · [ √( (kz/kw)² Iw/Iz + Lcr² G It / (π² E Iz) + (C2 zg)² ) − C2 zg ]",
           "λLT = √( Wpl · fy / Mcr ),  χLT = 1 / ( ΦLT + √( ΦLT² − 0.75 λLT² ) )",
           "Mb,Rd = χLT · Wpl · fy / γM1,  zg = h/2"},
          8, 8);
    BeamWithLength(c, "Lcr", 74, 96, 13);
}

}  // namespace rakso8
