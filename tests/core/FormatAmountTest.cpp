/*
 * Checks the text FormatAmount writes for an amount: at most seven significant digits, two
 * decimals, and exponent form once the rounded value reaches 1E7. One table of values drives two
 * tests, the exact text and a trip back through ParseAmount. A second table varies the marks, and
 * a sweep over the double range bounds the length of the text in characters.
 */
#include "AmountText.h"
#include "Utf8.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

const NumberSeparators kCommaSpace{",", " "};

struct FormatCase {
    double value;
    std::string text;
};

class FormatAmountWrites : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatAmountWrites, TheDisplayText) {
    EXPECT_EQ(FormatAmount(GetParam().value, kCommaSpace), GetParam().text);
}

// Without a group mark the display text reads back as an amount that displays the same.
TEST_P(FormatAmountWrites, ReadsBackToTheSameText) {
    // ParseAmount refuses group marks, so they are left out here. Texts are compared and not
    // values, because writing drops digits: 1234.5678 gives "1234,57", which reads as 1234.57 and
    // gives "1234,57" again.
    const NumberSeparators ungrouped{",", std::nullopt};
    const std::string text = FormatAmount(GetParam().value, ungrouped);
    EXPECT_EQ(FormatAmount(ParseAmount(text, ungrouped), ungrouped), text);
}

// Both tests run on each row, so a new value must also survive being read back. Seven digits limit
// the larger amounts: 123456.789 becomes 123456.8 and is padded to "123 456,80". Halves go away
// from zero, as 0.125 to "0,13", while 1.005 gives "1,00" because the nearest double lies just
// below it.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatAmountWrites,
    testing::Values(
        FormatCase{0.0, "0,00"}, FormatCase{-0.0, "0,00"}, FormatCase{-0.004, "0,00"},
        FormatCase{0.005, "0,01"}, FormatCase{-0.005, "-0,01"}, FormatCase{0.05, "0,05"},
        FormatCase{0.125, "0,13"}, FormatCase{1.005, "1,00"}, FormatCase{6.55957, "6,56"},
        FormatCase{999.999, "1 000,00"}, FormatCase{1234.5678, "1 234,57"},
        FormatCase{-1234.5678, "-1 234,57"}, FormatCase{123456.789, "123 456,80"},
        FormatCase{1234567.891, "1 234 568,00"}, FormatCase{9999999.49, "9 999 999,00"},
        FormatCase{9999999.5, "1E7"}, FormatCase{12345678, "1,234568E7"},
        FormatCase{-20000000, "-2E7"}, FormatCase{65595700000, "6,55957E10"},
        FormatCase{1.7976931348623157e308, "1,797693E308"},
        // Below the second decimal's half: zero, never negative.
        FormatCase{0.0049, "0,00"}, FormatCase{-1e-300, "0,00"},
        FormatCase{std::numeric_limits<double>::denorm_min(), "0,00"},
        // A carry out of the first digit.
        FormatCase{0.0096, "0,01"}, FormatCase{0.999, "1,00"}, FormatCase{99999.999, "100 000,00"},
        FormatCase{-999999.96, "-1 000 000,00"}, FormatCase{99999996, "1E8"},
        // Group marks counted from the decimal mark.
        FormatCase{12.5, "12,50"}, FormatCase{123, "123,00"}, FormatCase{12345, "12 345,00"},
        FormatCase{100000, "100 000,00"}, FormatCase{1000000, "1 000 000,00"},
        FormatCase{0.1, "0,10"}, FormatCase{15.244901723741, "15,24"}, FormatCase{1e7, "1E7"},
        FormatCase{-1.5e100, "-1,5E100"}));

struct SeparatorsCase {
    NumberSeparators separators;
    double value;
    std::string text;
};

class FormatAmountSeparators : public testing::TestWithParam<SeparatorsCase> {};

TEST_P(FormatAmountSeparators, WritesTheGivenMarks) {
    EXPECT_EQ(FormatAmount(GetParam().value, GetParam().separators), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, FormatAmountSeparators,
    testing::Values(SeparatorsCase{{".", ","}, -1234567.891, "-1,234,568.00"},
                    SeparatorsCase{{",", std::nullopt}, 1234567.891, "1234568,00"},
                    SeparatorsCase{{",", "\u202F"}, 1234.5678, "1\u202F234,57"},
                    SeparatorsCase{
                        {"\u066B", "\u066C"}, 1234567.891, "1\u066C234\u066C568\u066B00"},
                    SeparatorsCase{{"\u066B", "\u066C"}, 12345678, "1\u066B234568E7"},
                    SeparatorsCase{{"\u066B", "\u066C"}, 0, "0\u066B00"}));

// Values whose rounding reaches seven digits, with the widest marks, over the whole range.
TEST(FormatAmountTest, NeverLongerThanThirteenCharacters) {
    // One mark takes two bytes in UTF-8 and the other three, so the limit holds only when
    // characters are counted: "-1 234 568,00" is 13 characters but 18 bytes with these marks.
    const NumberSeparators wide{"\u066B", "\u202F"};
    for (const double mantissa : {-9.9999995, -9.999999, -1.2345675, -1.0, 5.0, 9.999999}) {
        // 10 to the power of -330 is already zero as a double, so the sweep includes zeros of both
        // signs; at 308, mantissas such as 5.0 overflow to infinity and are skipped.
        for (int exponent = -330; exponent <= 308; ++exponent) {
            const double value = mantissa * std::pow(10.0, exponent);
            if (!std::isfinite(value)) {
                continue;
            }
            const std::string text = FormatAmount(value, wide);
            // A text without a valid length counts as 99 and fails.
            EXPECT_LE(Utf8Length(text).value_or(99), 13u) << text;
        }
    }
}

// No amount is ever infinite or NaN; the function still answers for them.
TEST(FormatAmountTest, NonFiniteValuesStillGiveAText) {
    EXPECT_EQ(FormatAmount(std::numeric_limits<double>::infinity(), kCommaSpace), "INF");
    EXPECT_EQ(FormatAmount(-std::numeric_limits<double>::infinity(), kCommaSpace), "-INF");
    EXPECT_EQ(FormatAmount(std::numeric_limits<double>::quiet_NaN(), kCommaSpace), "NAN");
}

} // namespace
