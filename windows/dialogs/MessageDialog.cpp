#include "MessageDialog.h"

#include "ActivationReturn.h"
#include "ClipboardText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

MessageDialog::MessageDialog(Icon icon, const QString &caption, const QString &text)
    : QMessageBox(icon, caption, text, NoButton, QApplication::activeWindow()) {
    // Left to guess the format, Qt could take a message that looks like HTML for markup and hide
    // its tags.
    setTextFormat(Qt::PlainText);
}

QPushButton *MessageDialog::AddButton(const QString &caption) {
    // One role for all, so that no platform button order rearranges them.
    QPushButton *button = addButton(caption, ActionRole);
    m_buttons.append(button);
    return button;
}

int MessageDialog::exec() {
    // Stays alive until the box has closed, since its destructor runs only after the nested exec()
    // returns.
    const ActivationReturn activation(parentWidget());
    return QMessageBox::exec();
}

QString MessageDialog::CopyText() const {
    const QString rule = QString(27, u'-') + QStringLiteral("\r\n");
    QString captions;
    for (const QPushButton *button : m_buttons) {
        captions += QString(button->text()).remove(u'&') + QStringLiteral("   ");
    }
    return rule + windowTitle() + QStringLiteral("\r\n") + rule + text() + QStringLiteral("\r\n") +
           rule + captions + QStringLiteral("\r\n") + rule;
}

void MessageDialog::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Copy)) {
        SetClipboardText(CopyText(), this);
        QApplication::beep();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void MessageDialog::showEvent(QShowEvent *event) {
    // The box has its final size only once QMessageBox has laid it out here.
    QMessageBox::showEvent(event);
    // The frame includes the title bar, and move() places the frame's corner too, so both work in
    // the same coordinates.
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}
