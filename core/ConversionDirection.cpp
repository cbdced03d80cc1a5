/*
 * Keeps the conversions in one constant table and finds a row by enumerator or by name, or hands
 * out the whole table. A row joins a rate with the choice between dividing and multiplying and
 * with the marks of both amounts. The references and spans returned point into static storage, so
 * they stay valid for the whole run.
 */
#include "ConversionDirection.h"

#include <algorithm>
#include <array>

namespace {

// Units of the other currency per euro, as decimals; the conversion uses the extended value
// nearest to each.
constexpr DecimalNumber kFrancsRate{"6", "55957"};
constexpr DecimalNumber kDollarsRate{"0", "86"};
// The two pound directions use different rates on purpose: a round trip loses money.
constexpr DecimalNumber kLivresIntoEurosRate{"0", "6126"};
// 100 pounds become 100 / 0.6126 = 163.24 euros, which turn back into about 97.94 pounds.
constexpr DecimalNumber kLivresOutOfEurosRate{"0", "6"};
constexpr DecimalNumber kYenRate{"107", "8"};

using enum ConversionDirection;

// Rows must follow the order of the enumerators, since DirectionOf uses the enumerator's value as
// the index.
constexpr std::array<DirectionInfo, 8> kDirections{{
    {FrancsToEuros, "FrancsToEuros", kFrancsRate, true, CurrencyMark::Francs, CurrencyMark::Euro},
    {EurosToFrancs, "EurosToFrancs", kFrancsRate, false, CurrencyMark::Euro, CurrencyMark::Francs},
    {DollarsToEuros, "DollarsToEuros", kDollarsRate, true, CurrencyMark::Dollar,
     CurrencyMark::Euro},
    {EurosToDollars, "EurosToDollars", kDollarsRate, false, CurrencyMark::Euro,
     CurrencyMark::Dollar},
    {LivresToEuros, "LivresToEuros", kLivresIntoEurosRate, true, CurrencyMark::Livre,
     CurrencyMark::Euro},
    {EurosToLivres, "EurosToLivres", kLivresOutOfEurosRate, false, CurrencyMark::Euro,
     CurrencyMark::Livre},
    {YenToEuros, "YenToEuros", kYenRate, true, CurrencyMark::Yen, CurrencyMark::Euro},
    {EurosToYen, "EurosToYen", kYenRate, false, CurrencyMark::Euro, CurrencyMark::Yen},
}};

} // namespace

std::string_view CurrencyMarkText(CurrencyMark mark) {
    switch (mark) {
    case CurrencyMark::Francs:
        return " FRF";
    case CurrencyMark::Euro:
        return " €";
    case CurrencyMark::Dollar:
        return " $";
    case CurrencyMark::Livre:
        return " £";
    case CurrencyMark::Yen:
        // The plain letter, not a yen sign.
        return " Y";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

// A value outside the table makes at() throw std::out_of_range.
const DirectionInfo &DirectionOf(ConversionDirection direction) {
    return kDirections.at(static_cast<std::size_t>(direction));
}

std::span<const DirectionInfo> AllDirections() {
    return kDirections;
}

// The match is exact, case included: "eurostofrancs" gives std::nullopt.
std::optional<ConversionDirection> DirectionFromName(std::string_view name) {
    const auto found = std::ranges::find(kDirections, name, &DirectionInfo::name);
    if (found == kDirections.end()) {
        return std::nullopt;
    }
    return found->direction;
}
