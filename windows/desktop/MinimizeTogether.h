#pragma once

#include <QObject>

class QWidget;

// Minimizing the main window minimizes the program as a whole: a secondary window that is open
// leaves the screen with it and comes back in its former state (normal, maximized or minimized)
// when the main window is restored, whether or not the window manager groups the windows.
class MinimizeTogether : public QObject {
    Q_OBJECT

public:
    MinimizeTogether(QWidget *mainWindow, QWidget *secondary);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_mainWindow;
    QWidget *m_secondary;
    bool m_hiddenWithMain = false;
};
