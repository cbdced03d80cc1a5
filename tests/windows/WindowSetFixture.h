#pragma once

#include "TFrmAbout.h"
#include "TFrmPrincipale.h"
#include "TfrmInfos.h"

#include <QApplication>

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
