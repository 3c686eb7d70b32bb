#pragma once

#include "model/Limits.h"

#include <cstddef>

namespace rakso8 {

/// The spans of a continuous beam as the moment distribution sees them.
/// Index i = 1..spanCount from the left.
struct SpanSystem {
    int spanCount = 0;
    SpanArray length{};     // mm
    SpanArray stiffness{};  // relative EI
    bool startFixed = false;
    bool endFixed = false;
};

/// Carry-over and distribution factors per span end.
struct DistributionFactors {
    SpanArray carryOverLeft{};      // from the right end of span i to its left end
    SpanArray carryOverRight{};     // from the left end of span i to its right end
    SpanArray distributionLeft{};   // span i at its left support
    SpanArray distributionRight{};  // span i at its right support
};

/// End moments of the spans, clockwise positive on the member: the bending
/// moment (sagging positive) at the left end of span i is left[i], at its
/// right end −right[i].
struct EndMoments {
    SpanArray left{};
    SpanArray right{};
};

/// Moments of the cantilevers at their supports, N·mm: the bending moment at
/// the first support from the left cantilever, MC_left = −Σ P·(x₁ − x), and
/// the end moment from the right cantilever, MC_right = +Σ P·(x − x_last).
struct CantileverMoments {
    bool hasLeft = false;
    bool hasRight = false;
    double left = 0;
    double right = 0;
};

/// Carry-over factors 0.5 (0 towards a pinned end). Span stiffness 4k/L at
/// both ends, 3k/L seen from the interior support when the far end is pinned.
/// At interior support s: distributionRight[s−1] = K_left/(K_left + K_right),
/// distributionLeft[s] = K_right/(K_left + K_right).
DistributionFactors ComputeDistributionFactors(const SpanSystem& spans);

/// Fixed-end moments of one span under point forces P at distances a from
/// its left support (b = L − a): left −Σ P·a·b²/L², right +Σ P·a²·b/L².
/// Forces outside 0 < a < L add nothing. The sums are divided by L² once,
/// when they are added to the span's end moments.
class SpanFixedEndMoments {
public:
    explicit SpanFixedEndMoments(double length) : length_(length) {}

    void add(double force, double a) {
        if (!(a > 0 && a < length_)) return;
        const double b = length_ - a;
        const double pab = force * a * b;
        left_ += pab * b;
        right_ += pab * a;
    }

    void addTo(EndMoments& moments, int span) const {
        const double squared = length_ * length_;
        moments.left[static_cast<std::size_t>(span)] -= left_ / squared;
        moments.right[static_cast<std::size_t>(span)] += right_ / squared;
    }

private:
    double length_;
    double left_ = 0;   // Σ P·a·b², N·mm³
    double right_ = 0;  // Σ P·a²·b
};

/// The fixed-end moments of a single force P at distance a on span i.
void AddFixedEndMoments(EndMoments& moments, int span, double length, double force, double a);

/// Releases pinned outer ends: the moment of a pinned end is carried over
/// with −½ to the far end and set to 0. A single span pinned at both ends has
/// no end moments at all.
void ReleasePinnedEnds(const SpanSystem& spans, EndMoments& moments);

/// Applies the cantilever moments at the outer supports as end moments, with
/// the carry-over ½ to the far end when that end is held (an interior support
/// or a clamped end).
void ApplyCantileverMoments(const SpanSystem& spans, const CantileverMoments& cantilevers,
                            EndMoments& moments);

/// Hardy Cross moment distribution, Gauss–Seidel sweeps over the interior
/// supports until every unbalanced moment is below 0.001 of the end moment
/// |(left[s] + right[s−1]) / (right[s−1] + 1e-11)| (or negligible against the
/// largest end moment). Returns the number of sweeps.
int DistributeMoments(const SpanSystem& spans, const DistributionFactors& factors,
                      EndMoments& moments);

/// Bending moments at supports 1..spanCount+1: left[i] for i ≤ n, −right[n]
/// at the last. Without spans, the moment of the cantilever at the support.
SupportArray SupportMomentsOf(const SpanSystem& spans, const CantileverMoments& cantilevers,
                              const EndMoments& moments);

}  // namespace rakso8
