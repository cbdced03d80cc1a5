#include "CommandLine.h"
#include "DisplayFailureGuard.h"
#include "ShowCommand.h"
#include "UserLocaleSource.h"
#include "ValutixApplication.h"
#include "WindowSet.h"
#include "XWaylandPreference.h"

int main(int argc, char *argv[]) {
    const ShowCommand show = TakeShowCommand(argc, argv);
    const CommandLine commandLine(argc, argv);
    if (const std::optional<int> status = commandLine.Answer(argc, argv)) {
        return *status;
    }
    PreferXWayland();
    UserLocaleSource locale;
    DisplayFailureGuard displayFailure;
    ValutixApplication application(argc, argv, locale);
    displayFailure.Release();
    WindowSet windows(application.Separators());
    windows.ShowMainWindow(show);
    return application.exec();
}
