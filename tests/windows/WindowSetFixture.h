#pragma once

#include "DialogDriver.h"
#include "NumberSeparators.h"
#include "TFrmAbout.h"
#include "TFrmPrincipale.h"
#include "TfrmInfos.h"
#include "WindowSet.h"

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

    // Builds the windows, shows the main window and waits until it is active and the two others
    // are built behind it.
    void Start() {
        Build();
        m_windows->ShowMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
        QVERIFY(QTest::qWaitFor([] { return InfosWindow() != nullptr; }));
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
