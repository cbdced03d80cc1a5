#include "AfterKeyRelease.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>
#include <utility>
#include <vector>

namespace {

// Follows, for the whole program, whether a key other than a modifier is held down, and keeps the
// actions waiting for its release.
class HeldKey : public QObject {
public:
    static HeldKey &Instance() {
        static auto *instance = new HeldKey(qApp);
        return *instance;
    }

    void Run(QObject *context, std::function<void()> action) {
        if (!m_held) {
            action();
            return;
        }
        // A shortcut held down repeats: its window opens once.
        for (const auto &waiting : m_waiting) {
            if (waiting.first == context) {
                return;
            }
        }
        m_waiting.emplace_back(context, std::move(action));
    }

private:
    explicit HeldKey(QObject *parent)
        : QObject(parent) {
        qApp->installEventFilter(this);
        // Focus gone to another program: the release may never reach this one.
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
            if (window == nullptr) {
                Released();
            }
        });
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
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

    static bool IsModifier(int key) {
        return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
               key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_unknown;
    }

    void Released() {
        m_held = false;
        auto waiting = std::exchange(m_waiting, {});
        for (auto &[context, action] : waiting) {
            if (context) {
                action();
            }
        }
    }

    bool m_held = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_waiting;
};

} // namespace

void AfterKeyRelease(QObject *context, std::function<void()> action) {
    HeldKey::Instance().Run(context, std::move(action));
}
