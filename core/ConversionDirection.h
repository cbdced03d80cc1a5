#pragma once

#include "DecimalNumber.h"

#include <optional>
#include <span>
#include <string_view>

// One per radio button of the main window, top to bottom.
enum class ConversionDirection {
    FrancsToEuros,
    EurosToFrancs,
    DollarsToEuros,
    EurosToDollars,
    LivresToEuros,
    EurosToLivres,
    YenToEuros,
    EurosToYen,
};

// The text shown after an amount, UTF-8, each beginning with a blank.
enum class CurrencyMark { Francs, Euro, Dollar, Livre, Yen };
std::string_view CurrencyMarkText(CurrencyMark mark);

struct DirectionInfo {
    ConversionDirection direction;
    std::string_view name; // the enumerator's name, as the command line spells it
    DecimalNumber rate;
    bool divides; // true: amount / rate; false: amount * rate
    CurrencyMark initialMark;
    CurrencyMark convertedMark;
};

const DirectionInfo &DirectionOf(ConversionDirection direction);
std::span<const DirectionInfo> AllDirections(); // in screen order
std::optional<ConversionDirection> DirectionFromName(std::string_view name);
