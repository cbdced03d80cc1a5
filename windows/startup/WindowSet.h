#pragma once

#include "ShowCommand.h"

#include <memory>

class CloseWhileModal;
struct NumberSeparators;
class TFrmAbout;
class TFrmPrincipale;
class TfrmInfos;

// The program's windows, the one instance of each, created in a fixed order and destroyed last
// created first once the message loop has ended. The set answers the main window's requests for
// the two others, so that no window reaches another, and keeps the relations that the desktop
// sees: one taskbar entry, the program minimized as a whole, a close request to the main window
// that ends the program even while a modal window is open. The main window is built at start-up;
// the about and information windows, which most runs never open, by the first request for either
// (a few milliseconds, which start-up and its memory are spared).
class WindowSet {
public:
    // The main window reads and writes amounts with these separators, which must outlive it.
    explicit WindowSet(const NumberSeparators &separators);
    ~WindowSet();
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    // As the launcher asked; started minimized, the secondary windows stay hidden.
    void ShowMainWindow(ShowCommand command = ShowCommand::Normal);

private:
    void BuildSecondaryWindows();

    // Destroyed from the last up: the close filter, then the windows, last created first.
    std::unique_ptr<TFrmPrincipale> m_principale;
    std::unique_ptr<TFrmAbout> m_about;
    std::unique_ptr<TfrmInfos> m_infos;
    std::unique_ptr<CloseWhileModal> m_closeWhileModal;
};
