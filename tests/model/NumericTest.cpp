#include "model/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rakso8 {
namespace {

struct ParseCase {
    const char* text;
    double decimal;  // ParseDecimal
    double leading;  // ParseLeadingNumber
};

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ReadsTheLeadingNumber) {
    const ParseCase& c = GetParam();
    EXPECT_DOUBLE_EQ(ParseDecimal(c.text), c.decimal) << c.text;
    EXPECT_DOUBLE_EQ(ParseLeadingNumber(c.text), c.leading) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseTest,
                         ::testing::Values(ParseCase{"1.5", 1.5, 1.5}, ParseCase{"1,5", 1.5, 1.0},
                                           ParseCase{"  -2,25kN", -2.25, -2.0},
                                           ParseCase{"abc", 0, 0}, ParseCase{"", 0, 0},
                                           ParseCase{"1,5,7", 1.5, 1.0},
                                           ParseCase{".67", 0.67, 0.67},
                                           ParseCase{"1E-07", 1e-7, 1e-7},
                                           ParseCase{"6000mm", 6000, 6000},
                                           ParseCase{"-", 0, 0}, ParseCase{"1e", 1, 1}));

TEST(RoundToTest, RoundsHalfUpAlsoForNegativeNumbers) {
    EXPECT_DOUBLE_EQ(RoundTo(2.5, 0), 3.0);
    EXPECT_DOUBLE_EQ(RoundTo(-2.5, 0), -2.0);
    EXPECT_NEAR(RoundTo(1.23456, 3), 1.235, 1e-12);
    EXPECT_NEAR(RoundTo(-1.2344, 3), -1.234, 1e-12);
}

/// Rounding works through an integer where the scaled value fits one, and
/// through the library's floor beyond that: both give the same value, to the
/// bit and with the sign of a zero, on either side of the limit and of zero.
TEST(RoundToTest, GivesFloorOfHalfUpToTheBit) {
    const double values[] = {0.0,     -0.0,    0.49999999999999994, -0.5, -0.50000000000000011, -0.7,
                             -1.5,    -2.5,    4503599627370495.5,  4503599627370496.0, 4503599627370497.0,
                             -4503599627370497.0, 9.0e15, -9.0e15, 1e300, -1e300, 123456.789, -98765.4321};
    for (double x : values) {
        for (int d : {0, 3, 6, 8}) {
            const double scale = std::pow(10.0, d);
            const double expected = std::floor(x * scale + 0.5) / scale;
            const double rounded = RoundTo(x, d);
            EXPECT_EQ(rounded, expected) << x << " to " << d;
            EXPECT_EQ(std::signbit(rounded), std::signbit(expected)) << x << " to " << d;
        }
    }
}

TEST(RoundToTest, EveryNumberOfDecimalsScalesByItsOwnPowerOfTen) {
    // 0.37·10⁻ᵈ to d decimals is 0.4·10⁻ᵈ only when the scale is 10ᵈ.
    for (int d = 0; d <= 24; ++d) {
        const double unit = std::pow(10.0, -d);
        EXPECT_DOUBLE_EQ(RoundTo(3.7 * unit, d), 4 * unit) << d;
        EXPECT_DOUBLE_EQ(RoundTo(-3.2 * unit, d), -3 * unit) << d;
    }
    EXPECT_DOUBLE_EQ(RoundTo(1234.5, -2), 1200);
}

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, FollowsThePattern) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatTest,
    ::testing::Values(FormatCase{0.5, ".000", ".500"}, FormatCase{12.3456, ".000", "12.346"},
                      FormatCase{0.5, "0.000", "0.500"}, FormatCase{-3.14159, "0.00", "-3.14"},
                      FormatCase{2.675, "0.00", "2.68"}, FormatCase{-0.001, "0.00", "0.00"},
                      FormatCase{9.96, "0.0", "10.0"}, FormatCase{12345, "0.00E+00", "1.23E+04"},
                      FormatCase{0.000123, "0.00E+00", "1.23E-04"},
                      FormatCase{9.999, "0.00E+00", "1.00E+01"}, FormatCase{0, "0.00E+00", "0.00E+00"},
                      FormatCase{0.5, "###.00", ".50"}, FormatCase{123.456, "###.00", "123.46"},
                      FormatCase{12, "###.##", "12."}, FormatCase{12.345, "###.##", "12.35"},
                      FormatCase{0.123, "0 %", "12 %"}, FormatCase{1.0, "0 %", "100 %"},
                      FormatCase{1234567.891, "0.00", "1234567.89"}));

TEST(FormatNumberTest, UsesTheGivenDecimalSeparator) {
    EXPECT_EQ(FormatNumber(3.5, "0.00", ','), "3,50");
}

TEST(ShortestDecimalTest, GivesTheShortestText) {
    EXPECT_EQ(ShortestDecimal(1.0), "1");
    EXPECT_EQ(ShortestDecimal(0.7), "0.7");
    EXPECT_EQ(ShortestDecimal(0.1 + 0.2), "0.3");
    EXPECT_EQ(ShortestDecimal(0.9f), "0.9");
    EXPECT_EQ(ShortestDecimal(1.1f), "1.1");
    EXPECT_EQ(ShortestDecimal(-2.5), "-2.5");
    EXPECT_EQ(ShortestDecimal(1e-7), "1E-07");
    EXPECT_EQ(ShortestDecimal(6000.0), "6000");
}

}  // namespace
}  // namespace rakso8
