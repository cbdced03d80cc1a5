#include "FormActivation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

FormActivation::FormActivation(QWidget *form)
    : QObject(form)
    , m_form(form) {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            &FormActivation::OnFocusWindowChanged);
}

void FormActivation::OnFocusWindowChanged(QWindow *window) {
    // No window: another program has the focus; coming back from it is no activation.
    // Menus and tooltips do not take the focus from the window they belong to.
    if (window == nullptr || window->type() == Qt::Popup || window->type() == Qt::ToolTip) {
        return;
    }
    const Previous previous = m_previous;
    if (window == m_form->windowHandle()) {
        m_previous = Previous::Form;
        if (previous == Previous::Nothing || previous == Previous::ModelessWindow) {
            emit activated();
        }
        return;
    }
    const bool modal =
        window->modality() != Qt::NonModal || QGuiApplication::modalWindow() != nullptr;
    m_previous = modal ? Previous::ModalWindow : Previous::ModelessWindow;
}
