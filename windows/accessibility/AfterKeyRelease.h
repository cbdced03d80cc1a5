#pragma once

#include <QObject>
#include <functional>

// Runs an action that opens a window now when no key is held, else once the held key is released
// (or the program loses the focus first). A screen reader handles a key press on its own time:
// Orca 48, when it handles the press after the window it asked for has opened, takes the window's
// focused control for one it knows already and never says it. By the key's release the press is
// handled. The action is dropped if `context` is destroyed meanwhile, and asked for once while one
// for the same context waits.
void AfterKeyRelease(QObject *context, std::function<void()> action);
