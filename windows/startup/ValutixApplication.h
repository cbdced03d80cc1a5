#pragma once

#include "InstalledFaces.h"
#include "NumberSeparators.h"
#include "SettingsBroadcast.h"

#include <QApplication>

// The application object: name, version and icon, the style and the faces the layouts are drawn
// in, the program's one copy of the number separators, read from the locale before any window
// exists and again whenever the system reports a change of locale or of settings, and the last net
// for an error that escapes event delivery.
class ValutixApplication : public QApplication {
    Q_OBJECT

public:
    // The locale source must outlive the application. A style named on the command line
    // (-style NAME) is used as given; otherwise the program draws with Fusion in the desktop's
    // colours.
    ValutixApplication(int &argc, char **argv, const LocaleSource &locale);

    // The separators as last read; the reference stays valid, and current, as long as the
    // application lives.
    const NumberSeparators &Separators() const { return m_separators; }

    bool notify(QObject *receiver, QEvent *event) override;

protected:
    bool event(QEvent *event) override;

private:
    ValutixApplication(int &argc, char **argv, const LocaleSource &locale, bool styleNamed);

    void UseProgramStyle();
    void ReloadSeparators();

    const LocaleSource &m_locale;
    NumberSeparators m_separators;
    SettingsBroadcast m_settingsBroadcast;
    InstalledFaces m_installedFaces;
};
