#pragma once

#include "analysis/Solver.h"
#include "model/BeamModel.h"
#include "model/CalculationResults.h"

namespace rakso8 {

/// Folds the load cases of the current design pass (`results.cases`, pass
/// `results.designPass`, factored by `factors`) into that pass's envelopes.
///
/// The permanent case is always present (passes 1–5, when `hasG`); every
/// other case — the fixed share of qk2, the moving load on each span and on
/// each cantilever — is added at a station only where it makes the extreme
/// worse, which realises the span-by-span on/off patterning of the moving
/// load. Writes the whole of `out`: the eight station envelopes, the reactions (N) including
/// point loads standing on a support, the support moments and span maxima
/// (N·mm), the deflections (stiffness-multiplied value / 1000) and, for the
/// permissible-stress method, the load-ratio factor (1 otherwise). `out` may
/// be the pass's own `results.passEnvelope` entry, which the fold does not
/// read; writing in place keeps its storage from run to run. Pass 8 (the
/// unit loads) writes only the deflections and leaves the rest empty.
void FoldPassEnvelope(const BeamModel& model, const PassFactors& factors, const CalculationResults& results,
                      PassEnvelope& out);

/// The same for the cases of the pass kept in `cases` rather than in
/// `results.cases`.
void FoldPassEnvelope(const BeamModel& model, const PassFactors& factors, const CalculationResults& results,
                      const PassCases& cases, PassEnvelope& out);

/// Moments over the supports read from a station envelope: the value at the
/// station just left of each support (the last station j with
/// x[j] ≤ support ≤ x[j+1]); on a beam of one support also the extreme of the
/// station just right of it; support 1 without a left cantilever reads
/// station 1; an end support without a cantilever that is not clamped gets 0.
/// Supports 1..supportCount are written, the rest set to 0. `stations`, when
/// given, receives the station each value was read at (−1 for a value set to 0).
struct SupportStations {
    std::array<int, kMaxSupports + 1> max{}, min{};
};
void SupportMomentsFromEnvelope(const BeamModel& model, const CalculationResults& results,
                                const StationArray& momentMax, const StationArray& momentMin,
                                SupportArray& supportMax, SupportArray& supportMin,
                                SupportStations* stations = nullptr);

/// The stations strictly inside each span (left support < x < right
/// support), from station `from` on: [first, last] per span 1..spanCount,
/// empty (last < first) where none. The stations increase, so each span's
/// stations are one run, found by search.
struct StationSpan {
    int first = 1;
    int last = 0;
};
std::array<StationSpan, kMaxSpans + 1> StationsInsideSpans(const BeamModel& model, const CalculationResults& results,
                                                           int from);

/// The station of the largest |momentMax| or |momentMin| (or of the shear
/// pair) over stations 1..stationCount; the later station wins a tie.
/// Returns 1 with a value of 0 when there are no stations.
struct AbsoluteExtreme {
    double value = 0;
    int station = 1;
};
AbsoluteExtreme LargestAbsolute(const StationArray& maxValues, const StationArray& minValues,
                                int stationCount);

}  // namespace rakso8
