#pragma once

#include <QList>
#include <QObject>

class QRadioButton;

// Radio buttons that behave as one ring: the arrow keys move the focus and the check to the
// previous or next one, wrapping around, and only the checked one is a tab stop.
class RadioRing : public QObject {
    Q_OBJECT

public:
    RadioRing(QList<QRadioButton *> radios, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UpdateTabStops();

    QList<QRadioButton *> m_radios;
};
