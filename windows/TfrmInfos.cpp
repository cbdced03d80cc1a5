#include "TfrmInfos.h"

#include "ui_TfrmInfos.h"

namespace {

// Where the window first appears, its frame's top-left corner on the screen.
constexpr QPoint designedPosition{280, 152};

} // namespace

TfrmInfos::TfrmInfos(QWidget *parent)
    : QWidget(parent)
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
