#include "AfterKeyRelease.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

namespace {

bool IsModifier(int key) {
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_unknown;
}

} // namespace

AfterKeyRelease::AfterKeyRelease(QObject *parent)
    : QObject(parent) {
    qApp->installEventFilter(this);
    // Focus gone to another program: the release may never reach this one.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        if (window == nullptr) {
            Released();
        }
    });
}

void AfterKeyRelease::Run(QObject *context, std::function<void()> action) {
    if (!m_held) {
        action();
        return;
    }
    for (const auto &waiting : m_waiting) {
        if (waiting.first == context) {
            return;
        }
    }
    m_waiting.emplace_back(context, std::move(action));
}

bool AfterKeyRelease::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    // A shortcut's key press reaches the program as a ShortcutOverride only.
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride ||
        type == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat() && !IsModifier(key->key())) {
            if (type == QEvent::KeyRelease) {
                Released();
            } else {
                m_held = true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void AfterKeyRelease::Released() {
    m_held = false;
    auto waiting = std::exchange(m_waiting, {});
    for (auto &[context, action] : waiting) {
        if (context) {
            action();
        }
    }
}
