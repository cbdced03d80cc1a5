/*
 * Takes -iconic out of argv before Qt reads it; the declaration order destroys the windows before
 * the application, and the locale last.
 */
#include "IconicOption.h"
#include "SystemLocaleSource.h"
#include "ValutixApplication.h"
#include "WindowSet.h"

int main(int argc, char *argv[]) {
    const bool iconic = TakeIconicOption(argc, argv);
    SystemLocaleSource locale;
    ValutixApplication application(argc, argv, locale);
    WindowSet windows(application.Separators());
    windows.ShowMainWindow(iconic);
    return application.exec();
}
