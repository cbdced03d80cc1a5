#include "AmountText.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    char32_t typed;
    char32_t inserted; // 0: the keystroke is discarded
    bool refusedLetter;
};

class FilterAmountKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(FilterAmountKeyTest, RefusesAsciiLettersAndTurnsThePointIntoAComma) {
    const FilteredKey filtered = FilterAmountKey(GetParam().typed);
    EXPECT_EQ(filtered.key, GetParam().inserted);
    EXPECT_EQ(filtered.refusedLetter, GetParam().refusedLetter);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FilterAmountKeyTest,
    testing::Values(KeyCase{U'a', 0, true}, KeyCase{U'z', 0, true}, KeyCase{U'A', 0, true},
                    KeyCase{U'Z', 0, true},
                    // An exponent cannot be typed, only pasted.
                    KeyCase{U'e', 0, true}, KeyCase{U'E', 0, true},
                    // Always a comma, whatever the decimal mark.
                    KeyCase{U'.', U',', false}, KeyCase{U',', U',', false},
                    KeyCase{U'0', U'0', false}, KeyCase{U'9', U'9', false},
                    KeyCase{U'+', U'+', false}, KeyCase{U'-', U'-', false},
                    KeyCase{U' ', U' ', false}, KeyCase{U'\b', U'\b', false},
                    // Ctrl+V arrives as a control character and passes.
                    KeyCase{U'\x16', U'\x16', false},
                    // The neighbours of the letter ranges.
                    KeyCase{U'@', U'@', false}, KeyCase{U'[', U'[', false},
                    KeyCase{U'`', U'`', false}, KeyCase{U'{', U'{', false},
                    // Beyond ASCII nothing is refused, accented letters included.
                    KeyCase{U'é', U'é', false}, KeyCase{U'€', U'€', false},
                    KeyCase{U'\u202F', U'\u202F', false}));

} // namespace
