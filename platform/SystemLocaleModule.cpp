/*
 * Hands out one static locale source through an unmangled C entry.
 */
#include "SystemLocaleModule.h"

#include "SystemLocaleSource.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const LocaleSource *ValutixSystemLocale() {
    static const SystemLocaleSource source;
    return &source;
}
