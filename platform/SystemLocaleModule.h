#pragma once

#include "LocaleSource.h"

// The program's own locale source in a library of its own, which the command-line companion loads
// only when it needs the user's locale: a run with every separator on its command line then
// starts without Qt, and every other run reads the locale with the very code the window uses.

// The name the companion looks the entry up by.
inline constexpr const char *kLocaleModuleEntry = "ValutixSystemLocale";

// The user's locale, as SystemLocaleSource reads it; the source lives as long as the module.
extern "C" const LocaleSource *ValutixSystemLocale();

using LocaleModuleEntry = const LocaleSource *(*)();
