#include "CloseWhileModal.h"

#include <QApplication>
#include <QWidget>
#include <windows.h>

CloseWhileModal::CloseWhileModal(QWidget *mainWindow)
    : m_mainWindow(mainWindow) {
    qApp->installNativeEventFilter(this);
}

CloseWhileModal::~CloseWhileModal() {
    qApp->removeNativeEventFilter(this);
}

bool CloseWhileModal::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "windows_generic_MSG" || QApplication::activeModalWidget() == nullptr) {
        return false;
    }
    const auto *request = static_cast<const MSG *>(message);
    if (request->message != WM_CLOSE ||
        request->hwnd != reinterpret_cast<HWND>(m_mainWindow->internalWinId())) {
        return false;
    }
    CloseAll();
    return true;
}
