#pragma once

#include "NumberSeparators.h"

#include <string>
#include <string_view>

// Reads an amount typed by the user. Throws EConvertError for a text that is no
// number and EOverflow for a number beyond the range of a double.
double ParseAmount(std::string_view text, const NumberSeparators &separators);

// The message of the EConvertError that ParseAmount throws for this text.
std::string NoNumberMessage(std::string_view text);

// Writes an amount for display: at most seven significant digits, two decimals,
// scientific form from ten million on. Never throws.
std::string FormatAmount(double value, const NumberSeparators &separators);

// What the amount field does with one typed character. A typed point or comma stands for the
// decimal mark of the separators, whatever the keyboard gives, except the one that is the group
// mark: that one stays as typed, so that a thousand typed with its group mark is refused when read
// instead of being read as one. The keypad's decimal key always gives the decimal mark.
enum class KeyOrigin { MainKeys, Keypad };
struct FilteredKey {
    char32_t key;       // the character to insert; 0 discards the keystroke
    bool refusedLetter; // the user must be told that letters are refused
};
FilteredKey FilterAmountKey(char32_t key, KeyOrigin origin, const NumberSeparators &separators);
