#include "model/ResultTexts.h"

#include "model/CalculationResults.h"
#include "model/Limits.h"

namespace rakso8 {

int DurationClassOf(LoadDuration duration) {
    switch (duration) {
        case LoadDuration::LongTerm: return kLongTermClass;
        case LoadDuration::MediumTerm: return kMediumTermClass;
        case LoadDuration::ShortTerm: return kShortTermClass;
        case LoadDuration::Instantaneous: return kInstantaneousClass;
        case LoadDuration::None: break;
    }
    return -1;
}

std::string DurationClassText(int durationClass, ReportLanguage language) {
    static constexpr const char* kFinnish[] = {"pysyvä", "pitkäaikainen", "keskipitkä", "lyhytaikainen",
                                               "hetkellinen"};
    static constexpr const char* kEnglish[] = {"permanent", "long-term", "medium-term", "short-term",
                                               "instantaneous"};
    if (durationClass < 0 || durationClass >= kDurationClassCount) return "";
    return (language == ReportLanguage::Finnish ? kFinnish : kEnglish)[durationClass];
}

std::string MemberText(int member, ReportLanguage language) {
    const bool fi = language == ReportLanguage::Finnish;
    if (member == kLeftCantilever) return fi ? "vasen uloke" : "left cantilever";
    if (member == kRightCantilever) return fi ? "oikea uloke" : "right cantilever";
    return (fi ? "kenttä " : "span ") + std::to_string(member);
}

}  // namespace rakso8
