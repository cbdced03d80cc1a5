#include "ExtendedPrecision.h"

#include "Exception.h"

#include <cmath>

namespace {

// Halfway between the largest double and 2^1024: from here on, rounding to nearest (ties to
// even) gives an infinity.
const long double kFirstOverflowingMagnitude = std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970);

} // namespace

double NarrowToDouble(long double value) {
    // Compared before narrowing: a conversion out of the double range is undefined in C++.
    if (std::fabs(value) >= kFirstOverflowingMagnitude) {
        throw EOverflow();
    }
    return static_cast<double>(value);
}
