/*
 * Asks Qt for the system locale's separators on each call, as UTF-8 text.
 */
#include "SystemLocaleSource.h"

#include <QLocale>

std::optional<std::string> SystemLocaleSource::DecimalItem() const {
    return QLocale::system().decimalPoint().toStdString();
}

std::optional<std::string> SystemLocaleSource::ThousandsItem() const {
    return QLocale::system().groupSeparator().toStdString();
}
