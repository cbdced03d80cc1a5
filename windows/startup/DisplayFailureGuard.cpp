#include "DisplayFailureGuard.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

DisplayFailureGuard *activeGuard = nullptr;

QByteArray EnvironmentValue(const char *name) {
    return qEnvironmentVariableIsSet(name) ? '"' + qgetenv(name) + '"' : QByteArray("non défini");
}

} // namespace

DisplayFailureGuard::DisplayFailureGuard()
    : m_previous(qInstallMessageHandler(&DisplayFailureGuard::Handle)) {
    activeGuard = this;
}

DisplayFailureGuard::~DisplayFailureGuard() {
    Release();
    activeGuard = nullptr;
}

void DisplayFailureGuard::Release() {
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(m_mutex);
        if (m_released) {
            return;
        }
        // Setting the flag and emptying the queue under one lock means that a message is either
        // replayed below or passed straight on by Handle.
        m_released = true;
        held.swap(m_held);
    }
    qInstallMessageHandler(m_previous);
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        m_previous(message.type, context, message.text);
    }
}

void DisplayFailureGuard::Handle(QtMsgType type, const QMessageLogContext &context,
                                 const QString &text) {
    if (type == QtFatalMsg) {
        // Qt would abort once this returns, so the program ends here; the warnings held so far
        // only restate the failure.
        // NOLINTNEXTLINE(cert-err33-c): the program aborts next, with nowhere else to report to.
        std::fprintf(stderr,
                     "valutix : impossible d’ouvrir l’affichage (DISPLAY %s, WAYLAND_DISPLAY %s)\n",
                     EnvironmentValue("DISPLAY").constData(),
                     EnvironmentValue("WAYLAND_DISPLAY").constData());
        // Ends without running destructors or exit handlers, as the application object is only
        // half built.
        std::_Exit(1);
    }
    DisplayFailureGuard &guard = *activeGuard;
    const std::lock_guard lock(guard.m_mutex);
    if (guard.m_released) {
        // Another thread's message that reached this handler while it was being replaced.
        guard.m_previous(type, context, text);
        return;
    }
    // The category is copied because the context's pointer need not outlive this call.
    guard.m_held.push_back({type, QByteArray(context.category), text});
}
