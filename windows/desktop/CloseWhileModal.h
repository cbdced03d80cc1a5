#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

// A close request to the main window (its close box, Alt+F4, Close on the taskbar's entry or a
// pager's) ends the program also while a modal window blocks it: the modal showings end as if
// dismissed, then the message loop, with status 0 and no question. Qt itself drops a close request
// to a blocked window, so the request is taken from the native event stream before Qt sees it: the
// window manager's WM_DELETE_WINDOW on X11, WM_CLOSE on Windows. Installed for as long as it
// lives; other platforms pass it by.
class CloseWhileModal : public QAbstractNativeEventFilter {
public:
    explicit CloseWhileModal(QWidget *mainWindow);
    ~CloseWhileModal() override;
    CloseWhileModal(const CloseWhileModal &) = delete;
    CloseWhileModal &operator=(const CloseWhileModal &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    // Ends the modal showings and the program.
    static void CloseAll();

    QWidget *m_mainWindow;
};
