#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

// A close request to the main window (its close box, Alt+F4, a taskbar's or pager's
// _NET_CLOSE_WINDOW) ends the program also while a modal window blocks it: the modal showings end
// as if dismissed, then the message loop, with status 0 and no question. Qt itself drops the
// window manager's close request to a blocked window, so the request is taken from the X11 event
// stream before Qt sees it. Installed for as long as it lives; other platforms pass it by.
class CloseWhileModal : public QAbstractNativeEventFilter {
public:
    explicit CloseWhileModal(QWidget *mainWindow);
    ~CloseWhileModal() override;
    CloseWhileModal(const CloseWhileModal &) = delete;
    CloseWhileModal &operator=(const CloseWhileModal &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QWidget *m_mainWindow;
    quint32 m_protocolsAtom = 0;
    quint32 m_deleteWindowAtom = 0;
};
