#pragma once

#include <QString>

// The program's modal dialogs. Each returns once the user has closed it.

// Caption the application title, no icon, "OK".
void ShowPlainMessage(const QString &text);

// "Information" with the information icon and "OK" alone.
void ShowInformation(const QString &text);

// "Information" with "OK" and "Cancel"; which one closed it does not matter to the program.
void ShowInformationWithCancel(const QString &text);

// "Confirm" with the question icon, "&Yes" (Enter) and "&No" (Escape, close box). True on Yes.
bool AskConfirmation(const QString &text);

// An error that escaped a handler: caption the application title, error icon, "OK", and the
// message with a final period where it lacks one.
void ShowErrorBox(const QString &message);
