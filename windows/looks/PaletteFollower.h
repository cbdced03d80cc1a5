#pragma once

#include <QObject>

class QWidget;

// The base of a colour rule for one widget: Apply runs again whenever the widget's palette changes,
// so a desktop switching between light and dark themes while the program runs is followed. Owned
// by the widget; the rule applies itself once when it is built.
class PaletteFollower : public QObject {
    Q_OBJECT

protected:
    explicit PaletteFollower(QWidget *widget);

    virtual void Apply() = 0;

    bool eventFilter(QObject *watched, QEvent *event) final;

private:
    QWidget *m_widget;
};
