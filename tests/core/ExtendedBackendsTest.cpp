// Both backends of the extended arithmetic side by side: on the inputs where the answer is
// fragile they must give the same bits, the same overflow and the same refusal.

#include "ConversionDirection.h"
#include "Exception.h"
#include "ExtendedMpfr.h"
#include "ExtendedX87.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <mpfr.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using enum ConversionDirection;

// What a backend gives for one input.
struct Outcome {
    enum class Kind { Value, Overflow, BeyondExtended };
    Kind kind;
    std::uint64_t bits; // of the double, for a value

    bool operator==(const Outcome &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Outcome &outcome) {
    switch (outcome.kind) {
    case Outcome::Kind::Value:
        return out << std::hexfloat << std::bit_cast<double>(outcome.bits) << std::defaultfloat;
    case Outcome::Kind::Overflow:
        return out << "EOverflow";
    case Outcome::Kind::BeyondExtended:
        return out << "beyond the extended range";
    }
    return out;
}

Outcome ValueOutcome(double value) {
    return {Outcome::Kind::Value, std::bit_cast<std::uint64_t>(value)};
}

template <typename Backend>
Outcome Read(const DecimalNumber &number) {
    try {
        const std::optional<double> value = Backend::Read(number);
        return value ? ValueOutcome(*value) : Outcome{Outcome::Kind::BeyondExtended, 0};
    } catch (const EOverflow &) {
        return {Outcome::Kind::Overflow, 0};
    }
}

template <typename Backend>
Outcome Scale(double amount, ConversionDirection direction) {
    const DirectionInfo &info = DirectionOf(direction);
    try {
        return ValueOutcome(Backend::Scale(amount, info.rate, info.divides));
    } catch (const EOverflow &) {
        return {Outcome::Kind::Overflow, 0};
    }
}

// A decimal number that owns its digits: digits x 10^exponent.
struct Decimal {
    std::string digits;
    long long exponent = 0;

