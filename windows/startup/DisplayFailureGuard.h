#pragma once

#include <QByteArray>
#include <QString>
#include <QtMessageHandler>
#include <mutex>
#include <vector>

// Qt answers a display it cannot open with a few warnings and then aborts the process. While the
// application object is being built, this holds Qt's messages back: if the window system fails,
// it prints one line and ends the program with status 1; once the guard is released, the held
// messages go out as usual.
class DisplayFailureGuard {
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard &) = delete;
    DisplayFailureGuard &operator=(const DisplayFailureGuard &) = delete;

    // The application object exists: lets the held messages and later ones through.
    void Release();

private:
    struct HeldMessage {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void Handle(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QtMessageHandler m_previous;
    std::mutex m_mutex;
    std::vector<HeldMessage> m_held;
    bool m_released = false;
};
