#pragma once

#include <QString>

// The font family to ask Qt for so that `family` is drawn as Qt would draw it, without a search
// Qt makes for a family that is not installed. That is the family itself when it is installed, or
// when no substitute is registered for it (QFont::insertSubstitution); otherwise the first of its
// substitutes that is installed, which Qt would end up with anyway, but only after asking the
// system for fallbacks of the missing family: a sorted pass over every installed font, a few
// million instructions on a desktop.
QString InstalledFamily(const QString &family);
