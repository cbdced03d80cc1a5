#pragma once

#include <QFontDatabase>
#include <QString>

// The family a window's font carries for a face its layout names: the face itself where it is
// installed, otherwise Liberation Sans, the metric twin the program draws it in.
inline QString LayoutFace(const QString &family) {
    return QFontDatabase::hasFamily(family) ? family : QStringLiteral("Liberation Sans");
}
