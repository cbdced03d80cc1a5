/*
 * Prints a double in scientific form and picks its digits and exponent out of the text by
 * position.
 */
#include "DecimalDigits.h"

#include <charconv>

DecimalDigits ExpandDigits(double magnitude) {
    // Scientific form with 17 decimals gives exactly 18 correctly rounded digits:
    // "d.ddddddddddddddddde+XX".
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                       std::chars_format::scientific, 17);
    DecimalDigits result{};
    result.digits[0] = text[0];
    for (std::size_t i = 1; i < result.digits.size(); ++i) {
        result.digits[i] = text[i + 1];
    }
    // The first digit, the point, 17 decimals and the 'e' fill positions 0 to 19.
    const char *exponentSign = text.data() + 20;
    int exponent = 0;
    std::from_chars(exponentSign + 1, written.ptr, exponent);
    // One more than the printed exponent, because the point moves before the first digit: 1234.5
    // prints e+03 and gives 4.
    result.exponent = (*exponentSign == '-' ? -exponent : exponent) + 1;
    return result;
}
