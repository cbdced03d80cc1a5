#include "AmountText.h"
#include "ConvertAction.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// Answers that come out otherwise when the arithmetic keeps only a double's 53 bits: as the x87
// does when its precision control is set to double, which Windows does for a program unless its
// runtime sets it back. The bits are the two roundings, 64 bits then 53.
TEST(ExtendedArithmeticTest, TheRunningProgramComputesWithSixtyFourBits) {
    // One correct rounding straight to a double would give 0xbf432d57887b668f.
    EXPECT_EQ(Bits(ParseAmount("-5.852391631961538954E-004", {".", ","})), 0xbf432d57887b668eu);
    // 94399.64 x 0.86: straight to a double, 0x40f3d1fb0be0ded3.
    EXPECT_EQ(Bits(ConvertValue(std::bit_cast<double>(std::uint64_t{0x40f70bfa3d70a3d7}),
                                ConversionDirection::EurosToDollars)),
              0x40f3d1fb0be0ded2u);
}

} // namespace
