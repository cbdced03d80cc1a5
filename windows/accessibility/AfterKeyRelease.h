#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

// Runs an action that opens a window now when no key is held, else once the held key is released
// (or the program loses the focus first). A screen reader handles a key press on its own time:
// Orca 48, when it handles the press after the window it asked for has opened, takes the window's
// focused control for one it knows already and never says it. By the key's release the press is
// handled. Follows the program's keys from its construction on.
class AfterKeyRelease : public QObject {
    Q_OBJECT

public:
    explicit AfterKeyRelease(QObject *parent);

    // The action is dropped if `context` is destroyed meanwhile, and asked for once while one for
    // the same context waits: a shortcut held down repeats.
    void Run(QObject *context, std::function<void()> action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Released();

    bool m_held = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_waiting;
};
