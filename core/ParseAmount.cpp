#include "AmountText.h"
#include "Exception.h"
#include "ExtendedPrecision.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Exponents are read while below this; a further digit is left unread and spoils the text.
constexpr int kExponentReadLimit = 500;

// 19 digits always fit the 64-bit significand exactly.
constexpr std::size_t kExactDigits = 19;

// Powers of ten up to 10^27 are exact in the extended format (5^27 < 2^64).
constexpr int kLargestExactPower = 27;

constexpr std::array<long double, kLargestExactPower + 1> MakeExactPowers() {
    std::array<long double, kLargestExactPower + 1> powers{};
    long double power = 1.0L;
    for (long double &entry : powers) {
        entry = power;
        power *= 10.0L;
    }
    return powers;
}

constexpr auto kExactPowers = MakeExactPowers();

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What the scan found: the digits before and after the decimal mark, and the exponent.
struct AmountSyntax {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent = 0;
};

class AmountScanner {
public:
    AmountScanner(std::string_view text, std::string_view decimalMark)
        : m_text(text)
        , m_decimalMark(decimalMark) {}

    // std::nullopt when the text is no number by the syntax.
    std::optional<AmountSyntax> Scan() {
        AmountSyntax syntax;
        SkipSpaces();
        if (Peek() == '+' || Peek() == '-') {
            syntax.negative = Peek() == '-';
            ++m_pos;
        }
        syntax.integerDigits = TakeDigits();
        bool tookMark = false;
        if (!m_decimalMark.empty() && m_text.substr(m_pos).starts_with(m_decimalMark)) {
            m_pos += m_decimalMark.size();
            tookMark = true;
            syntax.fractionDigits = TakeDigits();
        }
        if (syntax.integerDigits.empty() && !tookMark) {
            return std::nullopt;
        }
        if (Peek() == 'E' || Peek() == 'e') {
            ++m_pos;
            syntax.exponent = TakeExponent();
        }
        SkipSpaces();
        if (m_pos != m_text.size()) {
            return std::nullopt;
        }
        return syntax;
    }

private:
    char Peek() const { return m_pos < m_text.size() ? m_text[m_pos] : '\0'; }

    void SkipSpaces() {
        while (Peek() == ' ') {
            ++m_pos;
        }
    }

    std::string_view TakeDigits() {
        const std::size_t start = m_pos;
        while (IsDigit(Peek())) {
            ++m_pos;
        }
        return m_text.substr(start, m_pos - start);
    }

    int TakeExponent() {
        bool negative = false;
        if (Peek() == '+' || Peek() == '-') {
            negative = Peek() == '-';
            ++m_pos;
        }
        int exponent = 0;
        while (exponent < kExponentReadLimit && IsDigit(Peek())) {
            exponent = exponent * 10 + (Peek() - '0');
            ++m_pos;
        }
        return negative ? -exponent : exponent;
    }

    std::string_view m_text;
    std::string_view m_decimalMark;
    std::size_t m_pos = 0;
};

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

// The digits as one whole number without leading or trailing zeros, and its scale: the
// magnitude is whole x 10^scale. Only exact while there are at most 19 significant digits.
struct Significand {
    std::uint64_t whole = 0;
    std::size_t digitCount = 0;
    long long scale = 0;
};

Significand SignificantDigits(const AmountSyntax &syntax) {
    Significand result;
    std::size_t pendingZeros = 0;
    const auto take = [&](char digit) {
        if (digit == '0') {
            pendingZeros += result.digitCount > 0 ? 1 : 0;
            return;
        }
        result.digitCount += pendingZeros + 1;
        if (result.digitCount <= kExactDigits) {
            result.whole = result.whole * kWholePowers[pendingZeros] * 10 +
                           static_cast<std::uint64_t>(digit - '0');
        }
        pendingZeros = 0;
    };
    for (const char digit : syntax.integerDigits) {
        take(digit);
    }
    for (const char digit : syntax.fractionDigits) {
        take(digit);
    }
    result.scale = static_cast<long long>(syntax.exponent) -
                   static_cast<long long>(syntax.fractionDigits.size()) +
                   static_cast<long long>(pendingZeros);
    return result;
}

// The exact magnitude rounded once to the extended format; an infinity when it is beyond the
// extended range.
long double ExtendedMagnitude(const AmountSyntax &syntax) {
    const Significand significand = SignificantDigits(syntax);
    if (significand.digitCount == 0) {
        return 0.0L;
    }
    const long long power = std::llabs(significand.scale);
    if (significand.digitCount <= kExactDigits && power <= kLargestExactPower) {
        // The whole number and the power are exact, so one operation rounds once.
        const long double whole = static_cast<long double>(significand.whole);
        const long double exactPower = kExactPowers[static_cast<std::size_t>(power)];
        return significand.scale >= 0 ? whole * exactPower : whole / exactPower;
    }
    // The C library reads any number of digits correctly rounded to the extended format. The
    // copy holds no decimal point, so the C locale's own separator plays no part.
    std::string normalised;
    normalised.reserve(syntax.integerDigits.size() + syntax.fractionDigits.size() + 24);
    normalised.append(syntax.integerDigits);
    normalised.append(syntax.fractionDigits);
    normalised += 'e';
    normalised += std::to_string(static_cast<long long>(syntax.exponent) -
                                 static_cast<long long>(syntax.fractionDigits.size()));
    return std::strtold(normalised.c_str(), nullptr);
}

EConvertError NoNumber(std::string_view text) {
    return EConvertError(NoNumberMessage(text));
}

} // namespace

double ParseAmount(std::string_view text, const NumberSeparators &separators) {
    const std::optional<AmountSyntax> syntax = AmountScanner(text, separators.decimalMark).Scan();
    if (!syntax) {
        throw NoNumber(text);
    }
    const long double magnitude = ExtendedMagnitude(*syntax);
    if (std::isinf(magnitude)) {
        throw NoNumber(text);
    }
    return NarrowToDouble(syntax->negative ? -magnitude : magnitude);
}

std::string NoNumberMessage(std::string_view text) {
    // Appended piece by piece: GCC 12 at -O3 takes "'" + std::string(...) for an overlapping
    // copy (GCC bug 105329, a false -Wrestrict).
    constexpr std::string_view kTail = "' is not a valid floating point value";
    std::string message;
    message.reserve(1 + text.size() + kTail.size());
    message += '\'';
    message += text;
    message += kTail;
    return message;
}
