#pragma once

#include "LocaleSource.h"

// The user's locale for numbers as the C library reads it: LC_ALL, then LC_NUMERIC, then LANG,
// each a locale the system has generated. For builds without Qt.
class PosixLocaleSource : public LocaleSource {
public:
    std::optional<std::string> DecimalItem() const override;
    std::optional<std::string> ThousandsItem() const override;
};
