/*
 * Reads both separators through one helper, which asks Windows for an item and turns its UTF-16
 * text into UTF-8.
 */
#include "WindowsLocaleSource.h"

#include "Utf8.h"

#include <array>
#include <windows.h>

namespace {

std::optional<std::string> UserItem(LCTYPE item) {
    // Windows allows up to three characters and the terminating zero for both items.
    std::array<wchar_t, 8> buffer{};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, buffer.data(),
                                       static_cast<int>(buffer.size()));
    if (length == 0) {
        return std::nullopt;
    }
    // The returned length counts the terminating zero, so a one-character mark gives 2 and one
    // unit is converted.
    return Utf8FromUtf16(std::u16string(buffer.data(), buffer.data() + (length - 1)));
}

} // namespace

std::optional<std::string> WindowsLocaleSource::DecimalItem() const {
    return UserItem(LOCALE_SDECIMAL);
}

std::optional<std::string> WindowsLocaleSource::ThousandsItem() const {
    return UserItem(LOCALE_STHOUSAND);
}
