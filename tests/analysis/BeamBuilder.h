#pragma once

// Builds beam models in code for the analysis tests, the way the spans
// window and the load editors fill the model.

#include "analysis/Solver.h"
#include "analysis/Stations.h"
#include "model/BeamModel.h"
#include "model/CalculationResults.h"

#include <functional>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace rakso8::test {

/// Example: BeamModel m = BeamBuilder().Spans({6000}).Uniform(2.0, 1.5).Build();
/// Defaults: load width 1000 mm (so kN/m² reads as kN/m), both ends pinned,
/// "SALL" with γG = γQ = 1, KFI 1, no fixed share of qk2.
class BeamBuilder {
public:
    /// Span lengths (mm) from the left; stiffness 1 unless given per span.
    BeamBuilder& Spans(std::initializer_list<double> lengths, std::initializer_list<float> stiffness = {}) {
        spans_.assign(lengths);
        stiffness_.assign(stiffness);
        return *this;
    }
    BeamBuilder& LeftCantilever(double length, float stiffness = 1) {
        left_ = length;
        leftStiffness_ = stiffness;
        return *this;
    }
    BeamBuilder& RightCantilever(double length, float stiffness = 1) {
        right_ = length;
        rightStiffness_ = stiffness;
        return *this;
    }
    /// Clamps the first / last support (ignored at an end with a cantilever).
    BeamBuilder& Clamped(bool start, bool end) {
        startFixed_ = start;
        endFixed_ = end;
        return *this;
    }
    BeamBuilder& LoadWidth(double mm) {
        loadWidth_ = mm;
        return *this;
    }
    /// One break point of the distributed-load table (x mm, kN/m²), in increasing x.
    BeamBuilder& Row(double x, double gk, double qk1 = 0, double qk2 = 0) {
        rows_.push_back({x, gk, qk1, qk2});
        return *this;
    }
    /// A uniform load over the whole beam: rows at 0 and at the total length.
    BeamBuilder& Uniform(double gk, double qk1 = 0, double qk2 = 0) {
        uniform_ = true;
        uniformLoad_ = {0, gk, qk1, qk2};
        return *this;
    }
    /// A point load at x (mm) in kN.
    BeamBuilder& Point(double x, double Gk, double Qk1 = 0, double Qk2 = 0) {
        points_.push_back({x, Gk, Qk1, Qk2});
        return *this;
    }
    BeamBuilder& Qk2FixedPercent(int percent) {
        fixedPercent_ = percent;
        return *this;
    }
    /// Design method and partial factors.
    BeamBuilder& Code(DesignCode designCode, double gammaG, double gammaQ, float kfi = 1) {
        designCode_ = designCode;
        gammaG_ = gammaG;
        gammaQ_ = gammaQ;
        kfi_ = kfi;
        return *this;
    }

    BeamModel Build() const {
        if (spans_.size() > kMaxSpans || rows_.size() > kMaxDistributedRows || points_.size() > kMaxPointLoads)
            throw std::length_error("BeamBuilder: more rows than the model holds");
        BeamModel m;
        BuildGeometry(m);
        m.loadWidth = loadWidth_;
        std::vector<DistributedLoadRow> rows = rows_;
        if (uniform_) {
            DistributedLoadRow end = uniformLoad_;
            end.x = m.totalLength;
            rows = {uniformLoad_, end};
        }
        m.pointCount = static_cast<int>(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) m.distributedLoads[i + 1] = rows[i];
        m.pointLoadCount = static_cast<int>(points_.size());
        for (std::size_t i = 0; i < points_.size(); ++i) m.pointLoads[i + 1] = points_[i];
        m.qk2FixedPercent = fixedPercent_;
        m.qk2MovingPercent = 100 - fixedPercent_;
        m.designCode = designCode_;
        m.gammaG = gammaG_;
        m.gammaQ = gammaQ_;
        m.kfi = kfi_;
        return m;
    }

private:
    void BuildGeometry(BeamModel& m) const {
        const int n = static_cast<int>(spans_.size());
        m.spanCount = n;
        m.supportCount = n + 1;
        m.leftCantilever = left_;
        m.rightCantilever = right_;
        m.memberLengths[kLeftCantilever] = left_;
        m.memberLengths[kRightCantilever] = right_;
        m.memberStiffness.fill(1.0f);
        m.memberStiffness[0] = 0;
        m.memberStiffness[kLeftCantilever] = leftStiffness_;
        m.memberStiffness[kRightCantilever] = rightStiffness_;
        m.supportPositions[1] = left_;
        for (int i = 1; i <= n; ++i) {
            m.memberLengths[i] = spans_[i - 1];
            if (static_cast<std::size_t>(i) <= stiffness_.size()) m.memberStiffness[i] = stiffness_[i - 1];
            m.supportPositions[i + 1] = m.supportPositions[i] + spans_[i - 1];
        }
        m.totalLength = m.supportPositions[n + 1] + right_;
        m.beamStart = 0;
        m.startFixed = startFixed_ && left_ == 0 ? 1 : 0;
        m.endFixed = endFixed_ && right_ == 0 ? 1 : 0;
        if (n == 0) {  // a beam on one support: the spans window fixes the choice
            m.startFixed = right_ > 0 && left_ == 0 ? 1 : 0;
            m.endFixed = left_ > 0 && right_ == 0 ? 1 : (right_ > 0 && left_ == 0 ? 1 : 0);
        }
    }

    std::vector<double> spans_;
    std::vector<float> stiffness_;
    double left_ = 0, right_ = 0;
    float leftStiffness_ = 1, rightStiffness_ = 1;
    bool startFixed_ = false, endFixed_ = false;
    double loadWidth_ = 1000;
    std::vector<DistributedLoadRow> rows_;
    bool uniform_ = false;
    DistributedLoadRow uniformLoad_;
    std::vector<PointLoadRow> points_;
    int fixedPercent_ = 0;
    DesignCode designCode_ = DesignCode::PermissibleStress;
    double gammaG_ = 1, gammaQ_ = 1;
    float kfi_ = 1;
};

/// One row of a table of test cases: a name, shown in the test's name, and
/// the beam (a BeamBuilder, a Session, ...) that the row makes.
template <typename Beam>
struct NamedCase {
    std::string name;
    std::function<Beam()> beam;
};

template <typename Beam>
void PrintTo(const NamedCase<Beam>& c, std::ostream* os) {
    *os << c.name;
}

/// What the calculation run does before its passes: stations, element loads
/// and their unfactored copies.
inline void PrepareLoads(BeamModel& model, CalculationResults& results) {
    BuildStations(model, results);
    LumpElementLoads(model, results);
    results.baseElementG = results.elementG;
    results.baseElementQ1 = results.elementQ1;
    results.baseElementQ2 = results.elementQ2;
    results.baseElementQ1X = results.elementQ1X;
    results.baseElementQ2X = results.elementQ2X;
}

/// PrepareLoads, then the solver for one pass.
inline void SolveOnePass(BeamModel& model, CalculationResults& results, int pass) {
    PrepareLoads(model, results);
    results.designPass = pass;
    SolvePass(model, FactorsOfPass(model, pass), results);
}

}  // namespace rakso8::test
