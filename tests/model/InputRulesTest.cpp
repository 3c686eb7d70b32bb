#include "model/InputRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace rakso8 {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

// --- The values a beam cannot have ------------------------------------------

struct RuleCase {
    const char* name;
    std::optional<std::string> (*rule)(double);
    double value;
    const char* refusal;  // nullptr: accepted
};

void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

class InputRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(InputRuleTest, RefusesWithItsMessageOrAccepts) {
    const RuleCase& c = GetParam();
    const std::optional<std::string> refusal = c.rule(c.value);
    if (!c.refusal) {
        EXPECT_FALSE(refusal.has_value()) << *refusal;
        return;
    }
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(*refusal, c.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Values, InputRuleTest,
    ::testing::Values(
        // γG and γQ: 0 is "not given" (the default pair), any positive factor is a method.
        RuleCase{"FactorZero", LoadFactorRefusal, 0, nullptr},
        RuleCase{"FactorEurocode", LoadFactorRefusal, 1.35, nullptr},
        RuleCase{"FactorNegative", LoadFactorRefusal, -1.5, "osavarmuuskerroin ei voi olla negatiivinen (-1.5)"},
        RuleCase{"FactorTinyNegative", LoadFactorRefusal, -1e-9,
                 "osavarmuuskerroin ei voi olla negatiivinen (-1E-09)"},
        RuleCase{"FactorNaN", LoadFactorRefusal, kNaN, "osavarmuuskerroin ei ole äärellinen luku"},
        RuleCase{"FactorInfinite", LoadFactorRefusal, kInf, "osavarmuuskerroin ei ole äärellinen luku"},
        RuleCase{"WidthZero", LoadWidthRefusal, 0, nullptr},
        RuleCase{"WidthJoistSpacing", LoadWidthRefusal, 600, nullptr},
        RuleCase{"WidthNegative", LoadWidthRefusal, -600, "kuormitusleveys ei voi olla negatiivinen (-600 mm)"},
        RuleCase{"StiffnessZero", StiffnessRefusal, 0, nullptr},
        RuleCase{"WidthNaN", LoadWidthRefusal, kNaN, "kuormitusleveys ei ole äärellinen luku"},
        RuleCase{"WidthInfinite", LoadWidthRefusal, kInf, "kuormitusleveys ei ole äärellinen luku"},
        RuleCase{"StiffnessNegative", StiffnessRefusal, -3, "jäykkyys ei voi olla negatiivinen (-3)"},
        RuleCase{"StiffnessNaN", StiffnessRefusal, kNaN, "jäykkyys ei ole äärellinen luku"},
        // The stiffness is held in single precision, whose largest value is
        // about 3.4028235E+38; 1e39 would become an infinite stiffness.
        RuleCase{"StiffnessWithinSinglePrecision", StiffnessRefusal, 3.4e38, nullptr},
        RuleCase{"StiffnessPastSinglePrecision", StiffnessRefusal, 1e39, "jäykkyys 1E+39 on liian suuri"},
        RuleCase{"StiffnessJustPastSinglePrecision", StiffnessRefusal, 3.5e38, "jäykkyys 3.5E+38 on liian suuri"},
        RuleCase{"LengthNaN", MemberLengthRefusal, kNaN, "pituus ei ole äärellinen luku"},
        RuleCase{"LoadUpward", LoadValueRefusal, -2.5, nullptr},
        RuleCase{"LoadInfinite", LoadValueRefusal, -kInf, "kuorma ei ole äärellinen luku"},
        RuleCase{"PositionAtTheStart", LoadPositionRefusal, 0, nullptr},
        RuleCase{"PositionNaN", LoadPositionRefusal, kNaN, "kuorman sijainti ei ole äärellinen luku"},
        RuleCase{"LengthAtTheBound", MemberLengthRefusal, 100000, nullptr},
        RuleCase{"NegativeLengthAtTheBound", MemberLengthRefusal, -100000, nullptr},
        RuleCase{"LengthJustPastTheBound", MemberLengthRefusal, 100000.5,
                 "pituus 100000.5 mm ylittää suurimman sallitun pituuden 100000 mm (100 m)"},
        RuleCase{"LengthOfTheReproducer", MemberLengthRefusal, 1e18,
                 "pituus 1E+18 mm ylittää suurimman sallitun pituuden 100000 mm (100 m)"},
        RuleCase{"NegativeLengthPastTheBound", MemberLengthRefusal, -3.5e38,
                 "pituus -3.5E+38 mm ylittää suurimman sallitun pituuden 100000 mm (100 m)"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Quoting a field ---------------------------------------------------------

struct QuoteCase {
    const char* name;
    std::string text;
    std::string quoted;
};

void PrintTo(const QuoteCase& c, std::ostream* out) { *out << c.name; }

class QuotedForMessageTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedForMessageTest, ShowsAtMostFortyCharactersWithControlsEscaped) {
    EXPECT_EQ(QuotedForMessage(GetParam().text), GetParam().quoted);
}

const std::string k40(40, 'x');

INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedForMessageTest,
    ::testing::Values(
        QuoteCase{"Plain", "yksi", "\"yksi\""},
        QuoteCase{"Empty", "", "\"\""},
        QuoteCase{"FortyCharactersWhole", k40, "\"" + k40 + "\""},
        QuoteCase{"LongerIsCut", k40 + "y" + std::string(150000, 'z'), "\"" + k40 + "…\""},
        // Characters, not bytes: forty ä are 80 bytes and are quoted whole.
        QuoteCase{"MultibyteCountsAsOne",
                  [] {
                      std::string s;
                      for (int i = 0; i < 41; ++i) s += "ä";
                      return s;
                  }(),
                  [] {
                      std::string s = "\"";
                      for (int i = 0; i < 40; ++i) s += "ä";
                      return s + "…\"";
                  }()},
        QuoteCase{"Nul", std::string("a\0b", 3), "\"a\\x00b\""},
        QuoteCase{"EscapeSequence", "\x1B[2J\x1B]0;x\x07", "\"\\x1B[2J\\x1B]0;x\\x07\""},
        QuoteCase{"LoneCarriageReturnTabAndLineFeed", "a\rb\tc\nd", "\"a\\rb\\tc\\nd\""},
        QuoteCase{"Delete", "\x7F", "\"\\x7F\""},
        QuoteCase{"C1ControlSequenceIntroducer", "\xC2\x9B" "31m", "\"\\u009B31m\""},
        QuoteCase{"NoBreakSpaceIsPrintable", "\xC2\xA0", "\"\xC2\xA0\""},
        QuoteCase{"MalformedByte", "\xE4x", "\"\\xE4x\""},
        QuoteCase{"EscapesCountAsOneCharacter", std::string(45, '\x1B'),
                  [] {
                      std::string s = "\"";
                      for (int i = 0; i < 40; ++i) s += "\\x1B";
                      return s + "…\"";
                  }()}),
    [](const auto& info) { return std::string(info.param.name); });

// --- What an entry box takes as a number --------------------------------------

struct EntryCase {
    const char* name;
    std::string text;
    std::optional<double> value;  // nothing: refused
};

void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class EntryNumberTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryNumberTest, ReadsTheWholeTextOrRefusesIt) {
    const EntryCase& c = GetParam();
    const std::optional<double> read = ReadEntryNumber(c.text);
    if (!c.value) {
        EXPECT_FALSE(read.has_value()) << *read;
        return;
    }
    ASSERT_TRUE(read.has_value());
    EXPECT_DOUBLE_EQ(*read, *c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EntryNumberTest,
    ::testing::Values(EntryCase{"Whole", "2", 2.0}, EntryCase{"Point", "5000.5", 5000.5},
                      EntryCase{"Comma", "5000,5", 5000.5}, EntryCase{"Negative", "-1", -1.0},
                      EntryCase{"Plus", "+1.5", 1.5}, EntryCase{"Exponent", "1e3", 1000.0},
                      EntryCase{"BlanksAround", "  2.5\t", 2.5}, EntryCase{"EmptyIsZero", "", 0.0},
                      EntryCase{"BlanksAreZero", "   ", 0.0}, EntryCase{"Overflow", "1e400", std::nullopt},
                      EntryCase{"FiveHundredNines", std::string(500, '9'), std::nullopt},
                      EntryCase{"NaN", "nan", std::nullopt}, EntryCase{"Infinity", "inf", std::nullopt},
                      EntryCase{"PastedLines", "12\n34\r\n5,6", std::nullopt},
                      EntryCase{"Word", "abc", std::nullopt}, EntryCase{"TrailingLetters", "12abc", std::nullopt},
                      EntryCase{"TwoSeparators", "1,5,6", std::nullopt},
                      EntryCase{"PointAndComma", "1.000,5", std::nullopt},
                      EntryCase{"SignOnly", "-", std::nullopt}, EntryCase{"PlusMinus", "+-5", std::nullopt},
                      EntryCase{"Hex", "0x10", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EntryNumberMessage, QuotesTheText) {
    EXPECT_EQ(NotANumberMessage("1e400"), "\"1e400\" ei ole luku");
    EXPECT_EQ(NotANumberMessage("12\n34"), "\"12\\n34\" ei ole luku");
}

}  // namespace
}  // namespace rakso8
