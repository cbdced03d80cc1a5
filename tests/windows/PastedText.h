#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// The clipboard's text as another program pastes it. On Windows that is the native Unicode text:
// Qt's own reading turns its CR LF line ends into LF.
inline QString PastedText() {
#ifdef Q_OS_WIN
    QString text;
    if (OpenClipboard(nullptr)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto *locked = static_cast<const wchar_t *>(GlobalLock(data))) {
                text = QString::fromWCharArray(locked);
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
    }
    return text;
#else
    return QGuiApplication::clipboard()->text();
#endif
}
