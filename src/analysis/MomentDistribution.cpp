#include "analysis/MomentDistribution.h"

#include <algorithm>
#include <cmath>

namespace rakso8 {

namespace {

constexpr double kCarryOver = 0.5;
constexpr double kTolerance = 0.001;
constexpr double kZeroGuard = 1e-11;
// Below this share of the largest end moment an unbalance is rounding noise;
// without it a support whose moment is exactly 0 could never pass the
// relative test.
constexpr double kNegligibleShare = 1e-12;
// Gauss–Seidel converges in a few sweeps for eight spans; the cap only keeps
// a degenerate input from looping forever.
constexpr int kMaxSweeps = 1000;

/// Stiffness of span i seen from its left / right support.
double StiffnessAtLeft(const SpanSystem& spans, int i) {
    const double k = spans.stiffness[i] / spans.length[i];
    const bool farEndPinned = i == spans.spanCount && !spans.endFixed;
    return (farEndPinned ? 3.0 : 4.0) * k;
}

double StiffnessAtRight(const SpanSystem& spans, int i) {
    const double k = spans.stiffness[i] / spans.length[i];
    const bool farEndPinned = i == 1 && !spans.startFixed;
    return (farEndPinned ? 3.0 : 4.0) * k;
}

/// Balances interior support s once, carrying half of each correction to
/// the far ends.
void BalanceSupport(const DistributionFactors& f, int s, EndMoments& m) {
    const double unbalanced = m.right[s - 1] + m.left[s];
    m.left[s - 1] -= f.carryOverLeft[s - 1] * f.distributionRight[s - 1] * unbalanced;
    m.right[s] -= f.carryOverRight[s] * f.distributionLeft[s] * unbalanced;
    m.right[s - 1] -= f.distributionRight[s - 1] * unbalanced;
    m.left[s] -= f.distributionLeft[s] * unbalanced;
}

double LargestEndMoment(int n, const EndMoments& m) {
    double largest = 0;
    for (int i = 1; i <= n; ++i)
        largest = std::max({largest, std::fabs(m.left[i]), std::fabs(m.right[i])});
    return largest;
}

bool Converged(int n, const EndMoments& m) {
    const double negligible = kNegligibleShare * LargestEndMoment(n, m);
    for (int s = 2; s <= n; ++s) {
        const double unbalanced = m.left[s] + m.right[s - 1];
        if (std::fabs(unbalanced) <= negligible) continue;
        if (std::fabs(unbalanced / (m.right[s - 1] + kZeroGuard)) >= kTolerance) return false;
    }
    return true;
}

}  // namespace

DistributionFactors ComputeDistributionFactors(const SpanSystem& spans) {
    DistributionFactors f;
    const int n = spans.spanCount;
    for (int i = 1; i <= n; ++i) f.carryOverLeft[i] = f.carryOverRight[i] = kCarryOver;
    if (n >= 1 && !spans.startFixed) f.carryOverLeft[1] = 0;
    if (n >= 1 && !spans.endFixed) f.carryOverRight[n] = 0;
    for (int s = 2; s <= n; ++s) {
        const double kLeft = StiffnessAtRight(spans, s - 1);
        const double kRight = StiffnessAtLeft(spans, s);
        f.distributionRight[s - 1] = kLeft / (kLeft + kRight);
        f.distributionLeft[s] = kRight / (kLeft + kRight);
    }
    return f;
}

void AddFixedEndMoments(EndMoments& moments, int span, double length, double force, double a) {
    SpanFixedEndMoments fixed(length);
    fixed.add(force, a);
    fixed.addTo(moments, span);
}

void ReleasePinnedEnds(const SpanSystem& spans, EndMoments& moments) {
    const int n = spans.spanCount;
    if (n < 1) return;
    if (n == 1 && !spans.startFixed && !spans.endFixed) {
        moments.left[1] = moments.right[1] = 0;
        return;
    }
    if (!spans.startFixed) {
        moments.right[1] -= moments.left[1] / 2.0;
        moments.left[1] = 0;
    }
    if (!spans.endFixed) {
        moments.left[n] -= moments.right[n] / 2.0;
        moments.right[n] = 0;
    }
}

void ApplyCantileverMoments(const SpanSystem& spans, const CantileverMoments& cantilevers,
                            EndMoments& moments) {
    const int n = spans.spanCount;
    if (n < 1) return;
    if (cantilevers.hasLeft) {
        moments.left[1] = cantilevers.left;
        if (n > 1 || spans.endFixed) moments.right[1] += cantilevers.left / 2.0;
    }
    if (cantilevers.hasRight) {
        moments.right[n] += cantilevers.right;
        if (n > 1 || spans.startFixed) moments.left[n] += cantilevers.right / 2.0;
    }
}

int DistributeMoments(const SpanSystem& spans, const DistributionFactors& factors,
                      EndMoments& moments) {
    const int n = spans.spanCount;
    if (n < 2) return 0;
    int sweeps = 0;
    do {
        for (int s = 2; s <= n; ++s) BalanceSupport(factors, s, moments);
        ++sweeps;
    } while (!Converged(n, moments) && sweeps < kMaxSweeps);
    return sweeps;
}

SupportArray SupportMomentsOf(const SpanSystem& spans, const CantileverMoments& cantilevers,
                              const EndMoments& moments) {
    SupportArray m{};
    const int n = spans.spanCount;
    if (n < 1) {
        m[1] = cantilevers.hasLeft ? cantilevers.left : -cantilevers.right;
        return m;
    }
    for (int i = 1; i <= n; ++i) m[i] = moments.left[i];
    m[n + 1] = -moments.right[n];
    return m;
}

}  // namespace rakso8
