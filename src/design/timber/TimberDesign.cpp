#include "design/timber/TimberDesign.h"

#include "design/Deflection.h"
#include "design/SectionFamilies.h"
#include "design/steel/Dispatcher.h"
#include "design/timber/StrengthChecks.h"

namespace rakso8 {

namespace {

struct TimberRun {
    const BeamModel& model;
    DesignState& design;
    DesignSelection& sel;
    TimberCapacities& caps;
    const TimberDesignValues& values;
    const CalculationResults& res;
    bool eurocode;
    double kcr;

    TimberRun(const BeamModel& m, const CalculationResults& results, DesignState& d)
        : model(m),
          design(d),
          sel(d.selection),
          caps(d.timberCapacities),
          values(d.timberValues),
          res(results),
          eurocode(m.isEurocode()),
          kcr(static_cast<double>(m.kcr)) {}

    bool Accepted() const {
        return StrengthAccepted(caps, eurocode, res.maxAbsMoment, res.maxAbsShear,
                                res.governingMomentByClass, res.governingShearByClass);
    }

    // One height of a rectangular search: capacities, deflections, acceptance.
    bool CheckHeight(double h) {
        sel.height = h;
        caps.kh = 1;
        caps.fmdh = values.fmd;
        ApplySizeFactor(caps, values, sel.sectionFamily, eurocode, h);
        OldRectangularCapacities(caps, values, sel.width, h);
        if (eurocode)
            RectangularCapacities(caps, values, sel.width, h, kcr, res.governingMomentByClass,
                                  res.governingShearByClass);
        ComputeSectionDeflections(model, res, design);
        return Accepted() && SetVerdict(model, design) == Verdict::Ok;
    }

    // The list heights in order, then steps of 25 mm below 2000 mm; 2000
    // when nothing passes.
    void SearchListThenSteps(const std::vector<double>& list) {
        for (double h : list)
            if (CheckHeight(h)) return;
        for (double h = list.back() + 25; h < 2000; h += 25)
            if (CheckHeight(h)) return;
        sel.height = 2000;
    }

    void SearchGlulam() {
        double h = 180;
        do {
            h += 45;
            if (CheckHeight(h)) return;
        } while (h <= 3000);
    }

    void ChooseLogDiameter() {
        LogDurationStrengths(caps, values);
        caps.fmdh = values.fmd;
        if (sel.width != 0) return;
        caps.kh = 1;
        sel.logCount = 1;
        for (double D : LogDiameters()) {
            sel.width = static_cast<float>(D);
            sel.logDiameter = D;
            RoundLogCapacities(caps, values, D, sel.logCount, res.governingMomentByClass,
                               res.governingShearByClass);
            ComputeSectionDeflections(model, res, design);
            if (Accepted() && SetVerdict(model, design) == Verdict::Ok) return;
        }
    }

    // The capacities of the section the run ends on.
    void FinalCapacities() {
        const SectionFamily family = sel.sectionFamily;
        const double h = sel.height;
        if (IsOldRectangular(family) || IsKerto(family)) {
            caps.kh = 1;
            ApplySizeFactor(caps, values, family, eurocode, h);
            OldRectangularCapacities(caps, values, sel.width, h);
        }
        if (IsEurocodeSawn(family) || IsEurocodeGlulam(family) || (eurocode && IsKerto(family))) {
            caps.kh = 1;
            ApplySizeFactor(caps, values, family, eurocode, h);
            FormDurationStrengths(caps, values);
            RectangularCapacities(caps, values, sel.width, h, kcr, res.governingMomentByClass,
                                  res.governingShearByClass);
        }
        if (IsRoundLog(family)) {
            caps.kh = 1;
            caps.fmdh = values.fmd;
            FormDurationStrengths(caps, values);
            if (LogSectionOf(sel.width)) {
                sel.logDiameter = sel.width;
                // The class capacities keep their own kmod: a permanent-load
                // check with the reference-duration strength would overstate
                // the capacity by kmodRef/kmod,perm.
                RoundLogCapacities(caps, values, sel.logDiameter, sel.logCount,
                                   res.governingMomentByClass, res.governingShearByClass);
            }
        }
    }
};

}  // namespace

void RunTimberDesignCalculation(const BeamModel& model, const CalculationResults& results,
                                DesignState& design) {
    TimberRun run(model, results, design);
    DesignSelection& sel = run.sel;
    const SectionFamily family = sel.sectionFamily;
    run.caps.fmdh = run.values.fmd;

    if (IsSawn(family)) {
        if (run.eurocode) FormDurationStrengths(run.caps, run.values);
        if (sel.height == 0) run.SearchListThenSteps(SawnHeights());
    } else if (IsGlulam(family)) {
        if (sel.height == 0) {
            FormDurationStrengths(run.caps, run.values);
            run.SearchGlulam();
        }
    } else if (IsKerto(family)) {
        FormDurationStrengths(run.caps, run.values);
        if (sel.height == 0) run.SearchListThenSteps(KertoHeights());
    } else if (IsRoundLog(family)) {
        run.ChooseLogDiameter();
    }

    run.FinalCapacities();
    ComputeSectionDeflections(model, results, design);
    design.result.momentCapacity = run.caps.MRref;
    design.result.shearCapacity = run.caps.VRref;
}

}  // namespace rakso8
