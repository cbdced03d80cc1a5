/*
 * Serves a LocaleSource from two strings in memory; they are read at each call, so what Set stores
 * shows from the next DecimalItem or ThousandsItem call on.
 */
#pragma once

#include "LocaleSource.h"

// A locale whose separators the test chooses, and may change.
class FixedLocaleSource : public LocaleSource {
public:
    FixedLocaleSource(std::string decimal, std::string thousands)
        : m_decimal(std::move(decimal))
        , m_thousands(std::move(thousands)) {}
    void Set(std::string decimal, std::string thousands) {
        m_decimal = std::move(decimal);
        m_thousands = std::move(thousands);
    }
    // Holds a value even when the string is empty.
    std::optional<std::string> DecimalItem() const override { return m_decimal; }
    std::optional<std::string> ThousandsItem() const override { return m_thousands; }

private:
    std::string m_decimal;
    std::string m_thousands;
};
