#pragma once

#include "model/Governing.h"
#include "model/Limits.h"

#include <array>
#include <vector>

namespace rakso8 {

/// Index of the load-duration classes, from the longest to the shortest.
enum DurationClassIndex : int {
    kPermanentClass = 0,
    kLongTermClass = 1,
    kMediumTermClass = 2,
    kShortTermClass = 3,
    kInstantaneousClass = 4,
};
inline constexpr int kDurationClassCount = 5;

/// Results of one load case: moments (N·mm) and shears (N) per station,
/// reactions (N) per support 1..supportCount and the stiffness-multiplied
/// deflection values per member 1..8, with the two cantilever tips as
/// members 9 and 10.
struct LoadCaseResult {
    bool solved = false;
    StationArray moment;
    StationArray shear;
    SupportArray reaction{};
    MemberArray deflection{};

    bool operator==(const LoadCaseResult&) const = default;
};

/// The separate load cases of one design pass.
struct PassCases {
    bool ran = false;
    LoadCaseResult G;
    LoadCaseResult Q2Fixed;
    std::array<LoadCaseResult, kMaxSpans + 1> Q1Span;  // [1..8]
    LoadCaseResult Q1LeftCantilever;
    LoadCaseResult Q1RightCantilever;

    bool operator==(const PassCases&) const = default;
};

/// The eight station envelopes of a pass or of a design combination.
struct StationEnvelopes {
    StationArray momentMax, momentMin;
    StationArray shearMax, shearMin;
    StationArray shearAtMomentMax, shearAtMomentMin;
    StationArray momentAtShearMax, momentAtShearMin;

    /// Sizes every array to `size` entries, all 0.
    void reset(std::size_t size) {
        for (StationArray* a : arrays()) a->assign(size, 0.0);
    }

    /// Sizes every array to `size` entries and leaves the values: for a
    /// caller that writes every entry.
    void resize(std::size_t size) {
        for (StationArray* a : arrays()) a->resize(size);
    }

    std::array<StationArray*, 8> arrays() {
        return {&momentMax, &momentMin, &shearMax, &shearMin, &shearAtMomentMax,
                &shearAtMomentMin, &momentAtShearMax, &momentAtShearMin};
    }

    bool operator==(const StationEnvelopes&) const = default;
};

/// The envelopes of one design pass, kept for the combinations.
struct PassEnvelope {
    StationEnvelopes stations;
    SupportArray reactionMax{}, reactionMin{};
    SupportArray supportMomentMax{}, supportMomentMin{};
    SpanArray spanMomentMax{};
    MemberArray deflection{};    // [1..10], stiffness-multiplied value / 1000
    double loadRatioFactor = 1;  // permissible-stress method only, else 1

    // Where each value came from: the cases folded into every station value
    // and reaction, and the station each support moment and span maximum was
    // read at (−1 where none was: a pinned end, a span without a station).
    StationPatterns patterns;
    std::array<LoadPattern, kMaxSupports + 1> reactionMaxCases{}, reactionMinCases{};
    std::array<int, kMaxSupports + 1> supportMomentMaxStation{}, supportMomentMinStation{};
    std::array<int, kMaxSpans + 1> spanMomentMaxStation{};

    bool operator==(const PassEnvelope&) const = default;
};

/// Everything the last calculation run produced. Forces N, moments N·mm,
/// lengths mm.
struct CalculationResults {
    // Stations and lumped element loads.
    StationArray stationX;  // [0..stationCount]
    int stationCount = 0;
    StationArray elementG, elementQ1, elementQ2;     // [0..stationCount+1], factored for the pass
    StationArray elementGX, elementQ1X, elementQ2X;  // positions of the lumped forces
    StationArray baseElementG, baseElementQ1, baseElementQ2;  // unfactored
    StationArray baseElementQ1X, baseElementQ2X;
    // Point loads after merging, [1..mergedPointLoadCount], N and mm.
    int mergedPointLoadCount = 0;
    std::vector<double> pointLoadG, pointLoadQ1, pointLoadQ2, pointLoadAt;

    // Run state.
    int designPass = 0;
    int lastDesignPass = 0;
    int hasG = 0, hasQ1 = 0, hasQ2 = 0;
    int passHasQ1 = 0, passHasQ2 = 0;
    int hasLongTerm = 0, hasMediumTerm = 0, hasShortTerm = 0, hasInstantaneous = 0;
    int solvedSpanCount = 0;

    // Load cases: of a pass solved alone (a run leaves this empty), and those
    // of every pass that ran.
    PassCases cases;
    std::array<PassCases, kPassCount + 1> casesByPass;  // [1..8]

    // The governing envelopes of the design code (for the Eurocode over all
    // duration classes), formed from the passes' own envelopes.
    StationEnvelopes envelope;
    SupportArray reactionMax{}, reactionMin{};
    SupportArray supportMomentMax{}, supportMomentMin{};
    SpanArray spanMomentMax{};
    MemberArray passDeflection{};
    std::array<PassEnvelope, kPassCount + 1> passEnvelope;  // [1..8]
    std::array<MemberArray, kPassCount + 1> deflectionByPass{};  // [1..8][1..10]
    double loadRatioFactor = 1;

    // Eurocode envelopes per load-duration class [c].
    std::array<StationArray, kDurationClassCount> momentMaxByClass, momentMinByClass;
    std::array<StationArray, kDurationClassCount> shearMaxByClass, shearMinByClass;
    std::array<SpanArray, kDurationClassCount> spanMomentMaxByClass{}, spanMomentMinByClass{};
    std::array<SupportArray, kDurationClassCount> supportMomentMaxByClass{},
        supportMomentMinByClass{};
    std::array<SupportArray, kDurationClassCount> reactionMaxByClass{}, reactionMinByClass{};
    std::array<double, kDurationClassCount> governingMomentByClass{}, governingShearByClass{};
    std::array<double, kDurationClassCount> governingMomentXByClass{}, governingShearXByClass{};

    // The combination behind every value of the final envelopes and of each
    // duration class (the national methods have no classes: those stay empty).
    GoverningSet governing;
    std::array<GoverningSet, kDurationClassCount> governingByClass;

    StationArray designShearAtMomentMax, designShearAtMomentMin;
    double maxAbsMoment = 0;
    int maxAbsMomentStation = 0;
    double maxAbsShear = 0;
    int maxAbsShearStation = 0;

    bool operator==(const CalculationResults&) const = default;
};

}  // namespace rakso8
