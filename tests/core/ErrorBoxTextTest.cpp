/*
 * Checks that a message gets a final period only when the code of its last character is above that
 * of the period. An empty message stays empty, as it has no last character.
 */
#include "ErrorBoxText.h"

#include <gtest/gtest.h>

namespace {

struct MessageCase {
    std::string message;
    std::string shown;
};

class ErrorBoxTextTest : public testing::TestWithParam<MessageCase> {};

TEST_P(ErrorBoxTextTest, AddsAPeriodAfterACharacterAboveThePoint) {
    EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().shown);
}

// The period has code 46, so a blank (32), "!" (33) and ")" (41) add nothing, while "5" (53) and
// "?" (63) do, even where that gives "Why?.".
INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxTextTest,
    testing::Values(MessageCase{"Floating point overflow", "Floating point overflow."},
                    MessageCase{"'1,2,3' is not a valid floating point value",
                                "'1,2,3' is not a valid floating point value."},
                    MessageCase{"", ""}, MessageCase{"Done.", "Done."},
                    MessageCase{"ends with a space ", "ends with a space "},
                    MessageCase{"Stop!", "Stop!"}, MessageCase{"(aside)", "(aside)"},
                    // '-' (45) is below '.', '/' (47) just above it.
                    MessageCase{"a-", "a-"}, MessageCase{"a/", "a/."},
                    MessageCase{"Code 5", "Code 5."}, MessageCase{"Why?", "Why?."},
                    // A character beyond ASCII has a code above that of '.'.
                    MessageCase{"Mémoire épuisée", "Mémoire épuisée."},
                    MessageCase{"Prix 5 €", "Prix 5 €."}));

} // namespace
