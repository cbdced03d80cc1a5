#pragma once

#include <QList>
#include <QMessageBox>

// A message box as the program shows them: modal to the application, owned by the active window
// but centred on the screen, its buttons in the order they were added, and Ctrl+C copying the whole
// box as text on every platform.
class MessageDialog : public QMessageBox {
    Q_OBJECT

public:
    MessageDialog(Icon icon, const QString &caption, const QString &text);

    QPushButton *AddButton(const QString &caption);

    // Gives the activation back to the window that had it, as the desktop does for an owned box.
    int exec() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // What Ctrl+C copies: a line of hyphens, the caption, hyphens, the text, hyphens, the button
    // captions without "&" each followed by three blanks, hyphens; every line ends with CR LF.
    QString CopyText() const;

    QList<QPushButton *> m_buttons;
};
