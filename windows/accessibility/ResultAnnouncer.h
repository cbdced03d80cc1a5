#pragma once

#include <QWidget>

// A widget of no size that a screen reader speaks each time it appears: a conversion's result is
// announced there while the keyboard focus stays where it is and sighted users see nothing new.
// Qt 6.4 has no announcement event, and a screen reader passes over a text change in a control
// that does not have the focus.
class ResultAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit ResultAnnouncer(QWidget *parent);

    void Announce(const QString &text);
};
