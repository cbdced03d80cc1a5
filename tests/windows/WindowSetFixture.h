#pragma once

#include "Control.h"
#include "DialogDriver.h"
#include "NumberSeparators.h"
#include "TFrmAbout.h"
#include "TFrmPrincipale.h"
#include "TfrmInfos.h"
#include "WindowSet.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <memory>

// The program's one window of a class, or null while there is none.
template <typename Window>
Window *TheWindow() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget)) {
            return window;
        }
    }
    return nullptr;
}

inline TFrmPrincipale *MainWindow() {
    return TheWindow<TFrmPrincipale>();
}

inline TFrmAbout *AboutWindow() {
    return TheWindow<TFrmAbout>();
}

inline TfrmInfos *InfosWindow() {
    return TheWindow<TfrmInfos>();
}

// The windows as start-up builds them, with French separators, for a test's init and cleanup.
class WindowSetFixture {
public:
    // Builds the windows without showing any.
    void Build() { m_windows = std::make_unique<WindowSet>(m_separators); }

    // Builds the windows, shows the main window and waits until it is active.
    void Start() {
        Build();
        m_windows->ShowMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
    }

    // The about and information windows as the first command for either builds them: the
    // information window is opened by its menu item, then hidden again, and the main window is
    // active once more.
    static void BuildOthers() {
        Control<QAction>(MainWindow(), "InfosPratiques1")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(InfosWindow()));
        InfosWindow()->hide();
        QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
    }

    // Drops the dialog answers still waiting, then destroys the windows.
    void Stop() {
        CancelDialogAnswers();
        m_windows.reset();
    }

    WindowSet &Windows() { return *m_windows; }

private:
    const NumberSeparators m_separators{",", " "};
    std::unique_ptr<WindowSet> m_windows;
};
