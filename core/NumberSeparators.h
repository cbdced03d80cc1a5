#pragma once

#include <optional>
#include <string>

// The decimal and thousands separators, each one character held as UTF-8.
struct NumberSeparators {
    std::string DecimalMark = ".";
    std::optional<std::string> GroupMark = ","; // none: integer digits are not grouped
};

// Where the separators come from: the user's locale in the program, any pair in tests.
// An item that cannot be read is std::nullopt.
class LocaleSource {
public:
    virtual ~LocaleSource() = default;
    virtual std::optional<std::string> DecimalItem() const = 0;
    virtual std::optional<std::string> ThousandsItem() const = 0;
};

// Reads both items from the source and replaces the program-wide separators.
void LoadNumberSeparators(const LocaleSource &source);

// The program-wide separators, as last loaded.
const NumberSeparators &CurrentNumberSeparators();
