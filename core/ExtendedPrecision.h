#pragma once

#include <limits>

// Amounts are read and converted in the x87 80-bit format (64-bit significand, 15-bit exponent);
// any other long double would compute other numbers, so the build stops here instead.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "Valutix needs long double to be the 80-bit extended format (x86-64)");

// Narrows an intermediate value to an amount, rounding to nearest. Throws EOverflow when the
// magnitude rounds beyond the largest finite double; tiny values become subnormals or zero.
double NarrowToDouble(long double value);
