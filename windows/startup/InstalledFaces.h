#pragma once

#include <QObject>

// Installed on the application: a widget whose font names a face that is not installed, such as
// the layouts' "MS Sans Serif", takes the installed substitute Qt would draw it in (see
// InstalledFamily) as soon as the font is set, before anything is measured or drawn with it. The
// face on screen is the same; start-up skips Qt's fallback search for each missing face, and the
// windows and the marquee share one loaded font.
class InstalledFaces : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
