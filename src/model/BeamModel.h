#pragma once

#include "model/Limits.h"
#include "model/ReportOptions.h"

#include <array>
#include <string>

namespace rakso8 {

/// One break point of the piecewise-linear distributed loads, kN/m² (kN/m with
/// a load width of 1000 mm) at position x in mm.
struct DistributedLoadRow {
    double x = 0;
    double gk = 0;
    double qk1 = 0;
    double qk2 = 0;

    double qSum() const { return qk1 + qk2; }
    bool operator==(const DistributedLoadRow&) const = default;
    /// Share of qk2 in the imposed load, percent.
    double qk2Share() const { return qk2 > 0 ? 100.0 * qk2 / (qk1 + qk2) : 0.0; }
};

/// One point load at x (mm) with characteristic components in kN per beam.
struct PointLoadRow {
    double x = 0;
    double Gk = 0;
    double Qk1 = 0;
    double Qk2 = 0;

    double qSum() const { return Qk1 + Qk2; }
    bool operator==(const PointLoadRow&) const = default;
    double qk2Share() const { return Qk2 > 0 ? 100.0 * Qk2 / (Qk1 + Qk2) : 0.0; }
};

/// The design method that the partial-factor pair selects: the Eurocode, or
/// the permissible-stress or limit-state method of the older national codes.
/// `Unset` is a beam that no calculation has prepared yet.
enum class DesignCode { Unset, Eurocode, PermissibleStress, LimitState };

/// The method's own literal, as files and texts carry it: "Eurokoodi",
/// "SALL", "RAJA"; empty for `Unset`.
const char* DesignCodeText(DesignCode code);

/// The method named by `text`; `Unset` for any other text.
DesignCode DesignCodeFromText(const std::string& text);

/// The load-duration class of an imposed load (EN 1995-1-1 2.3.1.2), as its
/// category sets it; `None` before any category has.
enum class LoadDuration { None, LongTerm, MediumTerm, ShortTerm, Instantaneous };

/// The consequence class of EN 1990 annex B, whose reliability class (RC1 …
/// RC3) goes with it; None until a calculation derives it from γG or KFI.
enum class ConsequenceClass { None, CC1, CC2, CC3 };

/// "CC1" … "CC3"; "" for None.
const char* ConsequenceClassText(ConsequenceClass consequenceClass);
/// "RC1" … "RC3", the reliability class of the consequence class; "" for None.
const char* ReliabilityClassText(ConsequenceClass consequenceClass);

/// The class's own literal, as texts carry it (kLongTerm, …); "" for `None`.
const char* LoadDurationText(LoadDuration duration);

/// The literals of the imposed-load duration classes (the permanent class has none).
inline constexpr const char* kLongTerm = "Pitkäaikainen";
inline constexpr const char* kMediumTerm = "Keskipitkä";
inline constexpr const char* kShortTerm = "Lyhytaikainen";
inline constexpr const char* kInstantaneous = "Hetkellinen";

/// Everything that describes the one beam: geometry, supports, loads, load
/// categories, factors and identification. Input units: mm, kN/m², kN.
/// Texts are held as UTF-8.
struct BeamModel {
    std::string beamId;
    std::string designerName;

    // Geometry and supports.
    MemberArray memberLengths{};  // 1..8 spans, 9 left, 10 right cantilever (whole mm)
    std::array<float, kMemberCount + 1> memberStiffness{};  // relative EI; 0 is stored as 1
    double leftCantilever = 0;
    double rightCantilever = 0;
    int spanCount = 0;
    int supportCount = 0;
    SupportArray supportPositions{};  // [1..supportCount]
    double totalLength = 0;
    double beamStart = 0;
    int startFixed = 0;
    int endFixed = 0;
    double loadWidth = 0;
    double lastRunLoadWidth = 0;

    // Loads. Rows 1..pointCount and 1..pointLoadCount are in use.
    int pointCount = 0;
    std::array<DistributedLoadRow, kMaxDistributedRows + 1> distributedLoads{};
    int pointLoadCount = 0;
    std::array<PointLoadRow, kMaxPointLoads + 1> pointLoads{};
    int qk2FixedPercent = 0;
    int qk2MovingPercent = 100;

    // Load categories and factors.
    std::string qk1Category;
    std::string qk2Category;
    double qk1Psi0 = 0;
    double qk1Psi1 = 0;
    float qk1Psi2 = 0;
    double qk2Psi0 = 0;
    double qk2Psi1 = 0;
    double qk2Psi2 = 0;
    LoadDuration qk1Duration = LoadDuration::None;
    LoadDuration qk2Duration = LoadDuration::None;
    double gammaG = 0;
    double gammaQ = 0;
    DesignCode designCode = DesignCode::Unset;
    float kfi = 0;
    ConsequenceClass consequenceClass = ConsequenceClass::None;
    float kcr = 0;
    ReportLanguage reportLanguage = ReportLanguage::Finnish;

    bool isEurocode() const { return designCode == DesignCode::Eurocode; }
    /// Field by field, as an edit is told from no edit.
    bool operator==(const BeamModel&) const = default;
};

/// The number of supports and of spans, held to the tables whatever a file said.
inline int SupportCountOf(const BeamModel& model) {
    return model.supportCount < 0 ? 0 : (model.supportCount > kMaxSupports ? kMaxSupports : model.supportCount);
}
inline int SpanCountOf(const BeamModel& model) {
    return SupportCountOf(model) > 0 ? SupportCountOf(model) - 1 : 0;
}

}  // namespace rakso8
