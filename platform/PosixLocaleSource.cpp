#include "PosixLocaleSource.h"

#include <clocale>
#include <langinfo.h>

namespace {

// The user's numeric locale while one item is read, then the process's own again, which printf
// relies on. setlocale rather than newlocale, which keeps a copy of LOCPATH that it never frees.
class UserNumericLocale {
public:
    UserNumericLocale()
        : m_previous(std::setlocale(LC_NUMERIC, nullptr))
        , m_found(std::setlocale(LC_NUMERIC, "") != nullptr) {}
    ~UserNumericLocale() { std::setlocale(LC_NUMERIC, m_previous.c_str()); }
    UserNumericLocale(const UserNumericLocale &) = delete;
    UserNumericLocale &operator=(const UserNumericLocale &) = delete;

    bool Found() const { return m_found; }

private:
    std::string m_previous;
    bool m_found;
};

std::optional<std::string> NumericItem(nl_item item) {
    const UserNumericLocale user;
    if (!user.Found()) {
        return std::nullopt;
    }
    return std::string(nl_langinfo(item));
}

} // namespace

std::optional<std::string> PosixLocaleSource::DecimalItem() const {
    return NumericItem(RADIXCHAR);
}

std::optional<std::string> PosixLocaleSource::ThousandsItem() const {
    return NumericItem(THOUSEP);
}
