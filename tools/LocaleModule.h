#pragma once

#include "NumberSeparators.h"

#include <optional>
#include <string>

// The user's separators, read from the locale module, which is loaded now, by the same source and
// rule as the window's; std::nullopt, with the reason in `problem`, when the module is missing.
std::optional<NumberSeparators> ReadUserSeparators(std::string &problem);
