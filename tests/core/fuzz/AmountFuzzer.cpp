// libFuzzer target over reading, writing and converting amounts. The first byte picks the
// separators, the second the direction, the next eight a double to write; the rest is a text
// to read and convert.

#include "AmountText.h"
#include "ConvertAction.h"
#include "ErrorBoxText.h"
#include "Exception.h"
#include "Utf8.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Locale pairs as they occur, multi-byte ones included.
const std::array<NumberSeparators, 6> kSeparators{{
    {",", "\u202F"},
    {",", " "},
    {".", ","},
    {",", "."},
    {"\u066B", "\u066C"},
    {".", "'"},
}};

// Compared with a count of characters, so the three bytes of U+202F use one of the 13 places.
constexpr std::size_t kMaxDisplayCharacters = 13;

// libFuzzer takes the abort as a finding and keeps the input that led to it; a plain return would
// count as a pass.
[[noreturn]] void Fail(const char *what, const std::string &text) {
    // NOLINTNEXTLINE(cert-err33-c): the run aborts next, with nowhere else to report to.
    std::fprintf(stderr, "%s: [%s]\n", what, text.c_str());
    std::abort();
}

void CheckFormat(double value, const NumberSeparators &separators) {
    // Eight arbitrary bytes can also form an infinity or a NaN, which are not formatted here.
    if (!std::isfinite(value)) {
        return;
    }
    const std::string text = FormatAmount(value, separators);
    const std::optional<std::size_t> length = Utf8Length(text);
    if (!length || *length > kMaxDisplayCharacters) {
        Fail("display text longer than 13 characters", text);
    }
    NumberSeparators ungrouped = separators;
    // The text is read back without a group mark, and only has to be readable: the number obtained
    // is not compared with value.
    ungrouped.GroupMark = std::nullopt;
    const std::string plain = FormatAmount(value, ungrouped);
    try {
        ParseAmount(plain, ungrouped);
    } catch (const Exception &) {
        Fail("display text does not read back", plain);
    }
}

void CheckParseAndConvert(const std::string &text, std::optional<ConversionDirection> direction,
                          const NumberSeparators &separators) {
    // These two exceptions are permitted answers to arbitrary text. Any other leaves the function
    // and ends the run as a crash.
    try {
        if (!std::isfinite(ParseAmount(text, separators))) {
            Fail("a reading that is not finite", text);
        }
    } catch (const EConvertError &error) {
        ErrorBoxText(error.Message());
    } catch (const EOverflow &) {
    }
    // A separate try block, so that a text that cannot be read is still passed to the conversion.
    try {
        ConvertAmount(text, direction, separators);
    } catch (const EConvertError &) {
    } catch (const EOverflow &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // The header is 2 + 8 = 10 bytes. An input of exactly 10 leaves an empty text, which is still
    // read and converted.
    constexpr std::size_t kHeader = 2 + sizeof(double);
    if (size < kHeader) {
        return 0;
    }
    const NumberSeparators &separators = kSeparators[data[0] % kSeparators.size()];
    // Remainders 0 to 7 are cast to a direction and 8 means none: byte 17 gives 8, so no
    // direction.
    const std::size_t directionIndex = data[1] % 9;
    const std::optional<ConversionDirection> direction =
        directionIndex == 8 ? std::nullopt
                            : std::optional(static_cast<ConversionDirection>(directionIndex));
    double value = 0;
    // Copied because data + 2 need not be aligned for a double.
    std::memcpy(&value, data + 2, sizeof value);
    CheckFormat(value, separators);
    const std::string text(reinterpret_cast<const char *>(data + kHeader), size - kHeader);
    CheckParseAndConvert(text, direction, separators);
    // unsigned char keeps high bytes positive: 0xE2 stays 226, where a signed char would pass -30.
    // A multi-byte character reaches the filter one byte at a time.
    for (const unsigned char byte : text) {
        FilterAmountKey(byte, KeyOrigin::MainKeys, separators);
        FilterAmountKey(byte, KeyOrigin::Keypad, separators);
    }
    return 0;
}
