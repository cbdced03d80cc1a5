#pragma once

#include <QList>
#include <QObject>

class QAction;
class QKeyEvent;
class QPushButton;
class QWidget;

// The key precedences of a window that is not a dialog: menu shortcuts before the focused control,
// button mnemonics before the menu bar, mnemonic letters alone on buttons and radio buttons, and
// Enter for the focused push button or else the default one.
class KeyRouter : public QObject {
    Q_OBJECT

public:
    // Watches the window and every control of it that can take the focus.
    KeyRouter(QWidget *window, QPushButton *defaultButton, QList<QPushButton *> buttons,
              QList<QAction *> menuActions);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool OnShortcutOverride(QKeyEvent *event) const;
    bool OnKeyPress(QObject *watched, QKeyEvent *event) const;
    bool IsMenuShortcut(const QKeyEvent *event) const;
    QPushButton *ButtonWithMnemonic(int key) const;
    QPushButton *ButtonForEnter(QObject *watched) const;
    void ShowDefaultFrame(QWidget *focus) const;

    QPushButton *m_defaultButton;
    QList<QPushButton *> m_buttons;
    QList<QAction *> m_menuActions;
};
