#include "CloseWhileModal.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface_p.h>

// Every Linux platform hands a close request to Qt as the same window-system event (xcb for the
// window manager's WM_DELETE_WINDOW, the Wayland plugin for xdg_toplevel's close, Qt's own title
// bar for its close box), and Qt drops it for a blocked window before any widget sees it. So the
// request is taken from Qt's window-system event queue, where every platform's events pass.
class CloseWhileModal::Watch final : public QWindowSystemEventHandler {
public:
    explicit Watch(QWidget *mainWindow)
        : m_mainWindow(mainWindow) {
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
    }
    // Qt's base class uninstalls the handler as it is destroyed.
    ~Watch() override = default;
    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent *event) override {
        if (event->type == QWindowSystemInterfacePrivate::Close &&
            QApplication::activeModalWidget() != nullptr &&
            static_cast<QWindowSystemInterfacePrivate::CloseEvent *>(event)->window ==
                m_mainWindow->windowHandle()) {
            CloseAll();
            return true;
        }
        return QWindowSystemEventHandler::sendEvent(event);
    }

private:
    QWidget *m_mainWindow;
};

CloseWhileModal::CloseWhileModal(QWidget *mainWindow)
    : m_watch(std::make_unique<Watch>(mainWindow)) {
}

CloseWhileModal::~CloseWhileModal() = default;
