/*
 * Checks how a number held as integer digits, fraction digits and a power of ten is reduced to a
 * whole number and a power, and how it is written as plain text.
 */
#include "DecimalNumber.h"

#include <gtest/gtest.h>

namespace {

struct ExactCase {
    DecimalNumber number;
    std::optional<std::uint64_t> whole; // std::nullopt: not exact
    int power;
};

class DecimalNumberExact : public testing::TestWithParam<ExactCase> {};

TEST_P(DecimalNumberExact, WholeNumberAndPowerOfTen) {
    const std::optional<ExactDecimal> exact = GetParam().number.Exact();
    // The power of a row without a whole number is not compared, so its 0 means nothing.
    ASSERT_EQ(exact.has_value(), GetParam().whole.has_value());
    if (exact) {
        EXPECT_EQ(exact->whole, *GetParam().whole);
        EXPECT_EQ(exact->power, GetParam().power);
    }
}

// {"0012", "500", 3} is 12.5 x 10^3, or 125 x 10^2 without the outer zeros. Powers from -27 to 27
// are exact; 28 on either side is not.
INSTANTIATE_TEST_SUITE_P(
    Numbers, DecimalNumberExact,
    testing::Values(ExactCase{{"", "", 0}, 0, 0}, ExactCase{{"000", "000", 7}, 0, 0},
                    ExactCase{{"12", "5", 0}, 125, -1}, ExactCase{{"0012", "500", 3}, 125, 2},
                    ExactCase{{"1200", "", -2}, 12, 0},
                    // 19 significant digits, zeros around them not counted.
                    ExactCase{{"0001234567890123456789", "000", 0}, 1234567890123456789, 0},
                    ExactCase{{"12345678901234567890", "", 0}, 1234567890123456789, 1},
                    ExactCase{{"12345678901234567891", "", 0}, std::nullopt, 0},
                    ExactCase{{"1", "", 27}, 1, 27}, ExactCase{{"1", "", 28}, std::nullopt, 0},
                    ExactCase{{"", "1", -26}, 1, -27}, ExactCase{{"", "01", -26}, std::nullopt, 0},
                    ExactCase{{"1", "", 500}, std::nullopt, 0}));

TEST(DecimalNumberTest, PlainTextHasNoDecimalPoint) {
    std::string text = "x";
    // The three fraction digits join the whole, so the power falls from -5 to -8; the zeros stay.
    DecimalNumber{"012", "340", -5}.AppendPlain(text);
    EXPECT_EQ(text, "x012340e-8");
}

} // namespace
