#include "KeyRouter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Qt flags keypad keys with KeypadModifier; unless it is masked out, the keypad's Enter would not
// count as unmodified.
Qt::KeyboardModifiers ModifiersOf(const QKeyEvent *event) {
    return event->modifiers() & ~Qt::KeypadModifier;
}

bool IsEnter(const QKeyEvent *event) {
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           ModifiersOf(event) == Qt::NoModifier;
}

bool IsLetterAlone(const QKeyEvent *event) {
    const Qt::KeyboardModifiers modifiers = ModifiersOf(event);
    return event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z &&
           (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier);
}

bool IsAltLetter(const QKeyEvent *event) {
    return event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z &&
           ModifiersOf(event) == Qt::AltModifier;
}

} // namespace

KeyRouter::KeyRouter(QWidget *window, QPushButton *defaultButton, QList<QPushButton *> buttons,
                     QList<QAction *> menuActions)
    : QObject(window)
    , m_defaultButton(defaultButton)
    , m_buttons(std::move(buttons))
    , m_menuActions(std::move(menuActions)) {
    window->installEventFilter(this);
    // Only controls that already exist and accept the focus now are filtered, so the window must
    // be fully built before the router is created.
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->focusPolicy() != Qt::NoFocus) {
            control->installEventFilter(this);
        }
    }
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { ShowDefaultFrame(now); });
    m_defaultButton->setDefault(true);
}

bool KeyRouter::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        return OnShortcutOverride(static_cast<QKeyEvent *>(event));
    case QEvent::KeyPress:
        return OnKeyPress(watched, static_cast<QKeyEvent *>(event));
    default:
        return false;
    }
}

bool KeyRouter::OnShortcutOverride(QKeyEvent *event) const {
    // An edit field claims Ctrl+C, Ctrl+A and others for itself; refusing the claim hands them
    // to the menu.
    if (IsMenuShortcut(event)) {
        event->ignore();
        return true;
    }
    // A button and a menu title on the same Alt+letter would alternate; claiming the key here
    // delivers it as a key press, where the button takes it.
    if (IsAltLetter(event) && ButtonWithMnemonic(event->key()) != nullptr) {
        event->accept();
        return true;
    }
    return false;
}

bool KeyRouter::OnKeyPress(QObject *watched, QKeyEvent *event) const {
    QPushButton *target = nullptr;
    if (IsEnter(event)) {
        target = ButtonForEnter(watched);
    } else if (IsAltLetter(event) ||
               (IsLetterAlone(event) && qobject_cast<QAbstractButton *>(watched) != nullptr)) {
        target = ButtonWithMnemonic(event->key());
    }
    if (target == nullptr) {
        return false;
    }
    event->accept();
    target->click();
    return true;
}

bool KeyRouter::IsMenuShortcut(const QKeyEvent *event) const {
    const QKeySequence pressed(QKeyCombination(ModifiersOf(event), Qt::Key(event->key())));
    for (const QAction *action : m_menuActions) {
        if (action->shortcut() == pressed) {
            return true;
        }
    }
    return false;
}

QPushButton *KeyRouter::ButtonWithMnemonic(int key) const {
    // QKeySequence::mnemonic() gives Alt plus the letter, Alt+F for "&Fermer", so the comparison
    // uses Alt even when the letter was pressed alone.
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
    for (QPushButton *button : m_buttons) {
        // Hidden and disabled buttons are passed over; if two buttons share a letter, the first
        // usable one in the list wins.
        if (button->isVisible() && button->isEnabled() &&
            QKeySequence::mnemonic(button->text()) == wanted) {
            return button;
        }
    }
    return nullptr;
}

QPushButton *KeyRouter::ButtonForEnter(QObject *watched) const {
    auto *focused = qobject_cast<QPushButton *>(watched);
    if (focused != nullptr && m_buttons.contains(focused)) {
        return focused;
    }
    return m_defaultButton;
}

void KeyRouter::ShowDefaultFrame(QWidget *focus) const {
    // The frame follows Enter: on the focused push button, else on the default one.
    auto *focused = qobject_cast<QPushButton *>(focus);
    // With no focused widget the cast gives null, and the frame goes back to the default button.
    const bool onButton = focused != nullptr && m_buttons.contains(focused);
    for (QPushButton *button : m_buttons) {
        button->setDefault(onButton ? button == focused : button == m_defaultButton);
    }
}
