// Reads a project file from the fuzzer's bytes and runs it as the program
// does: open, prepare, calculate, then one timber and one steel design.
// Everything refused with a message is fine; a crash, a sanitizer report, a
// slow input or a non-finite result taken as a result is a fault.

#include "analysis/Preparation.h"
#include "design/DesignChoices.h"
#include "design/SectionFamilies.h"
#include "design/DesignRun.h"
#include "model/Geometry.h"
#include "project/ProjectFile.h"
#include "session/SessionCalculation.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using namespace rakso8;

/// The choices of the design window as it opens: no sizes given, so that
/// the first section that passes is chosen.
Refusal ChooseDefaults(DesignSelection& sel, bool eurocode) {
    if (sel.material == MaterialKind::Timber) {
        if (Refusal r = ChooseServiceClass(sel, std::nullopt, eurocode)) return r;
        return ChooseTimberSizes(sel, std::nullopt, std::nullopt);
    }
    if (Refusal r = ChooseSteelGrade(sel, std::nullopt)) return r;
    return ChooseSteelSizes(sel, {});
}

/// One design of `familyKey` with the program's default choices, as
/// "rakso8-cli design FILE --family KEY" runs it.
void Design(Session session, const char* familyKey) {
    const auto code = FamilyCodeForKey(familyKey);
    if (!code) std::abort();
    DesignSelection& sel = session.design.selection;
    const bool eurocode = session.model.isEurocode();
    ChooseFamily(sel, *code, eurocode);
    const Refusal refusal = ChooseDefaults(sel, eurocode);
    if (refusal) return;
    if (const auto kcr = PrepareDesignRun(sel, eurocode)) session.model.kcr = *kcr;
    RunDesign(session.model, session.results, session.design);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Session session;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (ReadProject(session, bytes, "fuzz.RKS")) return 0;
    ApplySpanGeometry(session.model);
    ApplyLoadWindowDefaults(session.model);
    const CalculationReport report = CalculateSession(session, CalculationStart::LoadWindow);
    if (report.refusal) return 0;
    if (!ResultsAreFinite(session.results)) {
        std::fputs("a calculation with non-finite results was taken as a result\n", stderr);
        std::abort();
    }
    if (session.results.maxAbsMoment == 0) return 0;
    Design(session, "C24");
    Design(session, "IPE");
    return 0;
}