    DecimalNumber Number() const { return {digits, "", exponent}; }
    std::string Text() const { return digits + "e" + std::to_string(exponent); }
};

// A whole number of any size, in base 10^9, least significant limb first.
class BigWhole {
public:
    explicit BigWhole(std::uint64_t value) {
        do {
            m_limbs.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : m_limbs) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            m_limbs.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    void AddOne() {
        for (std::uint32_t &limb : m_limbs) {
            if (++limb < kBase) {
                return;
            }
            limb = 0;
        }
        m_limbs.push_back(1);
    }

    // Multiplies by base^count, a factor at a time.
    void MultiplyByPower(std::uint32_t base, int count) {
        for (; count > 0; --count) {
            MultiplyBy(base);
        }
    }

    std::string Digits() const {
        std::string digits = std::to_string(m_limbs.back());
        for (auto limb = m_limbs.rbegin() + 1; limb != m_limbs.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            digits += std::string(9 - part.size(), '0') + part;
        }
        return digits;
    }

private:
    static constexpr std::uint64_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> m_limbs;
};

// significand x 2^binaryExponent exactly, as a decimal; with `halfMore`, half a unit in the
// significand's last place more.
Decimal ExactBinary(std::uint64_t significand, int binaryExponent, bool halfMore = false) {
    BigWhole whole(significand);
    if (halfMore) {
        whole.MultiplyBy(2);
        whole.AddOne();
        --binaryExponent;
    }
    if (binaryExponent >= 0) {
        whole.MultiplyByPower(2, binaryExponent);
        return {whole.Digits(), 0};
    }
    // m x 2^-k = m x 5^k x 10^-k.
    whole.MultiplyByPower(5, -binaryExponent);
    return {whole.Digits(), binaryExponent};
}

// The decimal a hair above and a hair below: far closer than half a unit of the 64-bit
// significand, so that only the rounding of the last bits decides.
constexpr int kHairDigits = 30;

Decimal HairAbove(const Decimal &decimal) {
    return {decimal.digits + std::string(kHairDigits - 1, '0') + "1",
            decimal.exponent - kHairDigits};
}

Decimal HairBelow(const Decimal &decimal) {
    std::string digits = decimal.digits + std::string(kHairDigits, '0');
    std::size_t i = digits.size();
    while (digits[--i] == '0') {
        digits[i] = '9';
    }
    --digits[i];
    return {digits, decimal.exponent - kHairDigits};
}

// A value, and a hair above and below it.
void AddWithNeighbours(std::vector<Decimal> &inputs, const Decimal &decimal) {
    inputs.push_back(decimal);
    inputs.push_back(HairAbove(decimal));
    inputs.push_back(HairBelow(decimal));
}

// Counts the inputs on which the backends differ, naming the first few.
template <typename Input, typename Describe, typename Compare>
void ExpectSameOutcomes(const std::vector<Input> &inputs, Compare compare, Describe describe) {
    std::size_t differences = 0;
    for (const Input &input : inputs) {
        const auto [x87, mpfr] = compare(input);
        if (x87 != mpfr && ++differences <= 10) {
            ADD_FAILURE() << describe(input) << ": x87 " << x87 << ", MPFR " << mpfr;
        }
    }
    EXPECT_EQ(differences, 0u) << "of " << inputs.size();
}

void ExpectSameReadings(const std::vector<Decimal> &inputs) {
    ExpectSameOutcomes(
        inputs,
        [](const Decimal &input) {
            return std::pair(Read<ExtendedX87>(input.Number()), Read<ExtendedMpfr>(input.Number()));
        },
        [](const Decimal &input) { return input.Text(); });
}

// How many of the readings differ from one correct rounding straight to a double (the C
// library's strtod): the cases where the second rounding shows.
std::size_t SecondRoundingsShown(const std::vector<Decimal> &inputs) {
    std::size_t shown = 0;
    for (const Decimal &input : inputs) {
        const Outcome read = Read<ExtendedX87>(input.Number());
        const double direct = std::strtod(input.Text().c_str(), nullptr);
        shown += read.kind == Outcome::Kind::Value && std::isfinite(direct) &&
                         read != ValueOutcome(direct)
                     ? 1
                     : 0;
    }
    return shown;
}

std::mt19937_64 &Random() {
    thread_local std::mt19937_64 generator;
    return generator;
}

// Each test draws the same cases whichever tests run before it.
class ExtendedBackendsTest : public testing::Test {
protected:
    void SetUp() override { Random().seed(19); }
};

std::uint64_t RandomBetween(std::uint64_t least, std::uint64_t greatest) {
    return std::uniform_int_distribution<std::uint64_t>(least, greatest)(Random());
}

int RandomExponent(int least, int greatest) {
    return std::uniform_int_distribution<int>(least, greatest)(Random());
}

std::string RandomDigits(std::size_t count) {
    std::string digits(count, '0');
    for (char &digit : digits) {
        digit = static_cast<char>('0' + RandomBetween(0, 9));
    }
    return digits;
}

constexpr std::uint64_t kTop54 = std::uint64_t{1} << 53;

// Halfway between two neighbouring doubles (an odd 54-bit significand), at exponents over the
// whole double range, subnormals included: the x87 may round a hair away to the half, then
// the half to even.
TEST_F(ExtendedBackendsTest, HalfwayBetweenDoubles) {
    std::vector<Decimal> inputs;
    for (int i = 0; i < 400; ++i) {
        const std::uint64_t significand = RandomBetween(kTop54 / 2, kTop54 - 1) * 2 + 1;
        AddWithNeighbours(inputs, ExactBinary(significand, RandomExponent(-1130, 970)));
    }
    ExpectSameReadings(inputs);
    EXPECT_GT(SecondRoundingsShown(inputs), 100u);
}

// Halfway between two neighbouring 64-bit numbers: ties of the first rounding.
TEST_F(ExtendedBackendsTest, HalfwayBetweenExtendedNumbers) {
    std::vector<Decimal> inputs;
    for (int i = 0; i < 400; ++i) {
        const std::uint64_t significand = RandomBetween(std::uint64_t{1} << 63, ~std::uint64_t{0});
        AddWithNeighbours(inputs, ExactBinary(significand, RandomExponent(-1140, 960), true));
    }
    ExpectSameReadings(inputs);
}

// The smallest doubles, their halves and the normal boundary.
TEST_F(ExtendedBackendsTest, Subnormals) {
    std::vector<Decimal> inputs;
    for (const std::uint64_t significand : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3},
                                            kTop54 / 2 - 1, kTop54 / 2, kTop54 / 2 + 1}) {
        AddWithNeighbours(inputs, ExactBinary(significand, -1074));
        AddWithNeighbours(inputs, ExactBinary(significand * 2 + 1, -1075));
    }
    for (int i = 0; i < 200; ++i) {
        AddWithNeighbours(inputs, ExactBinary(RandomBetween(1, kTop54 / 2) * 2 + 1, -1075));
    }
    ExpectSameReadings(inputs);
}

