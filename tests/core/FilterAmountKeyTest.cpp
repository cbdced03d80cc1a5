#include "AmountText.h"

#include <gtest/gtest.h>

namespace {

const NumberSeparators kFrench{",", "\u202F"};

struct KeyCase {
    char32_t typed;
    char32_t inserted; // 0: the keystroke is discarded
    bool refusedLetter;
};

class FilterAmountKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(FilterAmountKeyTest, RefusesAsciiLettersAndPassesTheRest) {
    const FilteredKey filtered = FilterAmountKey(GetParam().typed, KeyOrigin::MainKeys, kFrench);
    EXPECT_EQ(filtered.key, GetParam().inserted);
    EXPECT_EQ(filtered.refusedLetter, GetParam().refusedLetter);
}

INSTANTIATE_TEST_SUITE_P(Keys, FilterAmountKeyTest,
                         testing::Values(KeyCase{U'a', 0, true}, KeyCase{U'z', 0, true},
                                         KeyCase{U'A', 0, true}, KeyCase{U'Z', 0, true},
                                         // An exponent cannot be typed, only pasted.
                                         KeyCase{U'e', 0, true}, KeyCase{U'E', 0, true},
                                         KeyCase{U'0', U'0', false}, KeyCase{U'9', U'9', false},
                                         KeyCase{U'+', U'+', false}, KeyCase{U'-', U'-', false},
                                         KeyCase{U' ', U' ', false}, KeyCase{U'\b', U'\b', false},
                                         // Ctrl+V arrives as a control character and passes.
                                         KeyCase{U'\x16', U'\x16', false},
                                         // The neighbours of the letter ranges.
                                         KeyCase{U'@', U'@', false}, KeyCase{U'[', U'[', false},
                                         KeyCase{U'`', U'`', false}, KeyCase{U'{', U'{', false},
                                         // Beyond ASCII nothing is refused or replaced, accented
                                         // letters and the decimal marks of other locales included.
                                         KeyCase{U'é', U'é', false}, KeyCase{U'€', U'€', false},
                                         KeyCase{U'\u202F', U'\u202F', false},
                                         KeyCase{U'\u066B', U'\u066B', false}));

// What the point, the comma and the keypad's decimal key insert, locale by locale (the pairs Qt
// gives each locale). A point or comma that is the locale's group mark stays as typed.
struct DecimalKeyCase {
    std::string name;
    NumberSeparators separators;
    char32_t point;  // inserted for a typed "."
    char32_t comma;  // for a typed ","
    char32_t keypad; // for the keypad's decimal key, whichever character it sends
};

class FilterDecimalKeyTest : public testing::TestWithParam<DecimalKeyCase> {};

TEST_P(FilterDecimalKeyTest, PointAndCommaGiveTheDecimalMarkUnlessItIsTheGroupMark) {
    const DecimalKeyCase &row = GetParam();
    const auto inserted = [&row](char32_t typed, KeyOrigin origin) {
        const FilteredKey filtered = FilterAmountKey(typed, origin, row.separators);
        EXPECT_FALSE(filtered.refusedLetter);
        return filtered.key;
    };
    EXPECT_EQ(inserted(U'.', KeyOrigin::MainKeys), row.point);
    EXPECT_EQ(inserted(U',', KeyOrigin::MainKeys), row.comma);
    EXPECT_EQ(inserted(U'.', KeyOrigin::Keypad), row.keypad);
    EXPECT_EQ(inserted(U',', KeyOrigin::Keypad), row.keypad);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, FilterDecimalKeyTest,
    testing::Values(DecimalKeyCase{"fr_FR", kFrench, U',', U',', U','},
                    DecimalKeyCase{"en_US", {".", ","}, U'.', U',', U'.'},
                    DecimalKeyCase{"de_DE", {",", "."}, U'.', U',', U','},
                    DecimalKeyCase{"de_CH", {".", "\u2019"}, U'.', U'.', U'.'},
                    // A mark of several bytes is still one character.
                    DecimalKeyCase{"ar_EG", {"\u066B", "\u066C"}, U'\u066B', U'\u066B', U'\u066B'},
                    DecimalKeyCase{"NoGrouping", {".", std::nullopt}, U'.', U'.', U'.'}),
    [](const testing::TestParamInfo<DecimalKeyCase> &row) { return row.param.name; });

} // namespace
