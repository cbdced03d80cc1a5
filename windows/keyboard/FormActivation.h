#pragma once

#include <QObject>

class QWindow;
class QWidget;

// Tells when a window becomes the program's focused window after no window, or another
// modeless window of the program, had the focus: not when a modal dialog closes, nor when the
// user comes back from another program.
class FormActivation : public QObject {
    Q_OBJECT

public:
    explicit FormActivation(QWidget *form);

signals:
    void activated();

private:
    enum class Previous { Nothing, Form, ModelessWindow, ModalWindow };

    void OnFocusWindowChanged(QWindow *window);

    QWidget *m_form;
    Previous m_previous = Previous::Nothing;
};
