#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The whole number and power of ten of a short decimal: whole x 10^power, or whole / 10^-power
// for a negative power.
struct ExactDecimal {
    // Powers of ten up to 10^27 are exact in the extended format (5^27 < 2^64).
    static constexpr int kLargestPower = 27;

    std::uint64_t whole;
    int power;
};

// A decimal number as written: integerDigits.fractionDigits x 10^exponent, ASCII digits only,
// either part possibly empty.
struct DecimalNumber {
    std::string_view integerDigits;
    std::string_view fractionDigits;
    long long exponent = 0;

    bool operator==(const DecimalNumber &) const = default;

    // With at most 19 significant digits and a power of ten of at most 27 either way, the whole
    // number and the power both fit the extended format's 64-bit significand exactly, so one
    // multiplication or division rounds the number once; std::nullopt for any other number.
    std::optional<ExactDecimal> Exact() const;

    // Appends the digits without a decimal point, then "e" and the power of ten: a text that the
    // C library reads alike in every locale.
    void AppendPlain(std::string &text) const;
};
