/*
 * Builds each modal box as a local MessageDialog: it adds the buttons, names one as default for
 * Enter and one for Escape, then blocks in exec() until the box closes.
 */
#include "Dialogs.h"

#include "ApplicationTitle.h"
#include "ErrorBoxText.h"
#include "MessageDialog.h"

#include <QPushButton>

namespace {

// The one button is both default and escape button, so Enter and Escape end the box alike.
void ShowWithOk(QMessageBox::Icon icon, const QString &caption, const QString &text) {
    MessageDialog dialog(icon, caption, text);
    QPushButton *ok = dialog.AddButton(QStringLiteral("OK"));
    dialog.setDefaultButton(ok);
    dialog.setEscapeButton(ok);
    dialog.exec();
}

} // namespace

void ShowPlainMessage(const QString &text) {
    ShowWithOk(QMessageBox::NoIcon, ApplicationTitle(), text);
}

void ShowInformation(const QString &text) {
    ShowWithOk(QMessageBox::Information, QStringLiteral("Information"), text);
}

void ShowInformationWithCancel(const QString &text) {
    MessageDialog dialog(QMessageBox::Information, QStringLiteral("Information"), text);
    dialog.setDefaultButton(dialog.AddButton(QStringLiteral("OK")));
    dialog.setEscapeButton(dialog.AddButton(QStringLiteral("Cancel")));
    dialog.exec();
}

bool AskConfirmation(const QString &text) {
    MessageDialog dialog(QMessageBox::Question, QStringLiteral("Confirm"), text);
    QPushButton *yes = dialog.AddButton(QStringLiteral("&Yes"));
    dialog.setDefaultButton(yes);
    dialog.setEscapeButton(dialog.AddButton(QStringLiteral("&No")));
    dialog.exec();
    // True needs a click on Yes itself: Escape counts as No, and a box hidden by other code has no
    // clicked button.
    return dialog.clickedButton() == yes;
}

// The message goes through ErrorBoxText as UTF-8, so accented letters survive the round trip.
void ShowErrorBox(const QString &message) {
    const QString text = QString::fromStdString(ErrorBoxText(message.toStdString()));
    ShowWithOk(QMessageBox::Critical, ApplicationTitle(), text);
}
