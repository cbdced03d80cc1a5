/*
 * Turns an amount into display text, with two decimals or in scientific form. FormatAmount expands
 * the magnitude into decimal digits, RoundToDigits cuts them to the digits shown, and the exponent
 * after rounding picks NumberForm or ScientificForm. The sign is set aside before the expansion
 * and put back by the form chosen. Amounts that round to nothing end in ZeroText, which has no
 * sign, so -0.004 gives a plain zero.
 */
#include "AmountText.h"
#include "DecimalDigits.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Digits up to the second decimal, but never more than seven significant ones.
constexpr int kMostSignificantDigits = 7;
// ZeroText spells out its two zeros itself, so it has to change together with this.
constexpr int kDecimals = 2;
// From 10^7 on (eight integer digits) the scientific form is used.
constexpr int kLargestNumberFormExponent = 7;

// The digits kept for display, without trailing zeros: the value is 0.digits x 10^exponent.
struct RoundedDigits {
    // Empty when the value rounded to zero; ScientificForm reads the first digit and needs at
    // least one.
    std::string digits;
    int exponent;
};

// Rounds the expansion to the given number of digits, halves away from zero, with carry.
RoundedDigits RoundToDigits(const DecimalDigits &expansion, int count) {
    const auto kept = static_cast<std::size_t>(count);
    RoundedDigits rounded{std::string(expansion.digits.data(), kept), expansion.exponent};
    // Reads one digit past those kept, so the expansion must hold more than count digits.
    if (expansion.digits[kept] >= '5') {
        std::size_t i = kept;
        while (i > 0 && rounded.digits[i - 1] == '9') {
            --i;
        }
        if (i == 0) {
            // All nines, or no digit kept: 0.005 keeps none, and its 5 becomes 0.1 x 10^-1, shown
            // as 0.01.
            rounded.digits.assign(1, '1');
            ++rounded.exponent;
        } else {
            ++rounded.digits[i - 1];
            // The nines passed over are now zeros and are dropped: 1299.996 keeps 129999, which
            // becomes 13 with exponent 4.
            rounded.digits.resize(i);
        }
    }
    const std::size_t last = rounded.digits.find_last_not_of('0');
    rounded.digits.resize(last == std::string::npos ? 0 : last + 1);
    return rounded;
}

std::string ZeroText(const NumberSeparators &separators) {
    return "0" + separators.DecimalMark + "00";
}

std::string ScientificForm(bool negative, const RoundedDigits &rounded,
                           const NumberSeparators &separators) {
    std::string text = negative ? "-" : "";
    text += rounded.digits[0];
    if (rounded.digits.size() > 1) {
        text += separators.DecimalMark;
        text.append(rounded.digits, 1);
    }
    text += 'E';
    // One less, because the mark moves from before the first digit to after it.
    text += std::to_string(rounded.exponent - 1);
    return text;
}

std::string NumberForm(bool negative, const RoundedDigits &rounded,
                       const NumberSeparators &separators) {
    // Positions outside the stored digits read as zero, which restores trimmed zeros and fills the
    // gap after the mark in small amounts.
    const auto digitAt = [&rounded](int position) {
        return position >= 0 && position < static_cast<int>(rounded.digits.size())
                   ? rounded.digits[static_cast<std::size_t>(position)]
                   : '0';
    };
    std::string text = negative ? "-" : "";
    if (rounded.exponent <= 0) {
        text += '0';
    }
    for (int i = 0; i < rounded.exponent; ++i) {
        if (i > 0 && (rounded.exponent - i) % 3 == 0 && separators.GroupMark) {
            text += *separators.GroupMark;
        }
        text += digitAt(i);
    }
    text += separators.DecimalMark;
    for (int i = 0; i < kDecimals; ++i) {
        text += digitAt(rounded.exponent + i);
    }
    return text;
}

// Amounts are always finite; these texts only keep the function total.
std::string NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    return value < 0 ? "-INF" : "INF";
}

} // namespace

std::string FormatAmount(double value, const NumberSeparators &separators) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    if (value == 0) {
        return ZeroText(separators);
    }
    const DecimalDigits expansion = ExpandDigits(std::fabs(value));
    const int count = expansion.exponent + kDecimals;
    // The magnitude is below 0.001 here, too small to round up to 0.01.
    if (count < 0) {
        return ZeroText(separators);
    }
    const RoundedDigits rounded = RoundToDigits(expansion, std::min(count, kMostSignificantDigits));
    if (rounded.digits.empty()) {
        return ZeroText(separators);
    }
    const bool negative = value < 0;
    // Tested after rounding, as a carry can add a digit: 9999999.5 becomes 0.1 x 10^8 and is
    // written 1E7.
    return rounded.exponent > kLargestNumberFormExponent
               ? ScientificForm(negative, rounded, separators)
               : NumberForm(negative, rounded, separators);
}