// Around the largest double, where rounding starts to give an infinity, and around the largest
// extended number, beyond which a text is no number.
TEST_F(ExtendedBackendsTest, OverflowBoundaries) {
    std::vector<Decimal> inputs;
    constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
    // The largest double, the half beyond it, the 64-bit numbers around that half.
    AddWithNeighbours(inputs, ExactBinary(kTop54 - 1, 971));
    AddWithNeighbours(inputs, ExactBinary(2 * kTop54 - 1, 970));
    for (std::uint64_t offset = 0; offset < 4; ++offset) {
        AddWithNeighbours(inputs, ExactBinary(((2 * kTop54 - 1) << 10) + offset, 960));
        AddWithNeighbours(inputs, ExactBinary(((2 * kTop54 - 1) << 10) - offset, 960));
    }
    // The largest extended number and the half beyond it.
    AddWithNeighbours(inputs, ExactBinary(kAllOnes, 16320));
    AddWithNeighbours(inputs, ExactBinary(kAllOnes, 16320, 1));
    AddWithNeighbours(inputs, ExactBinary(kAllOnes - 1, 16320));
    // The smallest extended subnormal and its half.
    AddWithNeighbours(inputs, ExactBinary(1, -16445));
    AddWithNeighbours(inputs, ExactBinary(1, -16446));
    ExpectSameReadings(inputs);
}

// Up to 19 significant digits and powers of ten up to 27 take the exact route; one more of
// either takes the long one.
TEST_F(ExtendedBackendsTest, EitherSideOfTheExactRoute) {
    std::vector<Decimal> inputs;
    for (int i = 0; i < 20000; ++i) {
        for (const std::size_t count : {18u, 19u, 20u}) {
            std::string digits = std::to_string(RandomBetween(1, 9));
            digits += RandomDigits(count - 1);
            inputs.push_back({digits, RandomExponent(-28, 28)});
        }
    }
    ExpectSameReadings(inputs);
    EXPECT_GE(SecondRoundingsShown(inputs), 5u);
}

// Long digit strings, with leading and trailing zeros, over the whole range.
TEST_F(ExtendedBackendsTest, LongDigitStrings) {
    std::vector<Decimal> inputs;
    for (int i = 0; i < 3000; ++i) {
        // One draw per statement, so that every compiler draws the same cases.
        std::string digits(RandomBetween(0, 30), '0');
        digits += RandomDigits(RandomBetween(20, 800));
        digits.append(RandomBetween(0, 30), '0');
        inputs.push_back({digits, RandomExponent(-1200, 400)});
    }
    ExpectSameReadings(inputs);
}

// Random texts as a user might paste them: few or many digits, any exponent the syntax allows.
TEST_F(ExtendedBackendsTest, RandomTexts) {
    std::vector<Decimal> inputs;
    for (int i = 0; i < 100000; ++i) {
        // One in ten far beyond either range.
        const int exponent = i % 10 == 0 ? RandomExponent(-5000, 5000) : RandomExponent(-400, 330);
        std::string digits = std::to_string(RandomBetween(1, 9));
        digits += RandomDigits(RandomBetween(0, 40));
        inputs.push_back({digits, exponent});
    }
    ExpectSameReadings(inputs);
}

