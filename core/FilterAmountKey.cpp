#include "AmountText.h"
#include "Utf8.h"

namespace {

bool IsAsciiLetter(char32_t key) {
    return (key >= U'A' && key <= U'Z') || (key >= U'a' && key <= U'z');
}

} // namespace

FilteredKey FilterAmountKey(char32_t key, const NumberSeparators &separators) {
    if (IsAsciiLetter(key)) {
        return {U'\0', true};
    }
    // Either key gives the mark the amount is read with, so that an amount with cents can be typed
    // in every locale, with the point of a numeric keypad too.
    if (key == U'.' || key == U',') {
        return {Utf8Character(separators.DecimalMark).value_or(key), false};
    }
    return {key, false};
}
