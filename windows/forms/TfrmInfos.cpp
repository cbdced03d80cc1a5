#include "TfrmInfos.h"

#include "AccessibleRoles.h"
#include "CaptionFit.h"
#include "HandlerGuard.h"
#include "MonitorPlacement.h"
#include "OutOfTaskbar.h"
#include "ui_TfrmInfos.h"

#include <QApplication>
#include <QHideEvent>
#include <QWindow>

namespace {

// Where the window first appears, its frame's top-left corner on the screen.
constexpr QPoint kDesignedPosition{280, 152};

// A normal top-level window, which the main window can cover and which minimizes on its own: no
// dialog type, no owner. The boxes are those of a resizable window.
constexpr Qt::WindowFlags kWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

TfrmInfos::TfrmInfos(QWidget *parent)
    : QWidget(parent, kWindowFlags)
    , m_ui(std::make_unique<Ui::TfrmInfos>()) {
    UseAccessibleRoles();
    m_ui->setupUi(this);
    // Only the main window ends the program when it closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    new OutOfTaskbar(this);
    const int wider = CaptionFit::Apply(m_ui->scrollContents);
    m_ui->scrollContents->resize(m_ui->scrollContents->width() + wider,
                                 m_ui->scrollContents->height());
    resize(width() + wider, height());
    move(kDesignedPosition);

    connect(m_ui->BtnFermer, &QPushButton::clicked, this, Guarded([this] { BtnFermerClick(); }));
}

TfrmInfos::~TfrmInfos() = default;

void TfrmInfos::ShowInFront() {
    if (isHidden()) {
        MoveOntoActiveMonitor(this);
    }
    show();
    raise();
    activateWindow();
}

void TfrmInfos::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    // Qt leaves the window system's focus on a hidden window unless a window manager moves it;
    // another window of the program that is on the screen, as a rule the main window, takes it.
    if (event->spontaneous() || QGuiApplication::focusWindow() != windowHandle()) {
        return;
    }
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible() && !window->isMinimized() &&
            window->windowType() == Qt::Window) {
            window->activateWindow();
            return;
        }
    }
}

void TfrmInfos::BtnFermerClick() {
    hide();
}
