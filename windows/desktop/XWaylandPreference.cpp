#include "XWaylandPreference.h"

#include <QByteArray>
#include <QtGlobal>

void PreferXWayland() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        qgetenv("XDG_SESSION_TYPE") != "wayland" || qEnvironmentVariableIsEmpty("DISPLAY")) {
        return;
    }
    // Native Wayland where XWayland cannot be reached after all; -platform still comes first.
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}
