/*
 * Catches whatever a handler throws, then rethrows it inside a second try block, so that its type
 * picks the text to show.
 */
#include "HandlerGuard.h"

#include "Dialogs.h"

#include <QString>
#include <exception>

void RunGuarded(const std::function<void()> &handler) {
    try {
        handler();
    } catch (...) {
        ShowCaughtError();
    }
}

void ShowCaughtError() {
    try {
        throw;
    } catch (const std::exception &error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unknown error"));
    }
}
