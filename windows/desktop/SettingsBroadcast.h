#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

// The system's word that the user's settings may have changed, after which the program reads its
// number separators again. On Windows that is the settings-change broadcast to top-level windows,
// whatever its section (the regional settings send more than "intl"), and the shell's
// "TaskbarCreated" message, which follows a change of user or a restarted shell. Linux desktops
// send a running program no such word; there the object does nothing. Listens for as long as it
// lives.
class SettingsBroadcast : public QAbstractNativeEventFilter {
public:
    explicit SettingsBroadcast(std::function<void()> changed);
    ~SettingsBroadcast() override;
    SettingsBroadcast(const SettingsBroadcast &) = delete;
    SettingsBroadcast &operator=(const SettingsBroadcast &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    std::function<void()> m_changed;
};
