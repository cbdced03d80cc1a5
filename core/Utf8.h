#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The number of characters in a UTF-8 text; std::nullopt when the text is not valid UTF-8.
std::optional<std::size_t> Utf8Length(std::string_view text);

// The code of a text that is exactly one UTF-8 character; std::nullopt for any other text.
std::optional<char32_t> Utf8Character(std::string_view text);

// A UTF-16 text, as Windows gives it, in UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);
