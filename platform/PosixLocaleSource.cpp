#include "PosixLocaleSource.h"

#include <langinfo.h>
#include <locale.h>

namespace {

// One item of the user's numeric locale. A locale object of its own rather than setlocale: the
// process's locale stays "C", which printf and strtold rely on.
std::optional<std::string> NumericItem(nl_item item) {
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr)) {
        return std::nullopt;
    }
    std::string text = nl_langinfo_l(item, user);
    freelocale(user);
    return text;
}

} // namespace

std::optional<std::string> PosixLocaleSource::DecimalItem() const {
    return NumericItem(RADIXCHAR);
}

std::optional<std::string> PosixLocaleSource::ThousandsItem() const {
    return NumericItem(THOUSEP);
}
