/*
 * Checks which texts ParseAmount reads, to the last bit of the double, and how it fails on the
 * rest. Text that is no number gives EConvertError quoting the whole input, and so does an
 * exponent of 4933 or more; a smaller one that still exceeds the double range gives EOverflow.
 * Parameterised suites cover values, refusals and overflows, and single tests the exception's base
 * class, the limit on exponent digits and marks of several bytes.
 */
#include "AmountText.h"
#include "Exception.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

const NumberSeparators kFrench{",", "\u202F"};

std::string Zeros(std::size_t count) {
    return std::string(count, '0');
}

struct ReadingCase {
    std::string text;
    double value;
};

class ParseAmountReads : public testing::TestWithParam<ReadingCase> {};

TEST_P(ParseAmountReads, TheValue) {
    const double value = ParseAmount(GetParam().text, kFrench);
    // Bits, so that the sign of a zero counts too.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(GetParam().value))
        << std::hexfloat << value;
}

// Digits may be missing on either side of the decimal mark, or on both, and an E without digits
// counts as exponent zero. Leading zeros in an exponent do not use up its limit: "1E0000000005" is
// 1E5.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseAmountReads,
    testing::Values(ReadingCase{"  12,5  ", 12.5}, ReadingCase{"+12", 12}, ReadingCase{"-12", -12},
                    ReadingCase{"12,", 12}, ReadingCase{",5", 0.5}, ReadingCase{",", 0},
                    ReadingCase{"-,", -0.0}, ReadingCase{"1E", 1}, ReadingCase{"1E+", 1},
                    ReadingCase{"1e-", 1}, ReadingCase{"1,5E2", 150}, ReadingCase{"1e5", 100000},
                    ReadingCase{"1E0000000005", 100000}, ReadingCase{"15,24", 15.24},
                    ReadingCase{"0,1", 0.1},
                    ReadingCase{"1,7976931348623157E308", 1.7976931348623157e308},
                    ReadingCase{"4,9406564584124654E-324",
                                std::numeric_limits<double>::denorm_min()},
                    // Too small for a double, or for the extended format: zero without error.
                    ReadingCase{"0," + Zeros(400) + "1", 0}, ReadingCase{"-1E-4999", -0.0},
                    // Many digits: read correctly rounded, not digit by digit.
                    ReadingCase{"0,1000000000000000000000000001", 0.1},
                    ReadingCase{"123456789012345678901234567890", 123456789012345678901234567890.0},
                    ReadingCase{Zeros(500) + "1" + Zeros(300), 1e300}));

class ParseAmountRefuses : public testing::TestWithParam<std::string> {};

TEST_P(ParseAmountRefuses, TextThatIsNoNumber) {
    try {
        ParseAmount(GetParam(), kFrench);
        FAIL() << "read [" << GetParam() << "]";
    } catch (const EConvertError &error) {
        // The whole text, spaces included, stands in the message.
        EXPECT_EQ(error.Message(), "'" + GetParam() + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseAmountRefuses,
                         testing::Values("", "+", "-", "   ", "\t12,5", "12\t", "\u00A012", "1 000",
                                         "1\u202F000", "1,2,3", "- 1", "+-1", "E5", ",E5x", "12abc",
                                         "1.5", "0x10", "inf", "NaN", "\u0661\u0662", "1E5000",
                                         "1E4933", "-1E4933", "1E5001", "1E-5000", " 12 , 5"));

class ParseAmountOverflows : public testing::TestWithParam<std::string> {};

TEST_P(ParseAmountOverflows, BeyondTheDoubleRange) {
    EXPECT_THROW(ParseAmount(GetParam(), kFrench), EOverflow);
}

// "1E4932" still fits the 80-bit extended format, whose largest value is about 1.19E4932, and
// overflows only as a double; "1E4933" fits neither and stands among the refused texts.
INSTANTIATE_TEST_SUITE_P(Texts, ParseAmountOverflows,
                         testing::Values("1E400", "-1E400", "1E4932", "1E499", "1E500",
                                         "1,7976931348623159E308", "2E308"));

// The catch names the base class, so this passes only if EOverflow derives from it.
TEST(ParseAmountTest, OverflowIsAnEMathErrorWithItsMessage) {
    try {
        ParseAmount("1E400", kFrench);
        FAIL();
    } catch (const EMathError &error) {
        EXPECT_EQ(error.Message(), "Floating point overflow");
    }
}

TEST(ParseAmountTest, ExponentDigitsStopAtFiveHundred) {
    // 49 then 9 is still below 500 when the 9 is read; 500 stops at once.
    EXPECT_THROW(ParseAmount("1E4999", kFrench), EConvertError);
    // The negative exponents tell the two cases apart: -4999 is read in full and gives zero, while
    // -5001 stops at 500 and leaves a 1 that makes the text no number.
    EXPECT_EQ(ParseAmount("1E-4999", kFrench), 0);
    EXPECT_THROW(ParseAmount("1E5001", kFrench), EConvertError);
    EXPECT_THROW(ParseAmount("1E-5001", kFrench), EConvertError);
}

TEST(ParseAmountTest, DecimalMarkOfSeveralBytes) {
    // The decimal mark here is the two bytes D9 AB in UTF-8, so "12\xD9" below ends after the
    // first of them.
    const NumberSeparators arabic{"\u066B", "\u066C"};
    EXPECT_EQ(ParseAmount("12\u066B5", arabic), 12.5);
    EXPECT_EQ(ParseAmount("\u066B5", arabic), 0.5);
    EXPECT_THROW(ParseAmount("12,5", arabic), EConvertError);
    EXPECT_THROW(ParseAmount("1\u066C000", arabic), EConvertError);
    // Half a mark is no mark.
    EXPECT_THROW(ParseAmount("12\xD9", arabic), EConvertError);
}

} // namespace
