#pragma once

#include <optional>
#include <string>

// Where the separators come from: the user's locale in the program, any pair in tests.
// An item that cannot be read is std::nullopt.
class LocaleSource {
public:
    virtual ~LocaleSource() = default;
    virtual std::optional<std::string> DecimalItem() const = 0;
    virtual std::optional<std::string> ThousandsItem() const = 0;
};
