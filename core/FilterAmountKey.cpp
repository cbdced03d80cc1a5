#include "AmountText.h"

namespace {

bool IsAsciiLetter(char32_t key) {
    return (key >= U'A' && key <= U'Z') || (key >= U'a' && key <= U'z');
}

} // namespace

FilteredKey FilterAmountKey(char32_t key) {
    if (IsAsciiLetter(key)) {
        return {U'\0', true};
    }
    // Always the comma, whatever the decimal mark: the field has always worked this way.
    if (key == U'.') {
        return {U',', false};
    }
    return {key, false};
}
