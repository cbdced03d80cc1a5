/*
 * Checks the expansion of a double into eighteen significant digits and an exponent, where the
 * value is 0.digits x 10^exponent.
 */
#include "DecimalDigits.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

struct DigitsCase {
    double magnitude;
    std::string digits;
    int exponent;
};

class DecimalDigitsTest : public testing::TestWithParam<DigitsCase> {};

TEST_P(DecimalDigitsTest, ExpandsToEighteenDigitsAndThePointPosition) {
    const DecimalDigits expansion = ExpandDigits(GetParam().magnitude);
    EXPECT_EQ(std::string(expansion.digits.begin(), expansion.digits.end()), GetParam().digits);
    EXPECT_EQ(expansion.exponent, GetParam().exponent);
}

// 9999999.5 is 0.99999995 x 10^7, hence the exponent 7. Eighteen digits are more than a double can
// hold, so 0.001 shows its storage error in the last one. The final rows are both ends of the
// range.
INSTANTIATE_TEST_SUITE_P(
    Values, DecimalDigitsTest,
    testing::Values(
        DigitsCase{1.0, "100000000000000000", 1}, DigitsCase{0.125, "125000000000000000", 0},
        // Stored below the half: the display must not round it up.
        DigitsCase{1.005, "100499999999999989", 1}, DigitsCase{6.55957, "655956999999999990", 1},
        DigitsCase{0.001, "100000000000000002", -2}, DigitsCase{9999999.5, "999999950000000000", 7},
        DigitsCase{std::numeric_limits<double>::denorm_min(), "494065645841246544", -323},
        DigitsCase{std::numeric_limits<double>::max(), "179769313486231571", 309}));

} // namespace
