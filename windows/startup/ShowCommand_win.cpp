#include "ShowCommand.h"

#include <windows.h>

ShowCommand TakeShowCommand(int &, char **) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if ((startup.dwFlags & STARTF_USESHOWWINDOW) == 0) {
        return ShowCommand::Normal;
    }
    switch (startup.wShowWindow) {
    // A shortcut set to run minimized asks for the inactive form; the others come from programs
    // that start this one, and mean the same to its user.
    case SW_SHOWMINNOACTIVE:
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        return ShowCommand::Minimized;
    case SW_SHOWMAXIMIZED:
        return ShowCommand::Maximized;
    default:
        return ShowCommand::Normal;
    }
}
