#include "Utf8.h"

#include <gtest/gtest.h>

namespace {

struct Utf8Case {
    std::string text;
    std::optional<std::size_t> length;
};

class Utf8LengthTest : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8LengthTest, CountsCharactersNotBytes) {
    EXPECT_EQ(Utf8Length(GetParam().text), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8LengthTest,
    testing::Values(Utf8Case{"", 0}, Utf8Case{",", 1}, Utf8Case{"\u00A3", 1}, Utf8Case{"\u202F", 1},
                    Utf8Case{"\U0001F4B6", 1}, Utf8Case{"-1\u202F234,57", 9},
                    // Cut short, stray continuation, overlong, surrogate, beyond U+10FFFF.
                    Utf8Case{"\xE2\x80", std::nullopt}, Utf8Case{"\x80", std::nullopt},
                    Utf8Case{"\xC0\xAE", std::nullopt}, Utf8Case{"\xED\xA0\x80", std::nullopt},
                    Utf8Case{"\xF4\x90\x80\x80", std::nullopt}, Utf8Case{"\xFF", std::nullopt}));

} // namespace
