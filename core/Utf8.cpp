/*
 * Checks and decodes UTF-8, and converts UTF-16 to it. Utf8Length and Utf8Character both rest on
 * DecodeCharacter, which reports malformed input as a length of 0, and each turns that into
 * std::nullopt. Utf8FromUtf16 goes the other way: it joins surrogate pairs into one code and lets
 * AppendUtf8 write the bytes, so bad input there costs a replacement character rather than the
 * whole text.
 */
#include "Utf8.h"

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

struct Character {
    std::size_t length; // 0: malformed
    char32_t code;
};

// The well-formed character at the start of a text that is not empty, or a length of 0 when it is
// malformed (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short).
Character DecodeCharacter(std::string_view text) {
    // Unsigned, since a plain char may be negative and would then pass the ASCII test below.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        return {1, lead};
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        smallest = 0x10000;
    } else {
        // A continuation byte, or a lead from 0xF8 on.
        return {0, 0};
    }
    if (text.size() < length) {
        return {0, 0};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) {
            return {0, 0};
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
        code = (code << 6) | (byte & 0x3F);
    }
    // The bit patterns alone let these through: C0 80 decodes to 0, which is below the smallest
    // code for two bytes.
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {0, 0};
    }
    return {length, code};
}

// The code is not checked here: the caller must have replaced surrogates and stay within U+10FFFF.
void AppendUtf8(std::string &text, char32_t code) {
    const auto byte = [&text](char32_t bits) { text += static_cast<char>(bits); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | (code >> 6));
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | (code >> 12));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | (code >> 18));
        byte(0x80 | ((code >> 12) & 0x3F));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

constexpr char32_t kReplacementCharacter = 0xFFFD;

} // namespace

std::optional<std::size_t> Utf8Length(std::string_view text) {
    std::size_t characters = 0;
    // DecodeCharacter needs a first byte, and a length above 0 makes the loop end.
    while (!text.empty()) {
        const std::size_t length = DecodeCharacter(text).length;
        if (length == 0) {
            return std::nullopt;
        }
        text.remove_prefix(length);
        ++characters;
    }
    return characters;
}

std::optional<char32_t> Utf8Character(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const Character character = DecodeCharacter(text);
    // One test for two cases: a malformed start has length 0, which no text here has, and a longer
    // text leaves bytes over.
    if (character.length != text.size()) {
        return std::nullopt;
    }
    return character.code;
}

std::string Utf8FromUtf16(std::u16string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The increment consumes the low
            // half, so the loop does not see it again.
            AppendUtf8(utf8, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            // Only this unit is consumed; the one after it is judged by itself.
            AppendUtf8(utf8, kReplacementCharacter);
        } else {
            AppendUtf8(utf8, unit);
        }
    }
    return utf8;
}
