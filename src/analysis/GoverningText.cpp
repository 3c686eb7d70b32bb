#include "analysis/GoverningText.h"

#include "analysis/Solver.h"
#include "model/CalculationResults.h"
#include "model/Numeric.h"

#include <vector>

namespace rakso8 {

namespace {

bool IsEmpty(const Governing& g) {
    return g.permanent == PermanentPart::None && g.qk1 == 0 && g.qk2 == 0;
}

/// A factor as the passes used it, to six decimals (1.35·0.9 is 1.215).
std::string Factor(double f, char separator) { return WithSeparator(ShortestDecimal(RoundTo(f, 6)), separator); }

/// The pass whose factor the permanent part carries.
int PermanentPass(const BeamModel& model, PermanentPart part) {
    switch (part) {
        case PermanentPart::Favourable: return model.isEurocode() ? 3 : 2;
        case PermanentPart::Alone: return 4;
        case PermanentPart::Chosen: return model.isEurocode() ? 5 : 1;
        case PermanentPart::None: break;
    }
    return 0;
}

/// Spans as a list with runs joined: {1, 2, 3, 5} → "1–3, 5".
std::string SpanList(const std::vector<int>& spans) {
    std::string text;
    for (std::size_t i = 0; i < spans.size();) {
        std::size_t j = i;
        while (j + 1 < spans.size() && spans[j + 1] == spans[j] + 1) ++j;
        if (!text.empty()) text += ", ";
        text += std::to_string(spans[i]);
        if (j >= i + 2) text += "–" + std::to_string(spans[j]);
        else if (j == i + 1) text += ", " + std::to_string(spans[j]);
        i = j + 1;
    }
    return text;
}

std::string PatternText(LoadPattern cases, ReportLanguage language) {
    const bool fi = language == ReportLanguage::Finnish;
    std::vector<std::string> parts;
    if (cases & kFixedShareCase) parts.emplace_back(fi ? "kiinteä osa" : "fixed share");
    std::vector<int> spans;
    for (int k = 1; k <= kMaxSpans; ++k)
        if (cases & SpanCase(k)) spans.push_back(k);
    if (!spans.empty()) {
        const char* word = spans.size() == 1 ? (fi ? "kenttä " : "span ") : (fi ? "kentät " : "spans ");
        parts.push_back(word + SpanList(spans));
    }
    if (cases & kLeftCantileverCase) parts.push_back(MemberText(kLeftCantilever, language));
    if (cases & kRightCantileverCase) parts.push_back(MemberText(kRightCantilever, language));
    if (cases & kOnSupportCase) parts.emplace_back(fi ? "tuella" : "on the support");
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

void Append(std::string& text, const std::string& part, const char* separator) {
    if (part.empty()) return;
    if (!text.empty()) text += separator;
    text += part;
}

}  // namespace

std::string CombinationRuleText(const BeamModel& model, const Governing& g) {
    if (IsEmpty(g)) return "";
    if (model.isEurocode()) return g.permanent == PermanentPart::Alone ? "6.10a" : "6.10b";
    return DesignCodeText(model.designCode);
}

std::string CombinationFormulaText(const BeamModel& model, const Governing& g, char separator) {
    if (IsEmpty(g)) return "";
    std::string text;
    if (g.permanent != PermanentPart::None)
        text = Factor(FactorsOfPass(model, PermanentPass(model, g.permanent)).gammaG, separator) + "·Gk";
    if (!model.isEurocode()) {
        if (g.qk1 != 0) Append(text, Factor(FactorsOfPass(model, 1).gammaQ, separator) + "·Qk", " + ");
        return text;
    }
    const std::string gammaQ = Factor(FactorsOfPass(model, 6).gammaQ, separator);
    if (g.qk1 != 0) {
        const bool accompanying = g.imposed == ImposedPart::Qk2Leading;
        Append(text, (accompanying ? Factor(model.qk1Psi0, separator) + "·" : std::string()) + gammaQ + "·Qk1", " + ");
    }
    if (g.qk2 != 0) {
        const bool accompanying = g.imposed == ImposedPart::Qk1Leading;
        Append(text, (accompanying ? Factor(model.qk2Psi0, separator) + "·" : std::string()) + gammaQ + "·Qk2", " + ");
    }
    return text;
}

std::string LoadedPartsText(const BeamModel& model, const Governing& g, ReportLanguage language) {
    std::string text;
    if (!model.isEurocode()) {
        if (g.qk1 != 0) text = "Qk: " + PatternText(g.qk1, language);
        return text;
    }
    if (g.qk1 != 0) Append(text, "Qk1: " + PatternText(g.qk1, language), "; ");
    if (g.qk2 != 0) Append(text, "Qk2: " + PatternText(g.qk2, language), "; ");
    return text;
}

std::string GoverningLine(const BeamModel& model, const Governing& g, ReportLanguage language, char separator) {
    if (IsEmpty(g)) return language == ReportLanguage::Finnish ? "ei kuormaa" : "no load";
    std::string text = CombinationRuleText(model, g) + ": " + CombinationFormulaText(model, g, separator);
    Append(text, LoadedPartsText(model, g, language), "; ");
    Append(text, DurationClassText(g.durationClass, language), "; ");
    return text;
}

}  // namespace rakso8
