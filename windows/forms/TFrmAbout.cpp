#include "TFrmAbout.h"

#include "ActivationReturn.h"
#include "CaptionFit.h"
#include "HandlerGuard.h"
#include "MonitorPlacement.h"
#include "OutOfTaskbar.h"
#include "ui_TFrmAbout.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Where the window first appears, its frame's top-left corner on the screen.
constexpr QPoint kDesignedPosition{308, 147};

// Client heights. Folded, the window ends between the close button (bottom 145) and the memo
// (top 160); unfolded, it holds the whole memo (bottom 289) with 2 px to spare. The frame is the
// window manager's, so the client height is what stays the same from one desktop to another.
constexpr int kFoldedHeight = 153;
constexpr int kUnfoldedHeight = 291;

// Title bar, system menu and close box; no minimize or maximize box. On Windows the thin fixed
// frame: Qt gives a fixed-size window the resizing one otherwise. Other platforms ignore the hint.
constexpr Qt::WindowFlags kWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

TFrmAbout::TFrmAbout(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TFrmAbout>()) {
    m_ui->setupUi(this);
    setWindowFlags(kWindowFlags);
    // Only the main window ends the program when it closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    new OutOfTaskbar(this);
    setFixedWidth(width() + CaptionFit::Apply(this));
    move(kDesignedPosition);

    connect(m_ui->BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    connect(m_ui->CheckBox1, &QCheckBox::toggled, this, Guarded([this] { CheckBox1Click(); }));
    // "&Fermer" wears the default frame while it has the focus, when Enter presses it, and only
    // then: QDialog's automatic default would keep it for good once the button had the focus.
    QPushButton *fermer = m_ui->BitBtn1;
    connect(qApp, &QApplication::focusChanged, fermer, [this, fermer](QWidget *, QWidget *now) {
        if (now != nullptr && now->window() == this) {
            fermer->setDefault(now == fermer);
        }
    });

    FormCreate();
}

TFrmAbout::~TFrmAbout() = default;

void TFrmAbout::ShowModal() {
    const ActivationReturn activation(QApplication::activeWindow());
    MoveOntoActiveMonitor(this);
    // In front of the program's other windows, also where no window manager stacks it there.
    raise();
    exec();
}

void TFrmAbout::keyPressEvent(QKeyEvent *event) {
    // "&Fermer" is no cancel button, so Escape leaves the window open.
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrmAbout::BitBtn1Click() {
    close();
}

void TFrmAbout::FormCreate() {
    setFixedHeight(kFoldedHeight);
    DescribeHistory();
}

void TFrmAbout::CheckBox1Click() {
    setFixedHeight(m_ui->CheckBox1->isChecked() ? kUnfoldedHeight : kFoldedHeight);
    DescribeHistory();
}

// Folded, the memo stays in the tab order below the visible area; a screen reader says so when
// the focus reaches it.
void TFrmAbout::DescribeHistory() {
    m_ui->Memo1->setAccessibleDescription(
        m_ui->CheckBox1->isChecked()
            ? QStringLiteral("Les améliorations de chaque version")
            : QStringLiteral("Liste repliée, hors de la fenêtre : cochez « Liste des "
                             "améliorations » pour l'afficher"));
}
