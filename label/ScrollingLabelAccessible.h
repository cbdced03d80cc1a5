#pragma once

#include <QAccessibleWidget>

class TScrollingLabel;

// What a screen reader sees of a scrolling label: static text named by its caption, whatever
// part of it is scrolled into view.
class ScrollingLabelAccessible : public QAccessibleWidget {
public:
    explicit ScrollingLabelAccessible(TScrollingLabel *label);

    QString text(QAccessible::Text kind) const override;

    // Registers the interface with Qt's accessibility; later calls do nothing.
    static void Install();
};
