#include "AmountText.h"
#include "Utf8.h"

namespace {

bool IsAsciiLetter(char32_t key) {
    return (key >= U'A' && key <= U'Z') || (key >= U'a' && key <= U'z');
}

bool IsGroupMark(char32_t key, const NumberSeparators &separators) {
    return separators.GroupMark && Utf8Character(*separators.GroupMark) == key;
}

} // namespace

FilteredKey FilterAmountKey(char32_t key, KeyOrigin origin, const NumberSeparators &separators) {
    if (IsAsciiLetter(key)) {
        return {U'\0', true};
    }
    // Either key gives the mark the amount is read with, so that an amount with cents can be typed
    // in every locale; but a typed group mark is meant as one, and read as the decimal mark it
    // would divide the amount by a thousand.
    if ((key == U'.' || key == U',') &&
        (origin == KeyOrigin::Keypad || !IsGroupMark(key, separators))) {
        return {Utf8Character(separators.DecimalMark).value_or(key), false};
    }
    return {key, false};
}
