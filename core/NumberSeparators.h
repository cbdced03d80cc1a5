#pragma once

#include "LocaleSource.h"

#include <optional>
#include <string>

// The decimal and thousands separators, each one character held as UTF-8.
struct NumberSeparators {
    std::string DecimalMark = ".";
    std::optional<std::string> GroupMark = ","; // none: integer digits are not grouped
};

// The separators a locale gives: each item that is one character, else the fallbacks; an empty
// thousands item means no grouping.
NumberSeparators LoadNumberSeparators(const LocaleSource &source);
