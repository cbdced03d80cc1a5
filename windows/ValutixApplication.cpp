#include "ValutixApplication.h"

#include "Dialogs.h"
#include "PixelArtIconEngine.h"

#include <QFont>
#include <QIcon>
#include <exception>

namespace {

// The 32 x 32 master, sharp at whatever size and density the desktop asks for.
QIcon ApplicationIcon() {
    return QIcon(new PixelArtIconEngine(QStringLiteral(":/icons/valutix.png")));
}

} // namespace

ValutixApplication::ValutixApplication(int &argc, char **argv, const LocaleSource &locale)
    : QApplication(argc, argv)
    , m_locale(locale)
    , m_separators(ReadNumberSeparators(locale)) {
    // The layouts are drawn in this face; fontconfig would pick DejaVu Sans, whose wider
    // letters clip captions, where Liberation Sans keeps Arial's narrow metrics.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // No display name: Qt would append it to every window caption, the dialogs' included.
    setApplicationName(QStringLiteral("valutix"));
    setApplicationVersion(QStringLiteral(VALUTIX_VERSION));
    setDesktopFileName(QStringLiteral("io.github.valutix.valutix"));
    setWindowIcon(ApplicationIcon());
}

bool ValutixApplication::notify(QObject *receiver, QEvent *event) {
    // Handlers catch their own errors; this catches what escapes any other code run by an event.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
        return false;
    }
}

bool ValutixApplication::event(QEvent *event) {
    if (event->type() == QEvent::LocaleChange) {
        m_separators = ReadNumberSeparators(m_locale);
    }
    return QApplication::event(event);
}
