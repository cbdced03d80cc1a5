#include "ResultAnnouncer.h"

#include "AccessibleRoles.h"

ResultAnnouncer::ResultAnnouncer(QWidget *parent)
    : QWidget(parent) {
    UseAccessibleRoles();
    setFixedSize(0, 0);
    hide();
}

void ResultAnnouncer::Announce(const QString &text) {
    setAccessibleName(text);
    // Orca speaks a notification when it becomes visible; hiding it first makes the same result,
    // converted twice, spoken twice.
    hide();
    show();
}
