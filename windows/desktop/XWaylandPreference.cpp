#include "XWaylandPreference.h"

#include <QByteArray>
#include <QtGlobal>
#include <string_view>

namespace {

bool PlatformNamed(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view argument(argv[i]);
        if (argument.starts_with("--")) {
            argument.remove_prefix(1);
        }
        if (argument == "-platform" || argument.starts_with("-platform=")) {
            return true;
        }
    }
    return false;
}

} // namespace

void PreferXWayland(int argc, char **argv) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || PlatformNamed(argc, argv) ||
        qgetenv("XDG_SESSION_TYPE") != "wayland" || qEnvironmentVariableIsEmpty("DISPLAY")) {
        return;
    }
    // Native Wayland where XWayland cannot be reached after all.
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}
