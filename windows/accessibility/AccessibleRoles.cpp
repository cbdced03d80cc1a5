#include "AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace {

// The practical-information window is a plain QWidget, which Qt exposes as a filler: a screen
// reader then says its title and nothing of what it is. The result announcer is a notification,
// which Orca presents as soon as it is shown, wherever the focus is.
QAccessibleInterface *ProgramRole(const QString &className, QObject *object) {
    static const QHash<QString, QAccessible::Role> roles{
        {QStringLiteral("TfrmInfos"), QAccessible::Dialog},
        {QStringLiteral("ResultAnnouncer"), QAccessible::Notification},
    };
    const auto role = roles.constFind(className);
    if (role == roles.cend() || !object->isWidgetType()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget *>(object), *role);
}

} // namespace

void UseAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(ProgramRole);
        return true;
    }();
    Q_UNUSED(installed);
}
