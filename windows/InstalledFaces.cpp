#include "InstalledFaces.h"

#include "InstalledFamily.h"

#include <QEvent>
#include <QWidget>

bool InstalledFaces::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FontChange && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        QFont font = widget->font();
        const QString installed = InstalledFamily(font.family());
        if (installed != font.family()) {
            // Qt sends the change once the font is in place, so setting it again here is safe;
            // the new change comes back with an installed family and stops there.
            font.setFamily(installed);
            widget->setFont(font);
        }
    }
    return QObject::eventFilter(watched, event);
}
