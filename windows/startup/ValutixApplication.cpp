#include "ValutixApplication.h"

#include "HandlerGuard.h"
#include "PixelArtIconEngine.h"

#include <QFont>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>
#include <string_view>

namespace {

// The 32 x 32 master, sharp at whatever size and density the desktop asks for.
QIcon ApplicationIcon() {
    return QIcon(new PixelArtIconEngine(QStringLiteral(":/icons/valutix.png")));
}

// Qt's own reading of the command line, which takes the argument away before the program sees it.
bool StyleNamed(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view argument(argv[i]);
        if (argument.starts_with("--")) {
            argument.remove_prefix(1);
        }
        if (argument.starts_with("-style=") || (argument == "-style" && i + 1 < argc)) {
            return true;
        }
    }
    return false;
}

} // namespace

ValutixApplication::ValutixApplication(int &argc, char **argv, const LocaleSource &locale)
    : ValutixApplication(argc, argv, locale, StyleNamed(argc, argv)) {
}

ValutixApplication::ValutixApplication(int &argc, char **argv, const LocaleSource &locale,
                                       bool styleNamed)
    : QApplication(argc, argv)
    , m_locale(locale)
    , m_separators(LoadNumberSeparators(locale))
    , m_settingsBroadcast([this] { ReloadSeparators(); }) {
    if (!styleNamed) {
        UseProgramStyle();
    }
    // The layouts are drawn in this face; fontconfig would pick DejaVu Sans, whose wider
    // letters clip captions, where Liberation Sans keeps Arial's narrow metrics. The marquee's
    // Arial, where it is not installed, takes the same metric twin that fontconfig would find.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    installEventFilter(&m_installedFaces);
    // No display name: Qt would append it to every window caption, the dialogs' included.
    setApplicationName(QStringLiteral("valutix"));
    setApplicationVersion(QStringLiteral(VALUTIX_VERSION));
    setDesktopFileName(QStringLiteral("io.github.valutix.valutix"));
    setWindowIcon(ApplicationIcon());
}

// The layouts are measured against Fusion, which is in every Qt, and which underlines each
// mnemonic letter at all times, where some desktop styles (Adwaita, Breeze) show them only while
// Alt is held. The desktop's colours stay, light or dark, whichever style or theme gave them.
void ValutixApplication::UseProgramStyle() {
    if (style()->name().compare(u"fusion", Qt::CaseInsensitive) == 0) {
        return;
    }
    // Every colour set by name: Qt would take an unnamed one from Fusion's own palette.
    const QPalette desktop = palette();
    QPalette colours;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            colours.setBrush(group, colorRole, desktop.brush(group, colorRole));
        }
    }
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    setPalette(colours);
}

bool ValutixApplication::notify(QObject *receiver, QEvent *event) {
    // Handlers catch their own errors; this catches what escapes any other code run by an event.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCaughtError();
        return false;
    }
}

void ValutixApplication::ReloadSeparators() {
    m_separators = LoadNumberSeparators(m_locale);
}

bool ValutixApplication::event(QEvent *event) {
    if (event->type() == QEvent::LocaleChange) {
        ReloadSeparators();
    }
    return QApplication::event(event);
}
