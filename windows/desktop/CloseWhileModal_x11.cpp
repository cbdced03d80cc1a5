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
    xcb_connection_t *connection =
        qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    static const xcb_atom_t protocols = InternAtom(connection, "WM_PROTOCOLS");
    static const xcb_atom_t deleteWindow = InternAtom(connection, "WM_DELETE_WINDOW");
    const auto *request = static_cast<const xcb_client_message_event_t *>(message);
    if (request->format != 32 || request->type != protocols ||
        request->data.data32[0] != deleteWindow ||
        request->window != static_cast<xcb_window_t>(m_mainWindow->internalWinId())) {
        return false;
    }
    CloseAll();
    return true;
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
    return false;
#endif
}
