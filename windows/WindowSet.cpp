#include "WindowSet.h"

#include "TFrmPrincipale.h"

WindowSet::WindowSet()
    : m_principale(std::make_unique<TFrmPrincipale>()) {
    FrmPrincipale = m_principale.get();
}

WindowSet::~WindowSet() {
    FrmPrincipale = nullptr;
}

void WindowSet::ShowMainWindow() {
    // A request to start minimized or maximized reaches the window through the window manager
    // or Qt's own -qwindowgeometry argument; the program adds none of its own.
    m_principale->show();
}
