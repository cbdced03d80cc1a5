#include "SettingsBroadcast.h"

#include <QCoreApplication>
#include <windows.h>

namespace {

UINT TaskbarCreated() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

} // namespace

SettingsBroadcast::SettingsBroadcast(std::function<void()> changed)
    : m_changed(std::move(changed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

SettingsBroadcast::~SettingsBroadcast() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool SettingsBroadcast::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "windows_generic_MSG") {
        return false;
    }
    // Each top-level window gets its copy: reading the separators again is cheap.
    const UINT id = static_cast<const MSG *>(message)->message;
    if (id == WM_SETTINGCHANGE || (id == TaskbarCreated() && id != 0)) {
        m_changed();
    }
    // Qt goes on with its own handling of the message.
    return false;
}
