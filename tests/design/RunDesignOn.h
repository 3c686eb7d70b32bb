#pragma once

// A design run on a test session as the front ends make it: the selection
// settles kcr, the model carries it into the run, and the report speaks the
// model's language.

#include "design/DesignRun.h"
#include "design/SectionFamilies.h"
#include "design/blocks/SteelReport.h"
#include "model/ReportOptions.h"
#include "session/Session.h"

#include <string>

namespace rakso8::test {

inline ReportOptions ReportOptionsOf(const Session& s, char decimalSeparator = '.') {
    return {s.model.reportLanguage, "12-12-2026", decimalSeparator};
}

inline DesignRunOutcome RunDesignOn(Session& s, const std::string& logSizeText = "?",
                                    char decimalSeparator = '.') {
    if (const auto kcr = PrepareDesignRun(s.design.selection, s.model.isEurocode())) s.model.kcr = *kcr;
    return RunDesign(s.model, s.results, s.design, {logSizeText, ReportOptionsOf(s, decimalSeparator)});
}

/// The family `key` at b × h (0: the program chooses) in service class 2
/// with kcr 1.00 and the deflection limit L/300, as the worked examples take it.
inline DesignSelection& Select(Session& s, const char* key, float b, double h) {
    DesignSelection& sel = s.design.selection;
    sel.family = *FamilyCodeForKey(key);
    sel.width = b;
    sel.height = h;
    sel.serviceClass = 2;
    sel.kcrIndex = 1;  // the service-class list shows "kcr=1.00" for class 2
    sel.deflectionDivisor = 300;
    return sel;
}

/// The steel checks and then the report block of their outcome.
inline std::string SteelReportOn(Session& s) {
    RunSteelChecks(s.model, s.results, s.design);
    return SteelReportBlock(s.model, s.results, s.design, ReportOptionsOf(s));
}

}  // namespace rakso8::test
