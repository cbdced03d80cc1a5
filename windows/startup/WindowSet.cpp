#include "WindowSet.h"

#include "AfterKeyRelease.h"
#include "CloseWhileModal.h"
#include "MinimizeTogether.h"
#include "TFrmAbout.h"
#include "TFrmPrincipale.h"
#include "TfrmInfos.h"

#include <QLayout>

WindowSet::WindowSet(const NumberSeparators &separators)
    : m_principale(std::make_unique<TFrmPrincipale>(separators))
    , m_closeWhileModal(std::make_unique<CloseWhileModal>(m_principale.get())) {
    // Opened at the key's release, so that a screen reader says the focused "Fermer".
    auto *afterRelease = new AfterKeyRelease(m_principale.get());
    QObject::connect(m_principale.get(), &TFrmPrincipale::aboutRequested, m_principale.get(),
                     [this, afterRelease] {
                         BuildSecondaryWindows();
                         TFrmAbout *about = m_about.get();
                         afterRelease->Run(about, [about] { about->ShowModal(); });
                     });
    QObject::connect(m_principale.get(), &TFrmPrincipale::informationRequested, m_principale.get(),
                     [this, afterRelease] {
                         BuildSecondaryWindows();
                         TfrmInfos *infos = m_infos.get();
                         afterRelease->Run(infos, [infos] { infos->ShowInFront(); });
                     });
}

WindowSet::~WindowSet() = default;

void WindowSet::ShowMainWindow(ShowCommand command) {
    // The window takes its final size before Qt makes its native window. A resize after that
    // turns the designed point into the client area's corner for the window manager, where it is
    // the frame's.
    m_principale->ensurePolished();
    m_principale->layout()->activate();
    switch (command) {
    case ShowCommand::Normal:
        m_principale->show();
        break;
    case ShowCommand::Minimized:
        m_principale->showMinimized();
        break;
    case ShowCommand::Maximized:
        m_principale->showMaximized();
        break;
    }
}

void WindowSet::BuildSecondaryWindows() {
    if (m_about != nullptr) {
        return;
    }
    // The about window belongs to the main window, which it blocks: the desktop keeps it above that
    // window and out of the taskbar (WM_TRANSIENT_FOR on X11, the toplevel's parent on Wayland).
    m_about = std::make_unique<TFrmAbout>(m_principale.get());
    m_infos = std::make_unique<TfrmInfos>();
    // The information window belongs to no other window, so that the main window can cover it;
    // it leaves the screen with the main window all the same.
    new MinimizeTogether(m_principale.get(), m_infos.get());
}
