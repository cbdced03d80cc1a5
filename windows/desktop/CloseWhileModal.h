#pragma once

#include <memory>

class QWidget;

// A close request to the main window (its close box, Alt+F4, Close on the taskbar's entry or a
// pager's, the compositor's close) ends the program also while a modal window blocks it: the modal
// showings end as if dismissed, then the message loop, with status 0 and no question. Qt itself
// drops a close request to a blocked window, so the request is taken before Qt sees it, by a
// watch of each system's own (Qt's window-system events on Linux, WM_CLOSE on Windows). Watches
// for as long as it lives.
class CloseWhileModal {
public:
    explicit CloseWhileModal(QWidget *mainWindow);
    ~CloseWhileModal();
    CloseWhileModal(const CloseWhileModal &) = delete;
    CloseWhileModal &operator=(const CloseWhileModal &) = delete;

private:
    class Watch;

    // Ends the modal showings and the program.
    static void CloseAll();

    std::unique_ptr<Watch> m_watch;
};
