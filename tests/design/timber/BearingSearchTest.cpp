#include "design/timber/Bearing.h"

#include <gtest/gtest.h>

#include <string>

namespace rakso8 {
namespace {

// The shortest bearing is defined by a walk up from 1 mm: the first whole
// length whose cut factor gives k·f·b·l ≥ R. The search may start later,
// but never past that length: it must give the walk's answer everywhere,
// also where the old overhang factor drops to 1 (a = 100 + l/2) and where
// no length up to 10 m suffices.
MinimumBearing Walk(BearingCase where, bool eurocode, double kc90, double a, double R, double f, double b) {
    for (int l = 1; l <= 10000; ++l) {
        const double k = BearingFactor(where, eurocode, kc90, l, a);
        if (k * f * b * l >= R) return {static_cast<double>(l), k};
    }
    return {};
}

TEST(BearingSearch, FindsTheLengthOfTheWalkFromOneMillimetre) {
    int compared = 0;
    for (const BearingCase where : {BearingCase::Flush, BearingCase::BeyondEdge, BearingCase::Overhang})
        for (const bool eurocode : {true, false})
            for (const double kc90 : {1.0, 1.25, 1.5})
                for (const double a : {0.0, 20.0, 150.0, 175.0, 1000.0})
                    for (const double fb : {1.5 * 45, 2.5 * 90, 3.0 * 115})
                        for (const double R : {-5.0, 0.0, 500.0, 9350.0, 37500.0, 67500.0, 2.6e5, 4e6, 1e300}) {
                            const double f = fb / 45;
                            const MinimumBearing walked = Walk(where, eurocode, kc90, a, R, f, 45);
                            const MinimumBearing found = MinimumBearingLength(where, eurocode, kc90, a, R, f, 45);
                            SCOPED_TRACE(std::to_string(static_cast<int>(where)) + (eurocode ? " EC" : " old") +
                                         " kc90=" + std::to_string(kc90) + " a=" + std::to_string(a) +
                                         " fb=" + std::to_string(fb) + " R=" + std::to_string(R));
                            EXPECT_EQ(found.length, walked.length);
                            EXPECT_EQ(found.factor, walked.factor);
                            ++compared;
                        }
    EXPECT_EQ(compared, 3 * 2 * 3 * 5 * 3 * 9);
}

// A hand case: Eurocode, flush end, kc,90 = 1.25, fc,90,d = 2.5 N/mm², b = 90,
// R = 30 000 N. Uncut, k·l = 1.25·(l + 30) for l ≥ 30 and 2.5·90·1.25·(l + 30)
// reaches R at l = 77 (30 093.75 N); but k cut to ⌊1.25·107/77·100⌋/100 = 1.73
// gives 1.73·2.5·90·77 = 29 972.25 N < R. At l = 78, k = ⌊173.08⌋/100 = 1.73
// and 30 361.5 N ≥ R: the search has to walk on past the uncut answer.
TEST(BearingSearch, FlushEndByHand) {
    const MinimumBearing m = MinimumBearingLength(BearingCase::Flush, true, 1.25, 0, 30000, 2.5, 90);
    EXPECT_EQ(m.length, 78);
    EXPECT_NEAR(m.factor, 1.73, 1e-12);
}

}  // namespace
}  // namespace rakso8
