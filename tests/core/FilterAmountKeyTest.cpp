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
    const FilteredKey filtered = FilterAmountKey(GetParam().typed, kFrench);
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

struct DecimalKeyCase {
    std::string name;
    NumberSeparators separators;
    char32_t typed;
    char32_t inserted;
};

class FilterDecimalKeyTest : public testing::TestWithParam<DecimalKeyCase> {};

TEST_P(FilterDecimalKeyTest, PointAndCommaGiveTheDecimalMark) {
    const FilteredKey filtered = FilterAmountKey(GetParam().typed, GetParam().separators);
    EXPECT_EQ(filtered.key, GetParam().inserted);
    EXPECT_FALSE(filtered.refusedLetter);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, FilterDecimalKeyTest,
    testing::Values(DecimalKeyCase{"FrenchPoint", kFrench, U'.', U','},
                    DecimalKeyCase{"FrenchComma", kFrench, U',', U','},
                    DecimalKeyCase{"EnglishPoint", {".", ","}, U'.', U'.'},
                    DecimalKeyCase{"EnglishComma", {".", ","}, U',', U'.'},
                    DecimalKeyCase{"SwissComma", {".", "\u2019"}, U',', U'.'},
                    // A mark of several bytes is still one character.
                    DecimalKeyCase{"ArabicPoint", {"\u066B", "\u066C"}, U'.', U'\u066B'},
                    DecimalKeyCase{"ArabicComma", {"\u066B", "\u066C"}, U',', U'\u066B'},
                    DecimalKeyCase{"NoGrouping", {".", std::nullopt}, U',', U'.'}),
    [](const testing::TestParamInfo<DecimalKeyCase> &row) { return row.param.name; });

} // namespace
