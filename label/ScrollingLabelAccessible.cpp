/*
 * Lets assistive technology read the scrolling label as static text. Install registers a factory
 * with Qt, which calls it when an object's interface is wanted; other text kinds than the name
 * keep QAccessibleWidget's answer.
 */
#include "ScrollingLabelAccessible.h"

#include "TScrollingLabel.h"

namespace {

QAccessibleInterface *CreateInterface(const QString &className, QObject *object) {
    if (className == QLatin1String(TScrollingLabel::staticMetaObject.className())) {
        return new ScrollingLabelAccessible(static_cast<TScrollingLabel *>(object));
    }
    // Null tells Qt that this factory doesn't handle the class.
    return nullptr;
}

} // namespace

ScrollingLabelAccessible::ScrollingLabelAccessible(TScrollingLabel *label)
    : QAccessibleWidget(label, QAccessible::StaticText) {
}

QString ScrollingLabelAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) {
        return static_cast<const TScrollingLabel *>(widget())->Caption();
    }
    return QAccessibleWidget::text(kind);
}

void ScrollingLabelAccessible::Install() {
    // The static's initializer runs on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(CreateInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
