#include "CloseWhileModal.h"

#include <QApplication>
#include <QWidget>

#if VALUTIX_X11
#include "X11Atoms.h"
#endif

CloseWhileModal::CloseWhileModal(QWidget *mainWindow)
    : m_mainWindow(mainWindow) {
#if VALUTIX_X11
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers as X11 too, without a connection.
    if (x11 != nullptr && x11->connection() != nullptr) {
        qApp->installNativeEventFilter(this);
    }
#endif
}

CloseWhileModal::~CloseWhileModal() {
    qApp->removeNativeEventFilter(this);
}

bool CloseWhileModal::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
#if VALUTIX_X11
    if (eventType != "xcb_generic_event_t" || QApplication::activeModalWidget() == nullptr) {
        return false;
    }
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
        return false;
    }
    // Asked for at the first request, not at start-up, where each is a wait for the X server.
    if (m_protocolsAtom == XCB_ATOM_NONE) {
        xcb_connection_t *connection =
            qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        m_protocolsAtom = InternAtom(connection, "WM_PROTOCOLS");
        m_deleteWindowAtom = InternAtom(connection, "WM_DELETE_WINDOW");
    }
    const auto *request = static_cast<const xcb_client_message_event_t *>(message);
    if (request->format != 32 || request->type != m_protocolsAtom ||
        request->data.data32[0] != m_deleteWindowAtom ||
        request->window != static_cast<xcb_window_t>(m_mainWindow->internalWinId())) {
        return false;
    }
    // Hiding a modal window ends its loop; a message box so closed gives no answer, so the
    // command that asked goes no further. Then every loop, the application's last, ends.
    while (QWidget *modal = QApplication::activeModalWidget()) {
        modal->hide();
    }
    QCoreApplication::exit(0);
    return true;
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
    return false;
#endif
}
