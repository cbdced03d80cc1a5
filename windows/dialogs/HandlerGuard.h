#pragma once

#include <functional>
#include <utility>

// Runs an event handler; an error that escapes it is shown in the error box and the program goes
// on with whatever state the handler left. Qt does not support exceptions passing through its own
// code, so every handler that a window connects to a control or a menu command is entered through
// here; ValutixApplication::notify catches what escapes any other code run by an event.
void RunGuarded(const std::function<void()> &handler);

// The handler wrapped for connect().
template <typename Handler>
auto Guarded(Handler handler) {
    return [handler = std::move(handler)]() { RunGuarded(handler); };
}

// Shows the error being caught in the error box: its message, or "Unknown error" for an error of a
// type that carries none, which should never come but must not end the program unseen. Only
// inside a catch block.
void ShowCaughtError();
