#pragma once

#include <array>

// The first 18 significant decimal digits of a positive finite double, rounded to nearest
// (ties to even) at the 18th: the value is 0.d1d2...d18 x 10^exponent, with d1 not zero.
struct DecimalDigits {
    std::array<char, 18> digits; // '0' to '9'
    int exponent;                // digits before the decimal point; 0 or less below 1
};

DecimalDigits ExpandDigits(double magnitude);
