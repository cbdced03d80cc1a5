#include "ConvertAction.h"

#include "AmountText.h"
#include "ExtendedArithmetic.h"

#include <array>

namespace {

using enum ConversionDirection;

// The yen pair is looked at bottom first, unlike the screen.
constexpr std::array kCheckOrder{FrancsToEuros, EurosToFrancs, DollarsToEuros, EurosToDollars,
                                 LivresToEuros, EurosToLivres, EurosToYen,     YenToEuros};

} // namespace

std::optional<ConversionDirection>
SelectDirection(const std::function<bool(ConversionDirection)> &isChecked) {
    for (const ConversionDirection direction : kCheckOrder) {
        if (isChecked(direction)) {
            return direction;
        }
    }
    return std::nullopt;
}

double ConvertValue(double amount, ConversionDirection direction) {
    const DirectionInfo &info = DirectionOf(direction);
    return ScaleExtended(amount, info.rate, info.divides);
}

ConvertOutcome ConvertAmount(std::string_view amountText,
                             std::optional<ConversionDirection> direction,
                             const NumberSeparators &separators) {
    // Only a text with no characters at all: blanks go on to be read (and refused) as a number.
    if (amountText.empty()) {
        return ConvertMessage{"Vous devez saisir un chiffre", true};
    }
    const double amount = ParseAmount(amountText, separators);
    if (!direction) {
        return ConvertMessage{"Vous devez choisir une devise de conversion", false};
    }
    const DirectionInfo &info = DirectionOf(*direction);
    return ConvertResult{FormatAmount(ConvertValue(amount, *direction), separators),
                         std::string(CurrencyMarkText(info.initialMark)),
                         std::string(CurrencyMarkText(info.convertedMark))};
}
