#include "LocaleModule.h"

#include "SystemLocaleModule.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

// The module stays loaded: the locale source lives in it.
#ifdef _WIN32
LocaleModuleEntry FindEntry(std::string &problem) {
    const HMODULE module = LoadLibraryA(VALUTIX_LOCALE_MODULE);
    if (module == nullptr) {
        problem = "cannot load " VALUTIX_LOCALE_MODULE;
        return nullptr;
    }
    return reinterpret_cast<LocaleModuleEntry>(GetProcAddress(module, kLocaleModuleEntry));
}
#else
LocaleModuleEntry FindEntry(std::string &problem) {
    // Found through the companion's run path: beside the build's module, or the installed one.
    void *module = dlopen(VALUTIX_LOCALE_MODULE, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        problem = dlerror();
        return nullptr;
    }
    return reinterpret_cast<LocaleModuleEntry>(dlsym(module, kLocaleModuleEntry));
}
#endif

} // namespace

std::optional<NumberSeparators> ReadUserSeparators(std::string &problem) {
    const LocaleModuleEntry entry = FindEntry(problem);
    if (entry == nullptr) {
        if (problem.empty()) {
            problem = VALUTIX_LOCALE_MODULE " has no entry " + std::string(kLocaleModuleEntry);
        }
        return std::nullopt;
    }
    return LoadNumberSeparators(*entry());
}
