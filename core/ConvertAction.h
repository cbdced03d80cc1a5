#pragma once

#include "ConversionDirection.h"
#include "NumberSeparators.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// What a successful conversion writes, in this order.
struct ConvertResult {
    std::string resultText;
    std::string initialMark;
    std::string convertedMark;
};

// A plain message instead of a result.
struct ConvertMessage {
    std::string text;
    bool focusAmountField; // after the message, the focus goes to the amount field
};

using ConvertOutcome = std::variant<ConvertResult, ConvertMessage>;

// The first checked direction, looking at the radio buttons in the order the
// convert action uses (the yen pair is looked at bottom first).
std::optional<ConversionDirection>
SelectDirection(const std::function<bool(ConversionDirection)> &isChecked);

// Every decision of the convert command. Throws EConvertError or EOverflow.
ConvertOutcome ConvertAmount(std::string_view amountText,
                             std::optional<ConversionDirection> direction,
                             const NumberSeparators &separators);

// The converted amount itself: one extended-precision operation, narrowed once.
// Throws EOverflow when the result is beyond the range of a double.
double ConvertValue(double amount, ConversionDirection direction);
