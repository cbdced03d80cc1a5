#include "ValutixApplication.h"

#include "Dialogs.h"
#include "TScrollingLabel.h"

#include <QFont>
#include <QIcon>
#include <exception>

namespace {

// The sizes that window managers draw from a window's own icon: title bar, taskbar and task
// switcher, up to twice that on a high-density screen. Qt decodes every file added, and sends every
// size to the window system with each window; the desktop's launchers take the larger sizes from
// the installed icon theme.
QIcon ApplicationIcon() {
    QIcon icon(QStringLiteral(":/icons/valutix.png"));
    for (const int size : {16, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/valutix-%1.png").arg(size));
    }
    return icon;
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
    setDesktopFileName(QStringLiteral("io.github.valutix.Valutix"));
    setWindowIcon(ApplicationIcon());
    // A marquee tick that fails is reported like any handler's error; its timer keeps ticking.
    TScrollingLabel::SetErrorReporter(
        [](const std::exception &error) { ShowErrorBox(QString::fromUtf8(error.what())); });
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
