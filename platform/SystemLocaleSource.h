#pragma once

#include "LocaleSource.h"

// The user's locale for numbers, as Qt reads it: LC_ALL, then LC_NUMERIC, then LANG, with
// Qt's own locale tables, so it works where the C library has no such locale generated.
class SystemLocaleSource : public LocaleSource {
public:
    std::optional<std::string> DecimalItem() const override;
    std::optional<std::string> ThousandsItem() const override;
};
