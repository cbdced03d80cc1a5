/*
 * Reduces a decimal held as digit texts to a whole number and a power of ten, or spells it out as
 * text.
 */
#include "DecimalNumber.h"

#include <array>
#include <cstdlib>

namespace {

// 19 digits always fit the 64-bit significand exactly.
constexpr std::size_t kExactDigits = 19;

// Entry i is 10^i, up to 10^18; the last multiplication reaches 10^19, which still fits 64 bits.
constexpr std::array<std::uint64_t, kExactDigits> MakeWholePowers() {
    std::array<std::uint64_t, kExactDigits> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t &entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}

constexpr auto kWholePowers = MakeWholePowers();

} // namespace

std::optional<ExactDecimal> DecimalNumber::Exact() const {
    // The digits as one whole number without leading or trailing zeros.
    std::uint64_t whole = 0;
    std::size_t digitCount = 0;
    std::size_t pendingZeros = 0;
    // Zeros wait until a nonzero digit follows: "107" and "8" give 1, then 1 * 10 * 10 + 7 = 107,
    // then 1078.
    const auto take = [&](char digit) {
        if (digit == '0') {
            pendingZeros += digitCount > 0 ? 1 : 0;
            return;
        }
        digitCount += pendingZeros + 1;
        // Past 19 digits only the count goes on, and the check at the end refuses the number.
        if (digitCount <= kExactDigits) {
            whole =
                whole * kWholePowers[pendingZeros] * 10 + static_cast<std::uint64_t>(digit - '0');
        }
        pendingZeros = 0;
    };
    for (const char digit : integerDigits) {
        take(digit);
    }
    for (const char digit : fractionDigits) {
        take(digit);
    }
    // Zero is exact whatever its exponent, so it returns before the range check.
    if (digitCount == 0) {
        return ExactDecimal{0, 0};
    }
    // Zeros still pending go into the power: "250000" is 25 with power 4.
    const long long scale = exponent - static_cast<long long>(fractionDigits.size()) +
                            static_cast<long long>(pendingZeros);
    if (digitCount > kExactDigits || std::llabs(scale) > ExactDecimal::kLargestPower) {
        return std::nullopt;
    }
    return ExactDecimal{whole, static_cast<int>(scale)};
}

void DecimalNumber::AppendPlain(std::string &text) const {
    text.append(integerDigits);
    text.append(fractionDigits);
    text += 'e';
    // "6" and "55957" give "655957e-5".
    text += std::to_string(exponent - static_cast<long long>(fractionDigits.size()));
}
