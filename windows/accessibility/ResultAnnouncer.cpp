#include "ResultAnnouncer.h"

#include "AccessibleRoles.h"

#include <QAccessible>

ResultAnnouncer::ResultAnnouncer(QWidget *parent)
    : QWidget(parent) {
    UseAccessibleRoles();
    setFixedSize(0, 0);
    hide();
}

void ResultAnnouncer::Announce(const QString &text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // From the visible group of the result: a screen reader may pass over what a hidden widget
    // says.
    QAccessibleAnnouncementEvent event(parentWidget(), text);
    QAccessible::updateAccessibility(&event);
#else
    setAccessibleName(text);
    // Orca speaks a notification when it becomes visible; hiding it first makes the same result,
    // converted twice, spoken twice.
    hide();
    show();
#endif
}
