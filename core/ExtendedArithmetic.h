#pragma once

#include "DecimalNumber.h"

#include <optional>

// All of the amounts' arithmetic in the 80-bit extended format: 64-bit significand, the x87's
// exponent range with its subnormals, rounding to nearest with ties to even. Each function rounds
// its result once to that format, then narrows it once to a double, rounding to nearest, and
// throws EOverflow when the magnitude rounds beyond the largest finite double; tiny results become
// subnormals or zero. The build chooses the backend (VALUTIX_EXTENDED): the x87's own long double
// (ExtendedX87) or GNU MPFR (ExtendedMpfr), which give the same bits.

// The number read into the extended format; std::nullopt when it is beyond that format's range.
std::optional<double> ReadExtended(const DecimalNumber &number);

// amount x rate, or amount / rate when `divides`; the rate is the extended value nearest to its
// decimal.
double ScaleExtended(double amount, const DecimalNumber &rate, bool divides);
