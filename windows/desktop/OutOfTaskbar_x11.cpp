#include "OutOfTaskbar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#if VALUTIX_X11
#include "X11Atoms.h"

#include <cstdlib>
#include <memory>

namespace {

bool HasAtom(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
             xcb_atom_t atom) {
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024),
            nullptr),
        &std::free);
    if (reply == nullptr || reply->format != 32) {
        return false;
    }
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == atom) {
            return true;
        }
    }
    return false;
}

void LeaveOutOfTaskbar(QWidget *window) {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 != nullptr ? x11->connection() : nullptr;
    // The offscreen platform answers as X11 too, without a connection.
    if (connection == nullptr) {
        return;
    }
    const auto native = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = InternAtom(connection, "_NET_WM_STATE");
    // KWin keeps its window switcher apart from the taskbar, with a state of its own.
    for (const char *name : {"_NET_WM_STATE_SKIP_TASKBAR", "_KDE_NET_WM_STATE_SKIP_SWITCHER"}) {
        const xcb_atom_t skip = InternAtom(connection, name);
        if (!HasAtom(connection, native, state, skip)) {
            xcb_change_property(connection, XCB_PROP_MODE_APPEND, native, state, XCB_ATOM_ATOM, 32,
                                1, &skip);
        }
    }
    xcb_flush(connection);
}

} // namespace

#endif

OutOfTaskbar::OutOfTaskbar(QWidget *window)
    : QObject(window)
    , m_window(window) {
    window->installEventFilter(this);
}

OutOfTaskbar::~OutOfTaskbar() = default;

bool OutOfTaskbar::eventFilter(QObject *watched, QEvent *event) {
    // The program's own showings, each of which maps the window anew.
    if (watched == m_window && event->type() == QEvent::Show && !event->spontaneous()) {
#if VALUTIX_X11
        LeaveOutOfTaskbar(m_window);
#endif
    }
    return false;
}
