// The number texts of files, the command line and the entry boxes keep "."
// in a locale whose decimal separator is a comma.

#include "model/Numeric.h"
#include "support/CommaLocale.h"

#include <gtest/gtest.h>

namespace rakso8 {
namespace {

using NumericInCommaLocale = test::CommaLocaleTest<>;

TEST_F(NumericInCommaLocale, ShortestDecimalKeepsThePoint) {
    EXPECT_EQ(ShortestDecimal(5000.5), "5000.5");
    EXPECT_EQ(ShortestDecimal(1.15), "1.15");
    EXPECT_EQ(ShortestDecimal(0.1 + 0.2), "0.3");
    EXPECT_EQ(ShortestDecimal(-2.5), "-2.5");
    EXPECT_EQ(ShortestDecimal(0.9f), "0.9");
    EXPECT_EQ(ShortestDecimal(1.1f), "1.1");
    EXPECT_EQ(ShortestDecimal(1.5e-7), "1.5E-07");
    EXPECT_EQ(ShortestDecimal(2.5e20), "2.5E+20");
}

TEST_F(NumericInCommaLocale, FormatNumberUsesOnlyTheSeparatorItIsGiven) {
    EXPECT_EQ(FormatNumber(2.675, "0.00"), "2.68");
    EXPECT_EQ(FormatNumber(12345, "0.00E+00"), "1.23E+04");
    EXPECT_EQ(FormatNumber(2.675, "0.00", ','), "2,68");
}

TEST_F(NumericInCommaLocale, ReadersTakeThePoint) {
    EXPECT_EQ(ParseDecimal("5000.5"), 5000.5);
    EXPECT_EQ(ParseLeadingNumber("5000.5"), 5000.5);
    EXPECT_EQ(ParseLeadingNumber("450,5"), 450.0);  // the comma ends the number
}

}  // namespace
}  // namespace rakso8
