#include "CloseWhileModal.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWidget>
#include <windows.h>

class CloseWhileModal::Watch final : public QAbstractNativeEventFilter {
public:
    explicit Watch(QWidget *mainWindow)
        : m_mainWindow(mainWindow) {
        qApp->installNativeEventFilter(this);
    }
    ~Watch() override { qApp->removeNativeEventFilter(this); }
    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
        if (eventType != "windows_generic_MSG" || QApplication::activeModalWidget() == nullptr) {
            return false;
        }
        const auto *request = static_cast<const MSG *>(message);
        // The close box, Alt+F4 and the system menu's or the taskbar entry's Close come as the
        // system command SC_CLOSE, which does not become WM_CLOSE while a modal window blocks
        // this one.
        const bool close = request->message == WM_CLOSE || (request->message == WM_SYSCOMMAND &&
                                                            (request->wParam & 0xFFF0) == SC_CLOSE);
        if (!close || request->hwnd != reinterpret_cast<HWND>(m_mainWindow->internalWinId())) {
            return false;
        }
        CloseAll();
        return true;
    }

private:
    QWidget *m_mainWindow;
};

CloseWhileModal::CloseWhileModal(QWidget *mainWindow)
    : m_watch(std::make_unique<Watch>(mainWindow)) {
}

CloseWhileModal::~CloseWhileModal() = default;
