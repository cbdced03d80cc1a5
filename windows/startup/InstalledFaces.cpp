#include "InstalledFaces.h"

#include "InstalledFamily.h"

#include <QEvent>
#include <QWidget>

bool InstalledFaces::eventFilter(QObject *watched, QEvent *event) {
    // A font a widget only inherits is put right on the widget it was set on, and comes back
    // inherited.
    if (event->type() != QEvent::FontChange || !watched->isWidgetType() ||
        !static_cast<QWidget *>(watched)->testAttribute(Qt::WA_SetFont)) {
        return false;
    }
    auto *widget = static_cast<QWidget *>(watched);
    QFont font = widget->font();
    const QString installed = InstalledFamily(font.family());
    if (installed != font.family()) {
        // Qt sends the change once the font is in place, so setting it again here is safe; the
        // new change comes back with an installed family and stops there.
        font.setFamily(installed);
        widget->setFont(font);
    }
    return false;
}
