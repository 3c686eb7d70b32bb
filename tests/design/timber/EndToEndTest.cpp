// Timber design on beams calculated by the calculation run, checked against
// hand calculation from the load to the utilisation.

#include "design/CalculatedBeam.h"
#include "design/RunDesignOn.h"
#include "design/SectionFamilies.h"
#include "design/DesignRun.h"
#include "model/Geometry.h"
#include "model/LoadCategories.h"
#include "session/Session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rakso8 {
namespace {

// The midspan deflection of a simple span under a uniform load w (N/mm)
// lumped as the station layout lumps it: one force per element at the
// element's middle, stations at L/10000, L/22, 3L/22, ..., 21L/22,
// L − L/10000 (the last element rests on the support), each force adding
// P·a·(3L² − 4a²)/48 with a its distance from the nearer support.
double LumpedMidspanDeflectionTimesEI(double w, double L) {
    std::vector<double> x{0, L / 10000};
    for (int k = 0; k < 11; ++k) x.push_back((2 * k + 1) * L / 22);
    x.push_back(L - L / 10000);
    double d = 0;
    for (std::size_t i = 1; i < x.size(); ++i) {
        const double P = w * (x[i] - x[i - 1]);
        const double a = std::min((x[i] + x[i - 1]) / 2, L - (x[i] + x[i - 1]) / 2);
        d += P * a * (3 * L * L - 4 * a * a) / 48;
    }
    return d;
}

Session Designed(const test::UniformBeam& beam, const char* key, float b, double h,
                 double divisor = 300) {
    Session s = test::Calculated(beam);
    test::Select(s, key, b, h).deflectionDivisor = divisor;
    EXPECT_TRUE(test::RunDesignOn(s).ran);
    return s;
}

TEST(TimberEndToEnd, OneSpanC24FloorJoistFromLoadToUtilisation) {
    // L = 4000, joists at 600: g = 0.5·0.6 = 0.3 kN/m, q = 2.0·0.6 = 1.2 kN/m (category A,
    // medium-term, ψ2 = 0.3). C24 50 × 250, service class 2 (kmod 0.6 / 0.8, kdef 0.8).
    const Session s = Designed({}, "C24", 50, 250);
    const CalculationResults& r = s.results;
    // EN 1990 6.10a/b (Finnish annex): permanent 1.35·g; medium-term 1.15·g + 1.5·q = 2.145 kN/m
    // (stations are held to 8 decimals: the values agree to about 1e-7)
    EXPECT_NEAR(r.governingMomentByClass[kPermanentClass], 1.35 * 0.3 * 4000.0 * 4000 / 8, 0.1);
    EXPECT_NEAR(r.governingMomentByClass[kMediumTermClass], 2.145 * 4000.0 * 4000 / 8, 0.1);
    // shear at the first station, L/10000 from the support
    EXPECT_NEAR(r.governingShearByClass[kMediumTermClass], 2.145 * (2000 - 0.4), 1e-3);

    const TimberDesignValues& v = s.design.timberValues;
    EXPECT_NEAR(v.fmd, 0.8 * 24 / 1.3, 1e-12);  // 14.769
    const TimberCapacities& c = s.design.timberCapacities;
    const double W = 50.0 * 250 * 250 / 6;  // 520 833 mm³
    EXPECT_DOUBLE_EQ(c.kh, 1.0);  // h ≥ 150
    EXPECT_NEAR(c.fmd[kMediumTermClass], 14.76, 1e-12);
    EXPECT_NEAR(c.fmd[kPermanentClass], 11.07, 1e-12);
    EXPECT_NEAR(c.MR[kMediumTermClass], 14.76 * W / 1e6, 1e-9);   // 7.688 kNm
    EXPECT_NEAR(c.MR[kPermanentClass], 11.07 * W / 1e6, 1e-9);    // 5.766 kNm
    EXPECT_NEAR(4.29 / c.MR[kMediumTermClass], 0.558, 5e-4);      // utilisation 56 %
    EXPECT_NEAR(c.VR[kMediumTermClass], 1.0 * 2.46 * 2 / 3 * 50 * 250 / 1000, 1e-9);  // 20.5 kN
    EXPECT_NEAR(c.sigma[kMediumTermClass], 8.23, 1e-12);  // 6·4.29e6/(250²·50) = 8.2368
    EXPECT_NEAR(c.tau[kMediumTermClass], 0.51, 1e-12);    // 1.5·4289.1/(250·50) = 0.515
    EXPECT_TRUE(s.design.indicators.strengthOk);

    // w_inst = w_G + w_Q, w_fin = 1.8·w_G + (1 + 0.3·0.8)·w_Q with EI = 11000·50·250³/12
    const double EI = 11000.0 * 50 * 250 * 250 * 250 / 12;
    const double wG = LumpedMidspanDeflectionTimesEI(0.3, 4000) / EI;
    const double wQ = LumpedMidspanDeflectionTimesEI(1.2, 4000) / EI;
    EXPECT_NEAR(s.design.deflections.wInst[1], wG + wQ, 1e-6);  // 7.00 mm
    EXPECT_NEAR(s.design.deflections.wFin[1], 1.8 * wG + 1.24 * wQ, 1e-6);  // 9.47 mm ≤ 13.3
    EXPECT_NEAR(wG + wQ, 5 * 1.5 * std::pow(4000.0, 4) / 384 / EI, 0.01 * (wG + wQ));
    EXPECT_TRUE(s.design.indicators.deflectionOk);

    // Bearing: R = 4289 N, fc,90,d = 1.53: 2.5·1.53·50·l ≥ 4289 → 23 mm (flush),
    // 3.75·1.53·50·l ≥ 4289 → 15 mm (end beyond the support edge).
    EXPECT_EQ(s.design.bearing.supports[1].lmax1, 23);
    EXPECT_EQ(s.design.bearing.supports[1].lmax2, 15);
}

// Two equal spans of 5000 mm, g = 3 and q = 5 kN/m (category A, moved span by
// span), γG 1.15 / γQ 1.5 (Eurocode, KFI 1), GL30c 115 × 405 in service class 1,
// medium-term reference (kmod 0.6 / 0.8, kdef 0.6, γM 1.25, kcr 1.00 for glulam).
// Worked by hand on the continuous loads; the lumped station loads move the
// forces and deflections by less than 0.5 %.
TEST(TimberEndToEnd, TwoSpanGL30cBeamByHand) {
    Session s;
    BeamModel& m = s.model;
    m.memberLengths[1] = 5000;
    m.memberLengths[2] = 5000;
    ApplySpanGeometry(m);
    m.loadWidth = 1000;
    m.pointCount = 2;
    m.distributedLoads[1] = {0, 3, 5, 0};
    m.distributedLoads[2] = {10000, 3, 5, 0};
    SelectQk1Category(m, 0);
    SelectQk2Category(m, 8);
    m.gammaG = 1.15;
    m.gammaQ = 1.5;
    m.designCode = DesignCodeFromFactors(1.15, 1.5);
    CalculateSession(s, CalculationStart::LoadWindow);
    DesignSelection& sel = s.design.selection;
    sel.family = *FamilyCodeForKey("GL30c");
    sel.width = 115;
    sel.height = 405;
    sel.serviceClass = 1;
    sel.kcrIndex = 0;  // glulam is designed with kcr = 1.00 whatever the list shows
    sel.deflectionDivisor = 300;
    ASSERT_TRUE(test::RunDesignOn(s).ran);
    EXPECT_FLOAT_EQ(s.model.kcr, 1.0f);

    // Hogging over the middle support governs: permanent 1.35·3·5²/8 = 12.656 kNm,
    // medium-term (1.15·3 + 1.5·5)·5²/8 = 34.219 kNm; shears 5/8·w·L = 12.656 and
    // 34.219 kN (sagging with one span loaded is only 23.9 kNm).
    const CalculationResults& r = s.results;
    EXPECT_NEAR(r.governingMomentByClass[kPermanentClass], 12.656e6, 0.005 * 12.656e6);
    EXPECT_NEAR(r.governingMomentByClass[kMediumTermClass], 34.219e6, 0.005 * 34.219e6);
    EXPECT_NEAR(r.governingShearByClass[kPermanentClass], 12.656e3, 0.005 * 12.656e3);
    EXPECT_NEAR(r.governingShearByClass[kMediumTermClass], 34.219e3, 0.005 * 34.219e3);

    // fmd = 0.8·30/1.25 = 19.2, kh = (600/405)^0.1 = 1.0401, fmdh = 19.970;
    // fm,d,perm = ⌊0.6/0.8·19.970⌋ = 14.97, fm,d,medium = 19.96;
    // fv,d = 0.8·3.5/1.25 = 2.24 → 1.68 / 2.24; fc,90,d = 1.6 → 1.20 / 1.60.
    const TimberCapacities& c = s.design.timberCapacities;
    EXPECT_NEAR(c.kh, 1.0401, 1e-4);
    EXPECT_NEAR(c.fmd[kPermanentClass], 14.97, 1e-12);
    EXPECT_NEAR(c.fmd[kMediumTermClass], 19.96, 1e-12);
    EXPECT_NEAR(c.fvd[kPermanentClass], 1.68, 1e-12);
    EXPECT_NEAR(c.fvd[kMediumTermClass], 2.24, 1e-12);
    EXPECT_NEAR(c.fc90d[kPermanentClass], 1.20, 1e-12);
    EXPECT_NEAR(c.fc90d[kMediumTermClass], 1.60, 1e-12);
    // W = 115·405²/6 = 3 143 812.5 mm³: MR = 47.0629 / 62.7505 kNm (27 %, 55 %);
    // VR = fv,d·(2/3)·115·405 = 52.164 / 69.552 kN (24 %, 49 %).
    EXPECT_NEAR(c.MR[kPermanentClass], 47.0629, 1e-4);
    EXPECT_NEAR(c.MR[kMediumTermClass], 62.7505, 1e-4);
    EXPECT_NEAR(c.VR[kPermanentClass], 52.164, 1e-6);
    EXPECT_NEAR(c.VR[kMediumTermClass], 69.552, 1e-6);
    EXPECT_TRUE(s.design.indicators.strengthOk);

    // EI = 13000·115·405³/12 = 8.276e12 N·mm². Midspan of span 1:
    // w_G = (5·3·5000⁴/384 − 3·5000²/8·5000²/16)/EI = 1.180 mm,
    // w_Q1 (span 1 loaded) = (5·5·5000⁴/384 − 5·5000²/16·5000²/16)/EI = 3.442 mm;
    // w_inst = 4.622 mm, w_fin = 1.6·1.180 + (1 + 0.3·0.6)·3.442 = 5.949 mm ≤ 16.67.
    const SectionDeflections& d = s.design.deflections;
    EXPECT_NEAR(d.wInst[1], 4.622, 0.005 * 4.622);
    EXPECT_NEAR(d.wFin[1], 5.949, 0.005 * 5.949);
    EXPECT_NEAR(d.wFin[2], d.wFin[1], 1e-6);
    EXPECT_TRUE(s.design.indicators.deflectionOk);

    // End support, kc,90 = 1.5: permanent R = 3/8·4.05·5000 = 7594 N at fc,90,d = 1.20:
    // 3.0·1.2·115·l ≥ R → l = 19 (18 carries 7452 N); medium-term R = 22 875 N, end
    // beyond the edge 4.5·1.6·115·l ≥ R → l = 28 (27 carries 22 356 N).
    const SupportBearing& end = s.design.bearing.supports[1];
    EXPECT_EQ(end.l1ByClass[kPermanentClass], 19);
    EXPECT_NEAR(end.kc1ByClass[kPermanentClass], 3.0, 1e-12);
    EXPECT_EQ(end.lmax2, 28);
    EXPECT_NEAR(end.kc2ByClass[kMediumTermClass], 4.5, 1e-12);
    EXPECT_TRUE(s.design.bearing.overlapWarning.empty());

    // Floor: μ = 10⁵·(3 + 0.3·5)·5000/(1000·5000) = 450 kg/m², EI = 8.276e6 N·m²,
    // f1 = ⌊3.14/(2·5²)·√(8.276e6/450/1)⌋ = ⌊8.52⌋ = 8 Hz. 1 kN at the middle of span 1
    // alone: (1000·5000³/48 − 3·1000·5000/32·5000²/16)/EI = 0.226 mm.
    EXPECT_NEAR(s.design.vibration.mass[1], 450, 0.5);
    EXPECT_EQ(s.design.vibration.f1[1], 8);
    EXPECT_NEAR(d.w1kN[1], 0.226, 0.002);

    // Lateral supports: the medium-term class needs kcrit ≥ 10.9/19.96, reached only
    // at lef ≈ 15 300 mm > L + 2h: the whole span.
    EXPECT_EQ(s.design.lateralSupports.spacing[1], 5000);
    EXPECT_EQ(s.design.lateralSupports.spacing[2], 5000);
}

struct EndToEndSizing {
    const char* name;
    const char* key;
    float b;
    test::UniformBeam beam;
    double divisor;
    double height;
};

class EndToEndSizingTest : public testing::TestWithParam<EndToEndSizing> {};

TEST_P(EndToEndSizingTest, ChosenHeight) {
    const EndToEndSizing& c = GetParam();
    const Session s = Designed(c.beam, c.key, c.b, 0, c.divisor);
    EXPECT_DOUBLE_EQ(s.design.selection.height, c.height);
    EXPECT_TRUE(s.design.indicators.strengthOk);
    EXPECT_TRUE(s.design.indicators.deflectionOk);
}

// Heights worked out by hand with the lumped deflections above. Strength
// alone would stop earlier: sawn 250 (w_fin 22.8 > 16 mm; 275: 17.1 mm),
// glulam 495 (w_fin 30.8 > 23.3; 540: 23.7), Kerto-S 450 (30.7 > 20; 500: 22.4).
INSTANTIATE_TEST_SUITE_P(
    Families, EndToEndSizingTest,
    testing::Values(
        EndToEndSizing{"C24_deflection", "C24", 50, {4800, 600, 0.8, 2.0}, 300, 300},
        EndToEndSizing{"C24_strength", "C24", 50, {4800, 600, 0.8, 2.0}, 150, 250},
        EndToEndSizing{"GL30c_deflection", "GL30c", 90, {7000, 1000, 3, 5}, 300, 585},
        EndToEndSizing{"Kerto_deflection", "KERTO-S", 45, {6000, 1000, 2, 4}, 300, 600}),
    [](const testing::TestParamInfo<EndToEndSizing>& info) { return info.param.name; });

}  // namespace
}  // namespace rakso8
