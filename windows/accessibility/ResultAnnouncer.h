#pragma once

#include <QWidget>

// Speaks a conversion's result at once while the keyboard focus stays where it is and sighted users
// see nothing new: a screen reader passes over a text change in a control that does not have the
// focus. Qt 6.8 sends an announcement. Qt 6.4 has none: there this is a notification of no size,
// which a screen reader speaks each time it appears.
class ResultAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit ResultAnnouncer(QWidget *parent);

    void Announce(const QString &text);
};
