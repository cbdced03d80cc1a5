#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

// The menu bar holds the focus only while it is worked from the keyboard, as a desktop's does:
// F10 enters that mode like an Alt tap, and the focus that the window gives back to the bar once
// the mode is over (after a modal box opened from it, when the window is active again) goes to
// the control that had it before the bar.
class MenuBarFocus : public QObject {
    Q_OBJECT

public:
    explicit MenuBarFocus(QMenuBar *menuBar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void EnterKeyboardMode() const;

    QMenuBar *m_menuBar;
    QPointer<QWidget> m_control;
};
