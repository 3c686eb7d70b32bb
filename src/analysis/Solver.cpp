#include "analysis/Solver.h"

#include "analysis/LoadCase.h"
#include "analysis/Preparation.h"
#include "model/Numeric.h"

#include <algorithm>
#include <cstddef>

namespace rakso8 {

namespace {

constexpr double kFavourableGammaG = 0.9;
constexpr double kUnitForce = 1000.0;  // N, the unit load of the vibration check
constexpr int kStationDecimalsInSolver = 6;

double OrDefault(double factor, double fallback) { return factor == 0 ? fallback : factor; }

/// The base (unfactored) forces of one element.
struct BaseForces {
    double G = 0, Q1 = 0, Q2 = 0;
};

double At(const StationArray& a, std::size_t j) { return j < a.size() ? a[j] : 0.0; }

BaseForces BaseAt(const CalculationResults& r, std::size_t j) {
    return {At(r.baseElementG, j), At(r.baseElementQ1, j), At(r.baseElementQ2, j)};
}

/// Rounds the stations as the solver works with them: to 6 decimals, and
/// the last station at the total length.
void RoundStations(const BeamModel& model, CalculationResults& results) {
    for (int j = 0; j < results.stationCount; ++j)
        results.stationX[j] = RoundTo(results.stationX[j], kStationDecimalsInSolver);
    results.stationX[results.stationCount] = model.totalLength;
}

/// The loads of one element in a pass, before the pass factors.
struct PassLoads {
    double g = 0, q1 = 0, q2 = 0;
};

/// Writes every element's loads of the pass, `loadsOf(j)`, factored and as
/// they are for the deflections.
template <typename LoadsOf>
void WriteElementLoads(std::size_t size, const PassFactors& factors, CalculationResults& r, DeflectionLoads& d,
                       LoadsOf loadsOf) {
    for (std::size_t j = 0; j < size; ++j) {
        const PassLoads l = loadsOf(j);
        r.elementG[j] = factors.gammaG * l.g;
        r.elementQ1[j] = factors.gammaQ * l.q1;
        r.elementQ2[j] = factors.gammaQ * l.q2;
        d.G[j] = l.g;
        d.Q1[j] = l.q1;
        d.Q2[j] = l.q2;
    }
}

/// Factors the base loads of the elements for the pass:
///   1, 2  G·γG (0.9 in pass 2), moving γQ·(Q1 + m·Q2), fixed γQ·f·Q2;
///   3–5   G·γG only (0.9, 1.35·KFI, the user's γG);
///   6     moving γQ·Q1;   7  moving γQ·m·Q2, fixed γQ·f·Q2;   8  unit loads (set apart).
/// m and f are the moving and fixed shares of qk2. The deflection loads are the
/// same loads without the factors. One loop per kind of pass, so that the
/// pass is not decided again at every element.
void FactorElements(const BeamModel& model, const PassFactors& factors, int pass, std::size_t size,
                    CalculationResults& r, DeflectionLoads& d) {
    const double m = model.qk2MovingPercent / 100.0;
    const double f = model.qk2FixedPercent / 100.0;
    auto write = [&](auto loadsOf) { WriteElementLoads(size, factors, r, d, loadsOf); };
    switch (pass) {
        case 1:
        case 2:
            write([&](std::size_t j) {
                const BaseForces b = BaseAt(r, j);
                return PassLoads{b.G, b.Q1 + m * b.Q2, f * b.Q2};
            });
            break;
        case 3:
        case 4:
        case 5: write([&](std::size_t j) { return PassLoads{At(r.baseElementG, j), 0, 0}; }); break;
        case 6: write([&](std::size_t j) { return PassLoads{0, At(r.baseElementQ1, j), 0}; }); break;
        case 7:
            write([&](std::size_t j) {
                const double q2 = At(r.baseElementQ2, j);
                return PassLoads{0, m * q2, f * q2};
            });
            break;
        default: write([](std::size_t) { return PassLoads{}; }); break;
    }
}

/// Pass 8: a unit force at station 1 of the left cantilever, at the middle
/// station of every span and at the tip of the right cantilever; each acts
/// at its station.
void PlaceUnitLoads(const BeamGeometry& g, CalculationResults& r, DeflectionLoads& d) {
    auto place = [&](int j) {
        if (j < 1 || j > r.stationCount) return;
        r.elementQ1[j] = d.Q1[j] = kUnitForce;
        r.elementQ1X[j] = r.stationX[j];
    };
    if (g.hasLeft()) place(1);
    for (int k = 1; k <= g.spans.spanCount; ++k) {
        const double middle = (g.supportX[k] + g.supportX[k + 1]) / 2.0;
        // The middle station may lie a rounding below the exact middle.
        const double from = middle - 0.001 * g.spans.length[k];
        for (int j = g.span[k].first; j <= g.span[k].last; ++j)
            if (r.stationX[j] > from) {
                place(j);
                break;
            }
    }
    if (g.hasRight()) place(r.stationCount);
}

/// True when a[1..last] holds a non-zero value.
bool AnyNonZero(const StationArray& a, int last) {
    for (int j = 1; j <= last && j < static_cast<int>(a.size()); ++j)
        if (a[j] != 0) return true;
    return false;
}

/// Factors the element loads of the pass and sets the pass flags.
void SetUpPass(const BeamModel& model, const PassFactors& factors, CalculationResults& r,
               const BeamGeometry& g, DeflectionLoads& d) {
    const int pass = r.designPass;
    const std::size_t size = static_cast<std::size_t>(r.stationCount) + 2;
    for (StationArray* a : {&r.elementG, &r.elementQ1, &r.elementQ2, &r.elementGX, &r.elementQ1X,
                            &r.elementQ2X, &d.G, &d.Q1, &d.Q2})
        a->resize(size, 0.0);
    FactorElements(model, factors, pass, size, r, d);
    const StationArray& movingX = pass == 7 ? r.baseElementQ2X : r.baseElementQ1X;
    for (std::size_t j = 0; j < size; ++j) {
        r.elementQ1X[j] = At(movingX, j);
        r.elementQ2X[j] = At(r.baseElementQ2X, j);
    }
    if (pass == 8) PlaceUnitLoads(g, r, d);
    // A load the pass does not carry is zero in every element: only the
    // loads it carries are looked for.
    const bool carriesG = pass <= 5, carriesQ1 = pass <= 2 || pass >= 6, carriesQ2 = pass <= 2 || pass == 7;
    r.passHasQ1 = carriesQ1 && AnyNonZero(r.elementQ1, r.stationCount) ? 1 : 0;
    r.passHasQ2 = carriesQ2 && AnyNonZero(r.elementQ2, r.stationCount) ? 1 : 0;
    r.hasG = carriesG && AnyNonZero(r.elementG, r.stationCount) ? 1 : 0;
    r.solvedSpanCount = g.spans.spanCount;
}

/// Calls `f` on every case of the pass.
template <typename F>
void ForEachCase(PassCases& cases, F f) {
    f(cases.G);
    f(cases.Q2Fixed);
    for (LoadCaseResult& c : cases.Q1Span) f(c);
    f(cases.Q1LeftCantilever);
    f(cases.Q1RightCantilever);
}

/// Per case of a pass, in the order of `ForEachCase` (the permanent load,
/// the fixed share, the moving load on spans 0..8, on each cantilever):
/// whether it was solved before this pass, and so holds values.
constexpr std::size_t kCasesPerPass = 2 + (kMaxSpans + 1) + 2;
using CasesSolvedBefore = std::array<bool, kCasesPerPass>;

/// Marks every case unsolved and sizes its arrays. The values are left as
/// they are: a solved case gets every station written, and of the cases left
/// unsolved only those solved before need zeroing (`ZeroUnsolvedCases`),
/// since an unsolved case is all zeros (and a vector grows with zeros).
CasesSolvedBefore StartCases(PassCases& cases, std::size_t stations) {
    CasesSolvedBefore solvedBefore{};
    std::size_t i = 0;
    cases.ran = false;
    ForEachCase(cases, [&](LoadCaseResult& c) {
        solvedBefore[i++] = c.solved;
        c.solved = false;
        c.moment.resize(stations);
        c.shear.resize(stations);
    });
    return solvedBefore;
}

void ZeroUnsolvedCases(PassCases& cases, const CasesSolvedBefore& solvedBefore) {
    std::size_t i = 0;
    ForEachCase(cases, [&](LoadCaseResult& c) {
        const bool holdsValues = solvedBefore[i++];
        if (c.solved || !holdsValues) return;
        std::fill(c.moment.begin(), c.moment.end(), 0.0);
        std::fill(c.shear.begin(), c.shear.end(), 0.0);
        c.reaction = {};
        c.deflection = {};
    });
}

/// The case `from` with its loads times k. The deflections are those of the
/// unfactored loads and stay as they are.
void ScaleCase(const LoadCaseResult& from, double k, LoadCaseResult& out) {
    const std::size_t stations = std::min(from.moment.size(), out.moment.size());
    for (std::size_t j = 0; j < stations; ++j) {
        out.moment[j] = k * from.moment[j];
        out.shear[j] = k * from.shear[j];
    }
    for (std::size_t s = 0; s < out.reaction.size(); ++s) out.reaction[s] = k * from.reaction[s];
    out.deflection = from.deflection;
    out.solved = true;
}

/// The permanent case: solved in the first pass of the run that carries it,
/// the same case times the ratio of the factors in the later ones. Moment
/// distribution is linear in the loads, so the two differ only by rounding
/// (within 1e-9 relative).
void SolvePermanentCase(const PassFactors& factors, SolverRun& run, const CalculationResults& r, LoadCaseResult& out) {
    if (run.permanent) {
        ScaleCase(*run.permanent, factors.gammaG / run.permanentFactor, out);
        return;
    }
    SolveLoadCase(run.geometry, {r.elementG, r.elementGX, run.deflectionLoads.G, factors.gammaG}, out);
    run.permanent = &out;
    run.permanentFactor = factors.gammaG;
}

/// Solves the cases of the pass: permanent, fixed share of qk2, the moving
/// load on each span and on each cantilever alone.
void SolveCases(const PassFactors& factors, SolverRun& run, const CalculationResults& r, PassCases& cases) {
    const BeamGeometry& g = run.geometry;
    const DeflectionLoads& d = run.deflectionLoads;
    if (r.hasG) SolvePermanentCase(factors, run, r, cases.G);
    if (r.passHasQ2)
        SolveLoadCase(g, {r.elementQ2, r.elementQ2X, d.Q2, factors.gammaQ}, cases.Q2Fixed);
    if (!r.passHasQ1) return;
    auto moving = [&](int part, LoadCaseResult& out) {
        if (PartIsLoaded(g, r.elementQ1, part))
            SolveLoadCase(g, {r.elementQ1, r.elementQ1X, d.Q1, factors.gammaQ, part}, out);
    };
    for (int k = 1; k <= g.spans.spanCount; ++k) moving(k, cases.Q1Span[k]);
    if (g.hasLeft()) moving(kLeftCantilever, cases.Q1LeftCantilever);
    if (g.hasRight()) moving(kRightCantilever, cases.Q1RightCantilever);
}

/// Passes 6 and 7 carry no permanent deflection, pass 6 none from a fixed share.
void ClearPassDeflections(int pass, PassCases& cases) {
    if (pass == 6 || pass == 7) cases.G.deflection = {};
    if (pass == 6) cases.Q2Fixed.deflection = {};
}

}  // namespace

PassFactors FactorsOfPass(const BeamModel& model, int pass) {
    PassFactors f{OrDefault(model.gammaG, kDefaultGammaG), OrDefault(model.gammaQ, kDefaultGammaQ)};
    const double kfi = model.kfi > 0 ? static_cast<double>(model.kfi) : 1.0;
    switch (pass) {
        case 2:
        case 3: f.gammaG = kFavourableGammaG; break;
        case 4: f.gammaG = 1.35 * kfi; break;
        case 8: f.gammaQ = 1.0; break;
        default: break;
    }
    return f;
}

SolverRun StartSolverRun(const BeamModel& model, CalculationResults& results) {
    SolverRun run;
    const std::size_t stations = static_cast<std::size_t>(std::max(results.stationCount, 0)) + 1;
    run.solvable = model.supportCount >= 1 && results.stationCount >= 1 && results.stationX.size() == stations;
    if (!run.solvable) return run;
    RoundStations(model, results);
    run.geometry = BuildGeometry(model, results);
    return run;
}

void SolvePass(const BeamModel& model, const PassFactors& factors, SolverRun& run, CalculationResults& results) {
    SolvePass(model, factors, run, results, results.cases);
}

void SolvePass(const BeamModel& model, const PassFactors& factors, SolverRun& run, CalculationResults& results,
               PassCases& cases) {
    const int pass = results.designPass;
    const std::size_t stations = static_cast<std::size_t>(std::max(results.stationCount, 0)) + 1;
    const CasesSolvedBefore solvedBefore = StartCases(cases, stations);
    if (!run.solvable || pass < 1 || pass > kPassCount) {
        // Nothing is solved: the pass carries no load and spans nothing, as
        // in results that no run has touched.
        results.passHasQ1 = results.passHasQ2 = results.hasG = 0;
        results.solvedSpanCount = 0;
        ZeroUnsolvedCases(cases, solvedBefore);
        return;
    }
    const BeamGeometry& geometry = run.geometry;
    SetUpPass(model, factors, results, geometry, run.deflectionLoads);
    SolveCases(factors, run, results, cases);
    ZeroUnsolvedCases(cases, solvedBefore);
    ClearPassDeflections(pass, cases);
    results.elementQ1X = results.baseElementQ1X;
    results.elementQ1X.resize(stations + 1, 0.0);
    cases.ran = true;
}

void SolvePass(const BeamModel& model, const PassFactors& factors, CalculationResults& results) {
    SolverRun run = StartSolverRun(model, results);
    SolvePass(model, factors, run, results);
    if (results.cases.ran) results.casesByPass[static_cast<std::size_t>(results.designPass)] = results.cases;
}

}  // namespace rakso8
