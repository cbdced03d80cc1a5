#include "CommandLine.h"
#include "DisplayFailureGuard.h"
#include "IconicOption.h"
#include "SystemLocaleSource.h"
#include "ValutixApplication.h"
#include "WindowSet.h"

int main(int argc, char *argv[]) {
    const bool iconic = TakeIconicOption(argc, argv);
    const CommandLine commandLine(argc, argv);
    if (const std::optional<int> status = commandLine.Answer(argc, argv)) {
        return *status;
    }
    SystemLocaleSource locale;
    DisplayFailureGuard displayFailure;
    ValutixApplication application(argc, argv, locale);
    displayFailure.Release();
    WindowSet windows(application.Separators());
    windows.ShowMainWindow(iconic);
    return application.exec();
}
