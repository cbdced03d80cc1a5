/*
 * Tests the conversion of a typed amount and the choice of a direction among those checked.
 * ConvertAmount gives either a result, with its text and both marks, or a message for the user,
 * and throws when the amount is no number or the result is too large. The tests fix the order of
 * its checks: empty text first, then the number, then the missing direction. SelectDirection is
 * tested apart, through a predicate.
 */
#include "ConvertAction.h"

#include "Exception.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using enum ConversionDirection;

// The decimal mark, then the group mark: 10780 is written "10 780,00".
const NumberSeparators kCommaSpace{",", " "};

struct ConvertCase {
    std::string amount;
    ConversionDirection direction;
    std::string resultText;
    std::string initialMark;
    std::string convertedMark;
};

class ConvertAmountResult : public testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertAmountResult, WritesTheResultAndBothMarks) {
    const ConvertCase &row = GetParam();
    const ConvertOutcome outcome = ConvertAmount(row.amount, row.direction, kCommaSpace);
    // Stops the test on a message, since std::get would throw on the wrong alternative.
    ASSERT_TRUE(std::holds_alternative<ConvertResult>(outcome));
    const auto &result = std::get<ConvertResult>(outcome);
    EXPECT_EQ(result.resultText, row.resultText);
    EXPECT_EQ(result.initialMark, row.initialMark);
    EXPECT_EQ(result.convertedMark, row.convertedMark);
}

// 100 / 6.55957 = 15.2449 is shown as 15,24, and typed back it gives 15.24 x 6.55957 = 99.968,
// shown as 99,97. An amount with 400 zeros after the mark is below the smallest double and counts
// as zero instead of being refused. "-0" loses its sign in the result, and very large results are
// written with an exponent.
INSTANTIATE_TEST_SUITE_P(
    Amounts, ConvertAmountResult,
    testing::Values(ConvertCase{"100", FrancsToEuros, "15,24", " FRF", " €"},
                    ConvertCase{"100", EurosToFrancs, "655,96", " €", " FRF"},
                    ConvertCase{"100", DollarsToEuros, "116,28", " $", " €"},
                    ConvertCase{"100", EurosToDollars, "86,00", " €", " $"},
                    ConvertCase{"100", EurosToLivres, "60,00", " €", " £"},
                    // Not back to 100: the pound directions use different rates.
                    ConvertCase{"60", LivresToEuros, "97,94", " £", " €"},
                    ConvertCase{"100", YenToEuros, "0,93", " Y", " €"},
                    ConvertCase{"100", EurosToYen, "10 780,00", " €", " Y"},
                    // Typed back already rounded, so not 100 either.
                    ConvertCase{"15,24", EurosToFrancs, "99,97", " €", " FRF"},
                    ConvertCase{"-100", EurosToFrancs, "-655,96", " €", " FRF"},
                    ConvertCase{"0", YenToEuros, "0,00", " Y", " €"},
                    ConvertCase{"-0", EurosToYen, "0,00", " €", " Y"},
                    ConvertCase{"0," + std::string(400, '0') + "1", EurosToYen, "0,00", " €", " Y"},
                    ConvertCase{"  1e5  ", EurosToFrancs, "655 957,00", " €", " FRF"},
                    ConvertCase{"1,7976931348623157E308", FrancsToEuros, "2,740566E307", " FRF",
                                " €"}));

TEST(ConvertAmountTest, AnEmptyAmountAsksForADigitAndTheFocus) {
    // With and without a direction the answer is the same, because the empty text is noticed
    // before the direction is looked at.
    for (const std::optional<ConversionDirection> direction :
         {std::optional(EurosToYen), std::optional<ConversionDirection>()}) {
        const ConvertOutcome outcome = ConvertAmount("", direction, kCommaSpace);
        ASSERT_TRUE(std::holds_alternative<ConvertMessage>(outcome));
        EXPECT_EQ(std::get<ConvertMessage>(outcome).text, "Vous devez saisir un chiffre");
        EXPECT_TRUE(std::get<ConvertMessage>(outcome).focusAmountField);
    }
}

TEST(ConvertAmountTest, BlanksAreNotEmptyButNoNumber) {
    // Only a text of length zero gets the message; blanks pass that check and then fail as a
    // number.
    EXPECT_THROW(ConvertAmount("   ", EurosToFrancs, kCommaSpace), EConvertError);
}

