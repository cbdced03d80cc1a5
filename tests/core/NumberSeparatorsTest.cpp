/*
 * Checks how LoadNumberSeparators turns a locale's two items into the marks used for amounts. A
 * fake source hands over fixed items; an item of exactly one character is taken and others give
 * way to a fallback, apart from an empty thousands item, which turns grouping off. Further tests
 * pass the marks on to ParseAmount, FormatAmount and ConvertAmount, and compare the default marks
 * with the fallbacks.
 */
#include "NumberSeparators.h"

#include "AmountText.h"
#include "ConvertAction.h"

#include <gtest/gtest.h>

namespace {

class FakeLocaleSource : public LocaleSource {
public:
    FakeLocaleSource(std::optional<std::string> decimalItem,
                     std::optional<std::string> thousandsItem)
        : m_decimalItem(std::move(decimalItem))
        , m_thousandsItem(std::move(thousandsItem)) {}

    std::optional<std::string> DecimalItem() const override { return m_decimalItem; }
    std::optional<std::string> ThousandsItem() const override { return m_thousandsItem; }

private:
    std::optional<std::string> m_decimalItem;
    std::optional<std::string> m_thousandsItem;
};

struct LocaleCase {
    std::string name;
    std::optional<std::string> decimalItem; // std::nullopt: cannot be read
    std::optional<std::string> thousandsItem;
    std::string decimalMark;
    // Without a value there is no grouping, unlike thousandsItem, where a missing value means an
    // unreadable item and "," is expected here.
    std::optional<std::string> groupMark;
};

class LoadNumberSeparatorsTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(LoadNumberSeparatorsTest, TakesOneCharacterItemsAndFallsBackOtherwise) {
    const LocaleCase &locale = GetParam();
    // The source is a temporary that ends with this statement, so the marks returned must not
    // refer to it.
    const NumberSeparators read =
        LoadNumberSeparators(FakeLocaleSource(locale.decimalItem, locale.thousandsItem));
    EXPECT_EQ(read.DecimalMark, locale.decimalMark);
    EXPECT_EQ(read.GroupMark, locale.groupMark);
}

const std::string kNarrowNoBreakSpace = "\u202F"; // three bytes, one character

INSTANTIATE_TEST_SUITE_P(
    Items, LoadNumberSeparatorsTest,
    testing::Values(LocaleCase{"English", ".", ",", ".", ","},
                    LocaleCase{"French", ",", kNarrowNoBreakSpace, ",", kNarrowNoBreakSpace},
                    LocaleCase{"Arabic", "\u066B", "\u066C", "\u066B", "\u066C"},
                    LocaleCase{"Swiss", ".", "'", ".", "'"},
                    LocaleCase{"EmptyThousandsMeansNoGrouping", ",", "", ",", std::nullopt},
                    // The display must write a mark that a text can be read back with.
                    LocaleCase{"EmptyDecimalFallsBackToPoint", "", " ", ".", " "},
                    LocaleCase{"LongerItemsFallBack", ",,", "..", ".", ","},
                    LocaleCase{"TwoMultiByteCharactersAreLonger", "\u066B\u066B",
                               kNarrowNoBreakSpace + kNarrowNoBreakSpace, ".", ","},
                    LocaleCase{"UnreadableItemsFallBack", std::nullopt, std::nullopt, ".", ","},
                    LocaleCase{"MalformedUtf8IsUnreadable", "\xE2\x80", "\xFF", ".", ","}),
    [](const testing::TestParamInfo<LocaleCase> &row) { return row.param.name; });

TEST(LoadNumberSeparatorsTest, ReadingAndWritingFollowTheSeparatorsRead) {
    const NumberSeparators french =
        LoadNumberSeparators(FakeLocaleSource(",", kNarrowNoBreakSpace));
    const NumberSeparators english = LoadNumberSeparators(FakeLocaleSource(".", ","));
    EXPECT_EQ(ParseAmount("1234,5", french), 1234.5);
    EXPECT_EQ(FormatAmount(1234.5, french), "1" + kNarrowNoBreakSpace + "234,50");
    const ConvertOutcome converted =
        ConvertAmount("100", ConversionDirection::EurosToFrancs, french);
    // 100 euros at 6.55957 francs each make 655.957, shown with two decimals. std::get throws if
    // the outcome is not a ConvertResult, which fails the test.
    EXPECT_EQ(std::get<ConvertResult>(converted).resultText, "655,96");

    EXPECT_EQ(ParseAmount("1234.5", english), 1234.5);
    EXPECT_EQ(FormatAmount(1234.5, english), "1,234.50");
}

TEST(NumberSeparatorsTest, DefaultsAreTheFallbacks) {
    const NumberSeparators separators;
    EXPECT_EQ(separators.DecimalMark, ".");
    EXPECT_EQ(separators.GroupMark, ",");
}

} // namespace
