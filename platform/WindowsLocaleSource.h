#pragma once

#include "LocaleSource.h"

// The user's default locale for numbers as Windows gives it (GetLocaleInfoEx): the user's current
// settings, read again at each call.
class WindowsLocaleSource : public LocaleSource {
public:
    std::optional<std::string> DecimalItem() const override;
    std::optional<std::string> ThousandsItem() const override;
};
