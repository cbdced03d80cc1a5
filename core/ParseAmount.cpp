#include "AmountText.h"
#include "DecimalNumber.h"
#include "Exception.h"
#include "ExtendedArithmetic.h"

#include <optional>
#include <string>

namespace {

// Exponents are read while below this; a further digit is left unread and spoils the text.
constexpr int kExponentReadLimit = 500;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What the scan found: the sign, and the digits before and after the decimal mark with the
// exponent.
struct AmountSyntax {
    bool negative = false;
    DecimalNumber magnitude;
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
        syntax.magnitude.integerDigits = TakeDigits();
        bool tookMark = false;
        if (!m_decimalMark.empty() && m_text.substr(m_pos).starts_with(m_decimalMark)) {
            m_pos += m_decimalMark.size();
            tookMark = true;
            syntax.magnitude.fractionDigits = TakeDigits();
        }
        if (syntax.magnitude.integerDigits.empty() && !tookMark) {
            return std::nullopt;
        }
        if (Peek() == 'E' || Peek() == 'e') {
            ++m_pos;
            syntax.magnitude.exponent = TakeExponent();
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

EConvertError NoNumber(std::string_view text) {
    return EConvertError(NoNumberMessage(text));
}

} // namespace

double ParseAmount(std::string_view text, const NumberSeparators &separators) {
    const std::optional<AmountSyntax> syntax = AmountScanner(text, separators.decimalMark).Scan();
    if (!syntax) {
        throw NoNumber(text);
    }
    // Beyond the extended range the text is no number; beyond the double's, an overflow.
    const std::optional<double> magnitude = ReadExtended(syntax->magnitude);
    if (!magnitude) {
        throw NoNumber(text);
    }
    return syntax->negative ? -*magnitude : *magnitude;
}

std::string NoNumberMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}
