#include "MenuBarFocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>

MenuBarFocus::MenuBarFocus(QMenuBar *menuBar)
    : QObject(menuBar)
    , m_menuBar(menuBar) {
    menuBar->installEventFilter(this);
    menuBar->window()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (now == m_menuBar && old != nullptr && old->window() == m_menuBar->window()) {
            m_control = old;
        }
    });
}

bool MenuBarFocus::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_menuBar && event->type() == QEvent::FocusIn) {
        // The bar takes the focus for its keyboard mode with this reason, its first item lit;
        // any other focus it gets is the window's memory of an ended mode.
        const auto *focus = static_cast<QFocusEvent *>(event);
        if (focus->reason() != Qt::MenuBarFocusReason && m_menuBar->activeAction() == nullptr &&
            m_control != nullptr) {
            m_control->setFocus(focus->reason());
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F10 && (key->modifiers() & ~Qt::KeypadModifier) == 0) {
            EnterKeyboardMode();
            return true;
        }
    }
    return false;
}

void MenuBarFocus::EnterKeyboardMode() const {
    // Qt's menu bar enters (and leaves) its keyboard mode on a tap of Alt alone, which it watches
    // for in the events of the window's controls: F10 taps it.
    QWidget *target = QApplication::focusWidget();
    if (target == nullptr || target->window() != m_menuBar->window()) {
        target = m_menuBar->window();
    }
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(target, &override);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}
