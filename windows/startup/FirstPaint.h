#pragma once

#include <QObject>

class QWidget;

// Tells, once, that a shown window has painted for the first time. The signal comes from the event
// loop after the paint has reached the screen, so that work the first picture does not need can
// wait behind it instead of delaying it.
class FirstPaint : public QObject {
    Q_OBJECT

public:
    // The window must have been shown, so that it has its native window.
    explicit FirstPaint(QWidget *window);

signals:
    void painted();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
