#include "SystemLocaleSource.h"
#include "ValutixApplication.h"
#include "WindowSet.h"

int main(int argc, char *argv[]) {
    SystemLocaleSource locale;
    ValutixApplication application(argc, argv, locale);
    WindowSet windows(application.Separators());
    windows.ShowMainWindow();
    return application.exec();
}
