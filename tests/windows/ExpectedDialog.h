/*
 * Describes the message dialogs the tests expect and compares them with what the dialog driver
 * recorded. The constants in Expected first define the kinds of box, without a text, and then
 * derive the program's messages from them through WithText. A test hands a DialogSeen and one of
 * these to QCOMPARE_DIALOG, which fails with the text that DifferenceFrom returns.
 */
#pragma once

#include "DialogDriver.h"

#include <QMessageBox>
#include <QStringList>
#include <QTest>

// What the user must see of one of the program's message dialogs. Every caption, button and
// wording that the tests expect of a dialog is written once, below.
struct ExpectedDialog {
    // The constants below fill the fields by position. Swapping two of the same type, such as the
    // default and escape buttons, would still compile.
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Captions keep the ampersand of their mnemonic, as in "&Yes", because the driver records the
    // raw button text.
    QStringList buttons; // left to right
    QString defaultButton;
    QString escapeButton;
    QString text; // empty: any text

    // Changes a copy, so one constant can be the base of several messages.
    ExpectedDialog WithText(const QString &wording) const {
        ExpectedDialog dialog = *this;
        dialog.text = wording;
        return dialog;
    }

    // Empty when `seen` is this dialog, else what differs.
    QString DifferenceFrom(const DialogSeen &seen) const {
        // The other fields of `seen` hold only defaults in this case, and comparing them would
        // bury the real cause.
        if (!seen.shown) {
            return QStringLiteral("no dialog was shown");
        }
        // Collects all differences instead of stopping at the first, so one failing run tells the
        // whole story.
        QStringList differences;
        const auto compare = [&differences](const char *what, const QString &got,
                                            const QString &wanted) {
            if (got != wanted) {
                // One arg() call with three values replaces the markers in a single pass, so a
                // "%1" inside a dialog's own text is left alone.
                differences << QStringLiteral("%1 \"%2\", expected \"%3\"").arg(what, got, wanted);
            }
        };
        compare("caption", seen.caption, caption);
        // Icons appear as their enum values: an information box where an error box was expected
        // reads icon "1", expected "3".
        compare("icon", QString::number(seen.icon), QString::number(icon));
        // Joining makes order and number count: "OK|Cancel" differs from "Cancel|OK".
        compare("buttons", seen.buttons.join(u'|'), buttons.join(u'|'));
        compare("default button", seen.defaultButton, defaultButton);
        compare("escape button", seen.escapeButton, escapeButton);
        // The kinds of box have no text and so match any wording. An empty wording given to
        // WithText has the same effect.
        if (!text.isEmpty()) {
            compare("text", seen.text, text);
        }
        return differences.join(QStringLiteral("; "));
    }
};

namespace Expected {

// The five kinds of box.
inline const ExpectedDialog kPlainMessage{
    QStringLiteral("Valutix v2"), QMessageBox::NoIcon, {QStringLiteral("OK")}, "OK", "OK", {}};
inline const ExpectedDialog kInformation{QStringLiteral("Information"),
                                         QMessageBox::Information,
                                         {QStringLiteral("OK")},
                                         "OK",
                                         "OK",
                                         {}};
// Here Enter and Escape lead to different buttons, unlike in the boxes with OK alone.
inline const ExpectedDialog kInformationWithCancel{QStringLiteral("Information"),
                                                   QMessageBox::Information,
                                                   {QStringLiteral("OK"), QStringLiteral("Cancel")},
                                                   "OK",
                                                   "Cancel",
                                                   {}};
inline const ExpectedDialog kConfirmation{QStringLiteral("Confirm"),
                                          QMessageBox::Question,
                                          {QStringLiteral("&Yes"), QStringLiteral("&No")},
                                          "&Yes",
                                          "&No",
                                          {}};
// Differs from the plain message only in its icon.
inline const ExpectedDialog kErrorBox{
    QStringLiteral("Valutix v2"), QMessageBox::Critical, {QStringLiteral("OK")}, "OK", "OK", {}};

// The program's own messages.
inline const ExpectedDialog kEmptyAmount =
    kPlainMessage.WithText(QStringLiteral("Vous devez saisir un chiffre"));
// The comparison is exact, so the blank at the end is part of the wording.
inline const ExpectedDialog kLetterRefused = kInformation.WithText(
    QStringLiteral("Vous ne pouvez pas saisir de lettres, uniquement des chiffres. "));
inline const ExpectedDialog kCopied = kInformationWithCancel.WithText(
    QStringLiteral("Le montant a bien été copié dans le presse-papiers."));
inline const ExpectedDialog kQuitQuestion =
    kConfirmation.WithText(QStringLiteral("Êtes-vous sûr(e) de vouloir quitter ?"));

} // namespace Expected

// Fails the test, saying what differs, unless `seen` is the `expected` dialog.
#define QCOMPARE_DIALOG(seen, expected)                                                            \
    do {                                                                                           \
        const QString difference = (expected).DifferenceFrom(seen);                                \
        QVERIFY2(difference.isEmpty(), qPrintable(difference));                                    \
    } while (false)
