#include "SettingsBroadcast.h"

SettingsBroadcast::SettingsBroadcast(std::function<void()> changed)
    : m_changed(std::move(changed)) {
}

SettingsBroadcast::~SettingsBroadcast() = default;

bool SettingsBroadcast::nativeEventFilter(const QByteArray &, void *, qintptr *) {
    return false;
}