TEST(ConvertAmountTest, WithoutADirectionTheAmountIsStillReadFirst) {
    const ConvertOutcome outcome = ConvertAmount("100", std::nullopt, kCommaSpace);
    ASSERT_TRUE(std::holds_alternative<ConvertMessage>(outcome));
    EXPECT_EQ(std::get<ConvertMessage>(outcome).text,
              "Vous devez choisir une devise de conversion");
    EXPECT_FALSE(std::get<ConvertMessage>(outcome).focusAmountField);

    // An unreadable or too large amount throws even with no direction chosen, so only a readable
    // amount gets as far as the message about the currency.
    EXPECT_THROW(ConvertAmount("abc", std::nullopt, kCommaSpace), EConvertError);
    EXPECT_THROW(ConvertAmount("1E400", std::nullopt, kCommaSpace), EOverflow);
}

struct ThresholdCase {
    ConversionDirection direction;
    std::string lastConverted; // the amount just below the overflow threshold
    std::string firstOverflowing;
};

class ConvertAmountOverflow : public testing::TestWithParam<ThresholdCase> {};

TEST_P(ConvertAmountOverflow, OnlyAboveTheDirectionsThreshold) {
    const ThresholdCase &row = GetParam();
    EXPECT_NO_THROW(ConvertAmount(row.lastConverted, row.direction, kCommaSpace));
    // The limit is on the magnitude, so the sign must make no difference.
    EXPECT_NO_THROW(ConvertAmount("-" + row.lastConverted, row.direction, kCommaSpace));
    EXPECT_THROW(ConvertAmount(row.firstOverflowing, row.direction, kCommaSpace), EOverflow);
    EXPECT_THROW(ConvertAmount("-" + row.firstOverflowing, row.direction, kCommaSpace), EOverflow);
}

// The threshold is the largest double, about 1.7977E308, divided by the direction's factor. For
// euros to yen, 1.7977E308 / 107.8 = 1.6676E306, which lies between the row's two amounts.
INSTANTIATE_TEST_SUITE_P(Directions, ConvertAmountOverflow,
                         testing::Values(ThresholdCase{EurosToYen, "1,66E306", "1,67E306"},
                                         ThresholdCase{EurosToFrancs, "2,74E307", "2,75E307"},
                                         ThresholdCase{LivresToEuros, "1,10E308", "1,11E308"},
                                         ThresholdCase{DollarsToEuros, "1,54E308", "1,55E308"}));

TEST(ConvertAmountTest, DirectionsThatMakeTheAmountSmallerNeverOverflow) {
    for (const ConversionDirection direction :
         {FrancsToEuros, EurosToDollars, EurosToLivres, YenToEuros}) {
        // The largest double is the hardest case: a factor below 1 brings even that back into
        // range.
        EXPECT_NO_THROW(ConvertAmount("1,7976931348623157E308", direction, kCommaSpace));
        EXPECT_NO_THROW(ConvertAmount("-1,7976931348623157E308", direction, kCommaSpace));
    }
}

struct SelectCase {
    std::set<ConversionDirection> checked;
    std::optional<ConversionDirection> selected;
};

class SelectDirectionTest : public testing::TestWithParam<SelectCase> {};

TEST_P(SelectDirectionTest, TakesTheFirstCheckedInTheActionsOrder) {
    const auto &checked = GetParam().checked;
    // The set only answers whether a direction is checked, so the priority comes from
    // SelectDirection and not from the order of the set.
    EXPECT_EQ(SelectDirection([&](ConversionDirection d) { return checked.contains(d); }),
              GetParam().selected);
}

// The rows with two checked directions settle the priority: FrancsToEuros goes before
// EurosToLivres, and EurosToLivres before EurosToYen.
INSTANTIATE_TEST_SUITE_P(Checks, SelectDirectionTest,
                         testing::Values(SelectCase{{}, std::nullopt},
                                         SelectCase{{EurosToFrancs}, EurosToFrancs},
                                         SelectCase{{YenToEuros}, YenToEuros},
                                         SelectCase{{EurosToYen}, EurosToYen},
                                         SelectCase{{EurosToLivres, FrancsToEuros}, FrancsToEuros},
                                         SelectCase{{EurosToLivres, EurosToYen}, EurosToLivres},
                                         // The yen pair is looked at bottom first.
                                         SelectCase{{YenToEuros, EurosToYen}, EurosToYen}));

} // namespace
