#pragma once

#include "analysis/LoadCase.h"
#include "model/BeamModel.h"
#include "model/CalculationResults.h"

namespace rakso8 {

/// The partial factors that one design pass applies to the permanent and the
/// imposed loads.
struct PassFactors {
    double gammaG = 1.15;
    double gammaQ = 1.5;
};

/// The factors of pass `pass` (1..8) for the chosen pair γG, γQ of `model`
/// (0 is read as 1.15 and 1.5): the chosen pair in passes 1 and 5–7; γG = 0.9
/// where the permanent load is favourable (passes 2 and 3); γG = 1.35·KFI in
/// pass 4 (EN 1990 expression 6.10a with the Finnish KFI); γQ = 1 for the
/// unit loads of pass 8.
PassFactors FactorsOfPass(const BeamModel& model, int pass);

/// The unfactored loads of a pass that the deflections are computed from.
struct DeflectionLoads {
    StationArray G, Q1, Q2;
};

/// What the passes of one run share: the stations rounded as the solver works
/// with them (6 decimals, the last at the total length), the geometry laid out
/// on them, and the arrays each pass refills. `solvable` is false for a model
/// without supports or stations; its passes only clear their cases.
struct SolverRun {
    bool solvable = false;
    BeamGeometry geometry;
    DeflectionLoads deflectionLoads;
    // The permanent case as the first pass of the run that carries it solved
    // it, with its γG: the passes differ in the permanent load by γG alone,
    // so the later passes scale this case instead of solving it again.
    const LoadCaseResult* permanent = nullptr;
    double permanentFactor = 1;
};

/// Rounds the stations of `results` and lays out the geometry, once per run.
/// The geometry points into `results.stationX`.
SolverRun StartSolverRun(const BeamModel& model, CalculationResults& results);

/// Solves the beam for design pass `results.designPass` (1..8) of a model
/// whose geometry the run has rounded to whole millimetres.
///
/// Factors the unfactored element loads (`baseElement*`) into the pass's load
/// arrangement (`element*`) with `factors`, and sets `passHasQ1`, `passHasQ2`,
/// `hasG` and `solvedSpanCount`. Then solves, by moment distribution, every
/// load case of the pass into `results.cases`: the permanent load, the fixed
/// share of qk2, the moving load on each span alone and on each cantilever
/// alone. A case that is not solved is left all zeros with `solved` false;
/// since an unsolved case is all zeros already, only the cases that were
/// solved before are cleared.
/// Each solved case holds moment (N·mm) and shear (N) at stations
/// 0..stationCount, reactions (N) at supports 1..supportCount and
/// stiffness-multiplied deflections of members 1..8 with the left and right
/// cantilever tips as members 9 and 10, and `ran` is set. Keeping the cases
/// of the pass (`casesByPass`) is left to the caller, which folds them first.
void SolvePass(const BeamModel& model, const PassFactors& factors, SolverRun& run, CalculationResults& results);

/// The same into `cases` rather than `results.cases`: the run solves each
/// pass into its own entry of `casesByPass`.
void SolvePass(const BeamModel& model, const PassFactors& factors, SolverRun& run, CalculationResults& results,
               PassCases& cases);

/// One pass alone: `StartSolverRun`, the pass, and a copy of its cases in
/// `results.casesByPass[designPass]` when they ran.
void SolvePass(const BeamModel& model, const PassFactors& factors, CalculationResults& results);

}  // namespace rakso8
