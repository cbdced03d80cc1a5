#pragma once

#include <QString>

// The program's title: the main window's caption, and that of the plain message and the error box.
inline QString ApplicationTitle() {
    return QStringLiteral("Valutix v2");
}
