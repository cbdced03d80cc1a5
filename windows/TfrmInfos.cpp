#include "TfrmInfos.h"

#include "ui_TfrmInfos.h"

#include <QAction>
#include <QKeyEvent>
#include <algorithm>

TfrmInfos *frmInfos = nullptr;

namespace {

// Where the window first appears, its frame's top-left corner on the screen.
constexpr QPoint designedPosition{280, 152};

// A dialog to the window system, so that X11 lets it stand for the main window it is transient
// for (one taskbar entry); resizable, with every box of a normal window.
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

void TfrmInfos::LeaveShortcutsTo(QList<QAction *> menuActions) {
    m_menuActions = std::move(menuActions);
    m_ui->MemoInfos->installEventFilter(this);
}

bool TfrmInfos::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_ui->MemoInfos || event->type() != QEvent::ShortcutOverride) {
        return QWidget::eventFilter(watched, event);
    }
    auto *key = static_cast<QKeyEvent *>(event);
    const QKeySequence pressed(
        QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    if (std::ranges::none_of(
            m_menuActions, [&](const QAction *action) { return action->shortcut() == pressed; })) {
        return false;
    }
    // Refused, the claim leaves the key to the shortcut map.
    key->ignore();
    return true;
}

void TfrmInfos::BtnFermerClick() {
    hide();
}
