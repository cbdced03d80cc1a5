/*
 * Checks the reading, writing and converting of amounts against the rows of three stored tables.
 * Each row becomes one parameterised test, which rebuilds the separators from the row, makes the
 * call and compares the answer; where a table has an outcome column, it selects whether a value, a
 * message or an exception is expected. Doubles are stored as hexadecimal bit patterns, so
 * comparisons are exact unless a tag in the row's comment column loosens them.
 */
#include "AmountText.h"
#include "ConvertAction.h"
#include "Exception.h"
#include "ReferenceTable.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

// Comparing bits tells 0.0 from -0.0, which == calls equal, and lets a NaN match an identical NaN.
std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

NumberSeparators SeparatorsOf(const ReferenceRow &row) {
    NumberSeparators separators;
    separators.DecimalMark = row["decimal_mark"];
    // The row's own operator[] throws for an absent column, so find is used for this optional one.
    // Without the column GroupMark keeps its default; the text NONE sets it to no mark at all.
    const auto group = row.fields.find("group_mark");
    if (group != row.fields.end()) {
        separators.GroupMark =
            group->second == "NONE" ? std::nullopt : std::optional<std::string>(group->second);
    }
    return separators;
}

// The row's expected text, or one of the alternatives its comment allows.
void ExpectTextOrAlternative(const std::string &actual, const std::string &expected,
                             const std::string &comment) {
    // Without the tag this list is empty and the expected text is the only one accepted. With
    // "d18-sensitive(alt=1,5|1,6)" and an expected "1,4", three texts pass.
    std::vector<std::string> accepted = TagAlternatives(comment, "d18-sensitive");
    accepted.push_back(expected);
    EXPECT_NE(std::ranges::find(accepted, actual), accepted.end())
        << "got [" << actual << "], expected [" << expected << "]";
}

// A correctly rounded reading is expected; past 19 significant digits one unit in the last
// place either way is accepted too.
void ExpectReading(double actual, double expected, const std::string &comment) {
    // For an expected 1.0 the two neighbours accepted here are 1 - 2^-53 and 1 + 2^-52. An
    // untagged row falls through to the exact comparison.
    if (HasTag(comment, "sig>19") && Bits(actual) != Bits(expected)) {
        EXPECT_TRUE(actual == std::nextafter(expected, -INFINITY) ||
                    actual == std::nextafter(expected, INFINITY))
            << std::hexfloat << actual << " is not within one unit of " << expected;
        return;
    }
    EXPECT_EQ(Bits(actual), Bits(expected)) << std::hexfloat << actual << " vs " << expected;
}

// Error is named by the caller and the call's type is deduced. An exception of another type is not
// caught here: it leaves the test body and gtest reports it as a failure.
template <typename Error>
void ExpectError(const auto &call, const std::string &message) {
    try {
        call();
        ADD_FAILURE() << "no error; expected '" << message << "'";
    } catch (const Error &error) {
        EXPECT_EQ(error.Message(), message);
    }
}

// gtest wants unique names made of letters and digits; line numbers are unique within one table.
std::string RowName(const testing::TestParamInfo<ReferenceRow> &info) {
    return "line" + std::to_string(info.param.line);
}

class ReferenceParse : public testing::TestWithParam<ReferenceRow> {};
class ReferenceFormat : public testing::TestWithParam<ReferenceRow> {};
class ReferenceConvert : public testing::TestWithParam<ReferenceRow> {};

TEST_P(ReferenceParse, ReadsLikeTheReference) {
    const ReferenceRow &row = GetParam();
    const NumberSeparators separators = SeparatorsOf(row);
    // Wrapped in a lambda so that the call can run inside the try block of ExpectError.
    const auto parse = [&] { return ParseAmount(row["text"], separators); };
    if (row["outcome"] == "ok") {
        ExpectReading(parse(), DoubleFromBits(row["bits"]), row["comment"]);
    } else if (row["outcome"] == "convert_error") {
        ExpectError<EConvertError>(parse, row["message"]);
    } else {
        // An outcome that is none of the three stops the test here instead of being taken for an
        // overflow.
        ASSERT_EQ(row["outcome"], "overflow");
        ExpectError<EOverflow>(parse, row["message"]);
    }
}

TEST_P(ReferenceFormat, WritesLikeTheReference) {
    const ReferenceRow &row = GetParam();
    ExpectTextOrAlternative(FormatAmount(DoubleFromBits(row["bits"]), SeparatorsOf(row)),
                            row["expected"], row["comment"]);
}

TEST_P(ReferenceConvert, ConvertsLikeTheReference) {
    const ReferenceRow &row = GetParam();
    const NumberSeparators separators = SeparatorsOf(row);
    const std::optional<ConversionDirection> direction = DirectionFromName(row["direction"]);
    // Leaves the test on an unknown direction name, before *direction is read below.
    ASSERT_TRUE(direction);
    const auto convert = [&] { return ConvertAmount(row["amount_text"], direction, separators); };
    const std::string &outcome = row["outcome"];
    if (outcome == "ok") {
        const ConvertOutcome converted = convert();
        ASSERT_TRUE(std::holds_alternative<ConvertResult>(converted));
        const auto &result = std::get<ConvertResult>(converted);
        ExpectTextOrAlternative(result.resultText, row["result_text"], row["comment"]);
        EXPECT_EQ(result.initialMark, row["initial_mark"]);
        EXPECT_EQ(result.convertedMark, row["converted_mark"]);
        // The display text is rounded, so the doubles are checked too. The conversion starts from
        // the stored bits, not from the reading, so that a reading one unit off does not spread
        // into the second comparison.
        ExpectReading(ParseAmount(row["amount_text"], separators),
                      DoubleFromBits(row["amount_bits"]), row["comment"]);
        EXPECT_EQ(Bits(ConvertValue(DoubleFromBits(row["amount_bits"]), *direction)),
                  Bits(DoubleFromBits(row["converted_bits"])));
    } else if (outcome == "message") {
        const ConvertOutcome converted = convert();
        ASSERT_TRUE(std::holds_alternative<ConvertMessage>(converted));
        EXPECT_EQ(std::get<ConvertMessage>(converted).text, row["message"]);
    } else if (outcome == "convert_error") {
        ExpectError<EConvertError>(convert, row["message"]);
    } else {
        ASSERT_EQ(outcome, "overflow");
        ExpectError<EOverflow>(convert, row["message"]);
    }
}

// The tables are loaded while gtest registers the tests, so an unreadable file throws before any
// test runs.
INSTANTIATE_TEST_SUITE_P(Table, ReferenceParse, testing::ValuesIn(LoadReferenceTable("parse.tsv")),
                         RowName);
INSTANTIATE_TEST_SUITE_P(Table, ReferenceFormat,
                         testing::ValuesIn(LoadReferenceTable("format.tsv")), RowName);
INSTANTIATE_TEST_SUITE_P(Table, ReferenceConvert,
                         testing::ValuesIn(LoadReferenceTable("convert.tsv")), RowName);

} // namespace
