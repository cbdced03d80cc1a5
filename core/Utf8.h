#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The number of characters in a UTF-8 text; std::nullopt when the text is not valid UTF-8.
std::optional<std::size_t> Utf8Length(std::string_view text);