constexpr std::array kEveryDirection{FrancsToEuros, EurosToFrancs, DollarsToEuros, EurosToDollars,
                                     LivresToEuros, EurosToLivres, YenToEuros,     EurosToYen};

struct Scaling {
    double amount;
    ConversionDirection direction;
};

void ExpectSameScalings(const std::vector<Scaling> &inputs) {
    ExpectSameOutcomes(
        inputs,
        [](const Scaling &input) {
            return std::pair(Scale<ExtendedX87>(input.amount, input.direction),
                             Scale<ExtendedMpfr>(input.amount, input.direction));
        },
        [](const Scaling &input) {
            std::ostringstream text;
            text << std::hexfloat << input.amount << " " << DirectionOf(input.direction).name;
            return text.str();
        });
}

// The rate's extended value times or into the amount, rounded once to a double: what the
// result would be without the second rounding.
double DirectScaling(const Scaling &input) {
    const DirectionInfo &info = DirectionOf(input.direction);
    mpfr_t rate;
    mpfr_t result;
    mpfr_init2(rate, 64);
    mpfr_init2(result, 53);
    const std::string rateText =
        std::string(info.rate.integerDigits) + "." + std::string(info.rate.fractionDigits);
    mpfr_set_str(rate, rateText.c_str(), 10, MPFR_RNDN);
    mpfr_t amount;
    mpfr_init2(amount, 53);
    mpfr_set_d(amount, input.amount, MPFR_RNDN);
    if (info.divides) {
        mpfr_div(result, amount, rate, MPFR_RNDN);
    } else {
        mpfr_mul(result, amount, rate, MPFR_RNDN);
    }
    mpfr_clear(amount);
    const double direct = mpfr_get_d(result, MPFR_RNDN);
    mpfr_clear(rate);
    mpfr_clear(result);
    return direct;
}

// Every direction, on amounts of every magnitude: random bit patterns, subnormals included,
// and the amounts around each direction's overflow threshold.
TEST_F(ExtendedBackendsTest, EveryDirection) {
    std::vector<Scaling> inputs;
    for (int i = 0; i < 100000; ++i) {
        double amount = std::bit_cast<double>(Random()());
        if (!std::isfinite(amount)) {
            continue;
        }
        for (const ConversionDirection direction : kEveryDirection) {
            inputs.push_back({amount, direction});
        }
    }
    for (int i = 0; i < 2000; ++i) {
        const double subnormal = std::bit_cast<double>(RandomBetween(1, kTop54 / 2 - 1));
        for (const ConversionDirection direction : kEveryDirection) {
            inputs.push_back({subnormal, direction});
        }
    }
    for (const ConversionDirection direction : kEveryDirection) {
        const DirectionInfo &info = DirectionOf(direction);
        const std::string rateText =
            std::string(info.rate.integerDigits) + "." + std::string(info.rate.fractionDigits);
        const double rate = std::strtod(rateText.c_str(), nullptr);
        const double threshold = info.divides ? std::numeric_limits<double>::max() * rate
                                              : std::numeric_limits<double>::max() / rate;
        double amount = threshold;
        for (int step = 0; step < 3000 && std::isfinite(amount); ++step) {
            amount = std::nextafter(amount, 0.0);
        }
        for (int step = 0; step < 6000 && std::isfinite(amount); ++step) {
            inputs.push_back({amount, direction});
            amount = std::nextafter(amount, std::numeric_limits<double>::infinity());
        }
    }
    ExpectSameScalings(inputs);
    // Among the normal results, the second rounding shows about once in two thousand.
    std::size_t shown = 0;
    for (const Scaling &input : inputs) {
        const Outcome scaled = Scale<ExtendedX87>(input.amount, input.direction);
        if (scaled.kind == Outcome::Kind::Value &&
            std::fabs(std::bit_cast<double>(scaled.bits)) >= std::numeric_limits<double>::min()) {
            shown += scaled != ValueOutcome(DirectScaling(input)) ? 1 : 0;
        }
    }
    EXPECT_GT(shown, 100u);
}

} // namespace
