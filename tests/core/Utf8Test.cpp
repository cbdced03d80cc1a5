#include "Utf8.h"

#include <gtest/gtest.h>

namespace {

struct Utf8Case {
    std::string text;
    std::optional<std::size_t> length;
    std::optional<char32_t> character; // the code of a text that is one character
};

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, CountsCharactersNotBytes) {
    EXPECT_EQ(Utf8Length(GetParam().text), GetParam().length);
}

TEST_P(Utf8Test, DecodesATextOfOneCharacter) {
    EXPECT_EQ(Utf8Character(GetParam().text), GetParam().character);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Test,
    testing::Values(Utf8Case{"", 0, std::nullopt}, Utf8Case{",", 1, U','},
                    Utf8Case{"\u00A3", 1, U'\u00A3'}, Utf8Case{"\u066B", 1, U'\u066B'},
                    Utf8Case{"\u202F", 1, U'\u202F'}, Utf8Case{"\U0001F4B6", 1, U'\U0001F4B6'},
                    // The last two-byte and the first three-byte character.
                    Utf8Case{"\xDF\xBF", 1, U'\u07FF'}, Utf8Case{"\xE0\xA0\x80", 1, U'\u0800'},
                    Utf8Case{"-1\u202F234,57", 9, std::nullopt},
                    Utf8Case{"\u066B\u066B", 2, std::nullopt},
                    // Cut short, stray continuation, overlong, surrogate, beyond U+10FFFF.
                    Utf8Case{"\xE2\x80", std::nullopt, std::nullopt},
                    Utf8Case{"\x80", std::nullopt, std::nullopt},
                    Utf8Case{"\xC0\xAE", std::nullopt, std::nullopt},
                    Utf8Case{"\xE0\x9F\xBF", std::nullopt, std::nullopt},
                    Utf8Case{"\xED\xA0\x80", std::nullopt, std::nullopt},
                    Utf8Case{"\xF4\x90\x80\x80", std::nullopt, std::nullopt},
                    Utf8Case{"\xFF", std::nullopt, std::nullopt},
                    // A well-formed character followed by more bytes.
                    Utf8Case{"\u066B\x80", std::nullopt, std::nullopt}));

struct Utf16Case {
    std::u16string utf16;
    std::string utf8;
};

class Utf16Test : public testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16Test, BecomesUtf8) {
    EXPECT_EQ(Utf8FromUtf16(GetParam().utf16), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16Test,
    testing::Values(Utf16Case{u"", ""}, Utf16Case{u"12,5", "12,5"},
                    Utf16Case{u"\u00A3\u066B\u202F", "\u00A3\u066B\u202F"},
                    Utf16Case{u"\U0001F4B6", "\U0001F4B6"}, Utf16Case{u"\uFFFF", "\uFFFF"},
                    // The last character in two bytes and the first in three.
                    Utf16Case{u"\u07FF", "\xDF\xBF"}, Utf16Case{u"\u0800", "\xE0\xA0\x80"},
                    // Unpaired surrogates: alone, at the end, reversed, two low ones in a row.
                    Utf16Case{std::u16string{0xD800}, "\uFFFD"},
                    Utf16Case{std::u16string{u'1', 0xDBFF}, "1\uFFFD"},
                    Utf16Case{std::u16string{0xDC00, 0xD800, u'2'}, "\uFFFD\uFFFD2"},
                    Utf16Case{std::u16string{0xDC00, 0xDFFF, u'3'}, "\uFFFD\uFFFD3"}));

} // namespace
