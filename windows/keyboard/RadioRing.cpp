#include "RadioRing.h"

#include <QKeyEvent>
#include <QRadioButton>

namespace {

// -1 for the previous button, +1 for the next, 0 for any other key.
int StepOf(const QKeyEvent *event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return 0;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Down:
    case Qt::Key_Right:
        return 1;
    default:
        return 0;
    }
}

} // namespace

RadioRing::RadioRing(QList<QRadioButton *> radios, QObject *parent)
    : QObject(parent)
    , m_radios(std::move(radios)) {
    for (QRadioButton *radio : m_radios) {
        radio->installEventFilter(this);
        connect(radio, &QRadioButton::toggled, this, &RadioRing::UpdateTabStops);
    }
    UpdateTabStops();
}

bool RadioRing::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int step = StepOf(static_cast<QKeyEvent *>(event));
    const auto index = m_radios.indexOf(watched);
    if (step == 0 || index < 0) {
        return false;
    }
    const auto count = m_radios.size();
    QRadioButton *next = m_radios.at((index + step + count) % count);
    next->setFocus(Qt::TabFocusReason);
    next->setChecked(true);
    return true;
}

void RadioRing::UpdateTabStops() {
    // Qt would let Tab enter the group at the last focused button instead of the checked one.
    for (QRadioButton *radio : m_radios) {
        radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}
