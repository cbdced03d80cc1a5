#include "ExtendedX87.h"

#include "Exception.h"
#include "RateCache.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

// This backend is the extended format only where long double is the x87's 80-bit format; any
// other long double would compute other numbers, so the build stops here instead.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the x87 backend needs long double to be the 80-bit extended format: build with "
              "-DVALUTIX_EXTENDED=MPFR");

namespace {

constexpr std::array<long double, ExactDecimal::kLargestPower + 1> MakeExactPowers() {
    std::array<long double, ExactDecimal::kLargestPower + 1> powers{};
    long double power = 1.0L;
    for (long double &entry : powers) {
        entry = power;
        power *= 10.0L;
    }
    return powers;
}

constexpr auto kExactPowers = MakeExactPowers();

// Halfway between the largest double and 2^1024: from here on, rounding to nearest (ties to
// even) gives an infinity.
const long double kFirstOverflowingMagnitude = std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970);

// The number rounded once to the extended format; an infinity beyond its range.
long double Extended(const DecimalNumber &number) {
    if (const std::optional<ExactDecimal> exact = number.Exact()) {
        const auto whole = static_cast<long double>(exact->whole);
        const long double power = kExactPowers[static_cast<std::size_t>(std::abs(exact->power))];
        return exact->power >= 0 ? whole * power : whole / power;
    }
    // The C library reads any number of digits correctly rounded to the extended format.
    std::string plain;
    number.AppendPlain(plain);
    return std::strtold(plain.c_str(), nullptr);
}

double Narrow(long double value) {
    // Compared before narrowing: a conversion out of the double range is undefined in C++.
    if (std::fabs(value) >= kFirstOverflowingMagnitude) {
        throw EOverflow();
    }
    return static_cast<double>(value);
}

} // namespace

std::optional<double> ExtendedX87::Read(const DecimalNumber &number) {
    const long double value = Extended(number);
    if (std::isinf(value)) {
        return std::nullopt;
    }
    return Narrow(value);
}

double ExtendedX87::Scale(double amount, const DecimalNumber &rate, bool divides) {
    thread_local RateCache<long double> rates;
    const long double rateValue =
        rates.Find(rate, [&rate](long double &value) { value = Extended(rate); });
    const long double extended = amount;
    return Narrow(divides ? extended / rateValue : extended * rateValue);
}
