#include "ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>

void SetClipboardText(const QString &text, const QWidget *) {
    QGuiApplication::clipboard()->setText(text);
}
