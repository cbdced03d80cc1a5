#include "TfrmInfos.h"

#include "ui_TfrmInfos.h"

TfrmInfos *frmInfos = nullptr;

namespace {

// Where the window first appears, its frame's top-left corner on the screen.
constexpr QPoint designedPosition{280, 152};

// X11 marks only dialogs as transient for their main window (WM_TRANSIENT_FOR), which keeps them
// out of the taskbar; the boxes are those of a normal resizable window.
constexpr Qt::WindowFlags dialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

TfrmInfos::TfrmInfos(QWidget *parent)
    : QWidget(parent, dialogFlags)
    , m_ui(std::make_unique<Ui::TfrmInfos>()) {
    m_ui->setupUi(this);
    // Only the main window ends the program when it closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    move(designedPosition);

    connect(m_ui->BtnFermer, &QPushButton::clicked, this, &TfrmInfos::BtnFermerClick);
}

TfrmInfos::~TfrmInfos() = default;

void TfrmInfos::ShowInFront() {
    show();
    raise();
    activateWindow();
}

void TfrmInfos::BtnFermerClick() {
    hide();
}
