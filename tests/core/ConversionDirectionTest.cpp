/*
 * Checks the entries that describe each conversion direction and the two ways to reach them, by
 * value and by exact name. Each row asks for one entry both ways and compares the marks of the
 * initial and the converted currency. Separate tests pin the bytes of the marks and the names that
 * must find nothing.
 */
#include "ConversionDirection.h"

#include <gtest/gtest.h>

namespace {

using enum ConversionDirection;

struct DirectionCase {
    ConversionDirection direction;
    std::string name;
    std::string initialMark;
    std::string convertedMark;
};

class DirectionTable : public testing::TestWithParam<DirectionCase> {};

TEST_P(DirectionTable, NameAndMarks) {
    const DirectionInfo &info = DirectionOf(GetParam().direction);
    // The entry must carry the direction it was asked for; two entries in each other's place would
    // fail here.
    EXPECT_EQ(info.direction, GetParam().direction);
    EXPECT_EQ(info.name, GetParam().name);
    EXPECT_EQ(CurrencyMarkText(info.initialMark), GetParam().initialMark);
    EXPECT_EQ(CurrencyMarkText(info.convertedMark), GetParam().convertedMark);
    EXPECT_EQ(DirectionFromName(GetParam().name), GetParam().direction);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, DirectionTable,
    testing::Values(DirectionCase{FrancsToEuros, "FrancsToEuros", " FRF", " €"},
                    DirectionCase{EurosToFrancs, "EurosToFrancs", " €", " FRF"},
                    DirectionCase{DollarsToEuros, "DollarsToEuros", " $", " €"},
                    DirectionCase{EurosToDollars, "EurosToDollars", " €", " $"},
                    DirectionCase{LivresToEuros, "LivresToEuros", " £", " €"},
                    DirectionCase{EurosToLivres, "EurosToLivres", " €", " £"},
                    DirectionCase{YenToEuros, "YenToEuros", " Y", " €"},
                    DirectionCase{EurosToYen, "EurosToYen", " €", " Y"}));

TEST(ConversionDirectionTest, MarksAreABlankThenTheSign) {
    // Written as UTF-8 bytes, so the check does not depend on how the compiler reads this source
    // file.
    EXPECT_EQ(CurrencyMarkText(CurrencyMark::Euro), "\x20\xE2\x82\xAC");
    EXPECT_EQ(CurrencyMarkText(CurrencyMark::Livre), "\x20\xC2\xA3");
    // The plain letter, not the yen sign.
    EXPECT_EQ(CurrencyMarkText(CurrencyMark::Yen), "\x20\x59");
}

TEST(ConversionDirectionTest, UnknownNamesAreNoDirection) {
    // Another case, a trailing blank or a part of a name finds nothing: the match is exact.
    for (const char *name : {"", "eurostofrancs", "EurosToFrancs ", "Euros --> Francs", "Yen"}) {
        EXPECT_EQ(DirectionFromName(name), std::nullopt) << name;
    }
}

} // namespace
