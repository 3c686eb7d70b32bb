#include "model/BeamModel.h"

namespace rakso8 {

const char* DesignCodeText(DesignCode code) {
    switch (code) {
        case DesignCode::Eurocode: return "Eurokoodi";
        case DesignCode::PermissibleStress: return "SALL";
        case DesignCode::LimitState: return "RAJA";
        case DesignCode::Unset: break;
    }
    return "";
}

const char* LoadDurationText(LoadDuration duration) {
    switch (duration) {
        case LoadDuration::LongTerm: return kLongTerm;
        case LoadDuration::MediumTerm: return kMediumTerm;
        case LoadDuration::ShortTerm: return kShortTerm;
        case LoadDuration::Instantaneous: return kInstantaneous;
        case LoadDuration::None: break;
    }
    return "";
}

const char* ConsequenceClassText(ConsequenceClass consequenceClass) {
    switch (consequenceClass) {
        case ConsequenceClass::CC1: return "CC1";
        case ConsequenceClass::CC2: return "CC2";
        case ConsequenceClass::CC3: return "CC3";
        case ConsequenceClass::None: break;
    }
    return "";
}

const char* ReliabilityClassText(ConsequenceClass consequenceClass) {
    switch (consequenceClass) {
        case ConsequenceClass::CC1: return "RC1";
        case ConsequenceClass::CC2: return "RC2";
        case ConsequenceClass::CC3: return "RC3";
        case ConsequenceClass::None: break;
    }
    return "";
}

DesignCode DesignCodeFromText(const std::string& text) {
    for (DesignCode code : {DesignCode::Eurocode, DesignCode::PermissibleStress, DesignCode::LimitState})
        if (text == DesignCodeText(code)) return code;
    return DesignCode::Unset;
}

}  // namespace rakso8
