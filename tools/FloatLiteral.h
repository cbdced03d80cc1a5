#pragma once

#include <optional>
#include <string_view>

// Reads a C floating literal, decimal or hexadecimal ("0x1.8p3"), with an optional sign and no
// suffix: decimal correctly rounded, hexadecimal exact. std::nullopt for anything else and for
// a value beyond the range of a double.
std::optional<double> ReadFloatLiteral(std::string_view text);
