/*
 * Reads a whole text as one finite double, taking off the sign and the 0x prefix itself before
 * std::from_chars sees the digits.
 */
#include "FloatLiteral.h"

#include <charconv>
#include <cmath>

std::optional<double> ReadFloatLiteral(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    std::chars_format format = std::chars_format::general;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        format = std::chars_format::hex;
        text.remove_prefix(2);
    }
    // from_chars takes neither a sign nor a prefix here; a second one is refused below.
    if (text.empty() || text[0] == '+' || text[0] == '-') {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, format);
    // The end check refuses trailing characters, as in "1.5f", and the finite check refuses "inf"
    // and "nan", which from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}
