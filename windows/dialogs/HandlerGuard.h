#pragma once

#include <functional>
#include <utility>

// Runs an event handler; an error that escapes it is shown in the error box and the program goes
// on with whatever state the handler left. Qt does not support exceptions passing through its own
// code, so every handler is entered through here.
void RunGuarded(const std::function<void()> &handler);

// The handler wrapped for connect().
template <typename Handler>
auto Guarded(Handler handler) {
    return [handler = std::move(handler)]() { RunGuarded(handler); };
}
