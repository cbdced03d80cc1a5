#include "CloseWhileModal.h"

#include <QApplication>
#include <QWidget>

void CloseWhileModal::CloseAll() {
    // Hiding a modal window ends its loop; a message box so closed gives no answer, so the
    // command that asked goes no further. Then every loop, the application's last, ends.
    while (QWidget *modal = QApplication::activeModalWidget()) {
        modal->hide();
    }
    QCoreApplication::exit(0);
}
