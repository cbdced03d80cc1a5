#include "WindowSet.h"

#include "FirstPaint.h"
#include "TFrmAbout.h"
#include "TFrmPrincipale.h"
#include "TfrmInfos.h"

#include <QWindow>

namespace {

// The window manager then lists only the main window in the taskbar, keeps the secondary window
// in front of it and minimizes it with it. The widgets stay unrelated, so that neither window
// takes the other's children or lifetime. winId() gives each its native window, which carries the
// relation.
void MakeTransientFor(QWidget *secondary, QWidget *main) {
    main->winId();
    secondary->winId();
    secondary->windowHandle()->setTransientParent(main->windowHandle());
}

} // namespace

WindowSet::WindowSet(const NumberSeparators &separators)
    : m_principale(std::make_unique<TFrmPrincipale>(separators)) {
    FrmPrincipale = m_principale.get();
    QObject::connect(m_principale.get(), &TFrmPrincipale::aboutRequested, m_principale.get(),
                     [this] {
                         BuildSecondaryWindows();
                         m_about->ShowModal();
                     });
    QObject::connect(m_principale.get(), &TFrmPrincipale::informationRequested, m_principale.get(),
                     [this] {
                         BuildSecondaryWindows();
                         m_infos->ShowInFront();
                     });
}

WindowSet::~WindowSet() {
    m_infos.reset();
    frmInfos = nullptr;
    m_about.reset();
    FrmAbout = nullptr;
    m_principale.reset();
    FrmPrincipale = nullptr;
}

void WindowSet::ShowMainWindow() {
    // A request to start minimized or maximized reaches the window through the window manager
    // or Qt's own -qwindowgeometry argument; the program adds none of its own.
    m_principale->show();
    // The first picture needs none of the other windows: they wait behind it.
    QObject::connect(new FirstPaint(m_principale.get()), &FirstPaint::painted, m_principale.get(),
                     [this] { BuildSecondaryWindows(); });
}

void WindowSet::BuildSecondaryWindows() {
    if (m_about != nullptr) {
        return;
    }
    m_about = std::make_unique<TFrmAbout>();
    FrmAbout = m_about.get();
    m_infos = std::make_unique<TfrmInfos>();
    frmInfos = m_infos.get();
    MakeTransientFor(m_about.get(), m_principale.get());
    MakeTransientFor(m_infos.get(), m_principale.get());
}
