#include "TfrmInfos.h"

#include "AccessibleRoles.h"
#include "CaptionFit.h"
#include "ui_TfrmInfos.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QWindow>

TfrmInfos *frmInfos = nullptr;

namespace {

// Where the window first appears, its frame's top-left corner on the screen.
constexpr QPoint kDesignedPosition{280, 152};

// X11 marks only dialogs as transient for their main window (WM_TRANSIENT_FOR), which keeps them
// out of the taskbar; the boxes are those of a normal resizable window.
constexpr Qt::WindowFlags kWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

TfrmInfos::TfrmInfos(QWidget *parent)
    : QWidget(parent, kWindowFlags)
    , m_ui(std::make_unique<Ui::TfrmInfos>()) {
    UseAccessibleRoles();
    m_ui->setupUi(this);
    // Only the main window ends the program when it closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    const int wider = CaptionFit::Apply(m_ui->scrollContents);
    m_ui->scrollContents->resize(m_ui->scrollContents->width() + wider,
                                 m_ui->scrollContents->height());
    resize(width() + wider, height());
    move(kDesignedPosition);

    connect(m_ui->BtnFermer, &QPushButton::clicked, this, &TfrmInfos::BtnFermerClick);
}

TfrmInfos::~TfrmInfos() = default;

void TfrmInfos::ShowInFront() {
    show();
    raise();
    activateWindow();
}

void TfrmInfos::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    // Qt leaves the window system's focus on a hidden window unless a window manager moves it; the
    // main window, which this one stands in front of, takes it back.
    QWindow *own = windowHandle();
    QWindow *main = own != nullptr ? own->transientParent() : nullptr;
    if (!event->spontaneous() && own != nullptr && QGuiApplication::focusWindow() == own &&
        main != nullptr && main->isVisible()) {
        main->requestActivate();
    }
}

void TfrmInfos::BtnFermerClick() {
    hide();
}
