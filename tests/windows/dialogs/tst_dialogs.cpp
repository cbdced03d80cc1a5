#include "DialogDriver.h"
#include "Dialogs.h"
#include "ExpectedDialog.h"
#include "FixedLocaleSource.h"
#include "PastedText.h"
#include "ValutixApplication.h"

#include <QClipboard>
#include <QLabel>
#include <QtTest>

using DialogCall = std::function<void()>;
// Lets a test data column carry the call.
Q_DECLARE_METATYPE(DialogCall)
Q_DECLARE_METATYPE(QMessageBox::Icon)

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void dialogShape_data();
    void dialogShape();
    void confirmationAnswer_data();
    void confirmationAnswer();
    void errorBoxPeriod_data();
    void errorBoxPeriod();
    void ctrlCCopiesTheWholeDialog_data();
    void ctrlCCopiesTheWholeDialog();
};

void TestDialogs::dialogShape_data() {
    // A row stores the call instead of making it: run here, the dialog would open with no answer
    // waiting.
    QTest::addColumn<DialogCall>("show");
    QTest::addColumn<ExpectedDialog>("expected");

    QTest::newRow("plain message") << DialogCall([] { ShowPlainMessage("Texte"); })
                                   << Expected::kPlainMessage.WithText("Texte");
    QTest::newRow("information") << DialogCall([] { ShowInformation("Texte"); })
                                 << Expected::kInformation.WithText("Texte");
    QTest::newRow("information with cancel")
        << DialogCall([] { ShowInformationWithCancel("Texte"); })
        << Expected::kInformationWithCancel.WithText("Texte");
    QTest::newRow("confirmation") << DialogCall([] { AskConfirmation("Texte"); })
                                  << Expected::kConfirmation.WithText("Texte");
    // The expected text has a period that the message lacks, because ShowErrorBox adds one;
    // errorBoxPeriod covers when it does.
    QTest::newRow("error box") << DialogCall([] { ShowErrorBox("Texte"); })
                               << Expected::kErrorBox.WithText("Texte.");
}

void TestDialogs::dialogShape() {
    QFETCH(DialogCall, show);
    QFETCH(ExpectedDialog, expected);
    // Shared with the driver's timer, so the record lives as long as either of them needs it.
    auto seen = std::make_shared<DialogSeen>();
    // Escape closes every kind of box, as each has an escape button, be it OK, Cancel or "&No".
    AnswerNextDialog(PressKey(Qt::Key_Escape), seen);
    show();
    QCOMPARE_DIALOG(*seen, expected);
    // Centred on the screen, give or take a pixel of rounding.
    QVERIFY2(seen->centreOffset.manhattanLength() <= 2,
             qPrintable(
                 QString("offset %1,%2").arg(seen->centreOffset.x()).arg(seen->centreOffset.y())));
}

void TestDialogs::confirmationAnswer_data() {
    QTest::addColumn<std::function<void(QMessageBox *)>>("answer");
    QTest::addColumn<bool>("yes");

    QTest::newRow("Enter") << PressKey(Qt::Key_Return) << true;
    // The caption must match the button's text exactly, ampersand included; otherwise
    // ButtonCaptioned returns null and ClickButton calls through it.
    QTest::newRow("Yes") << ClickButton("&Yes") << true;
    QTest::newRow("Alt+Y") << PressKey(Qt::Key_Y, Qt::AltModifier) << true;
    QTest::newRow("No") << ClickButton("&No") << false;
    QTest::newRow("Escape") << PressKey(Qt::Key_Escape) << false;
    // Closing the window counts as pressing the escape button, here "&No". The lambda is wrapped
    // in std::function because a value's type must be exactly that of its column.
    QTest::newRow("close box") << std::function<void(QMessageBox *)>([](QMessageBox *box) {
        box->close();
    }) << false;
}

void TestDialogs::confirmationAnswer() {
    QFETCH(std::function<void(QMessageBox *)>, answer);
    auto seen = std::make_shared<DialogSeen>();
    AnswerNextDialog(answer, seen);
    const bool yes = AskConfirmation(Expected::kQuitQuestion.text);
    // The answer alone would not tell that a box was seen and recorded.
    QVERIFY(seen->shown);
    QTEST(yes, "yes");
}

void TestDialogs::errorBoxPeriod_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("letter") << "Floating point overflow"
                            << "Floating point overflow.";
    QTest::newRow("quote") << "'abc' is not a valid floating point value"
                           << "'abc' is not a valid floating point value.";
    QTest::newRow("question mark") << "Vraiment?"
                                   << "Vraiment?.";
    QTest::newRow("period") << "Fini."
                            << "Fini.";
    QTest::newRow("exclamation") << "Fini!"
                                 << "Fini!";
    QTest::newRow("blank") << "Fini "
                           << "Fini ";
    QTest::newRow("accented letter") << "Réessayé"
                                     << "Réessayé.";
    // A pasted amount quoted in the message: its markup is shown, not obeyed.
    QTest::newRow("markup") << "'<b>12</b>' is not a valid floating point value"
                            << "'<b>12</b>' is not a valid floating point value.";
    QTest::newRow("markup at the end") << "<i>12</i>"
                                       << "<i>12</i>.";
}

// The box shows the message with the period rule applied, drawn as plain text.
void TestDialogs::errorBoxPeriod() {
    QFETCH(QString, message);
    auto seen = std::make_shared<DialogSeen>();
    bool drawnPlain = false;
    AnswerNextDialog(
        [&drawnPlain](QMessageBox *box) {
            auto *label = box->findChild<QLabel *>("qt_msgbox_label");
            QVERIFY(label != nullptr);
            const QImage shown = label->grab().toImage();
            const Qt::TextFormat format = label->textFormat();
            label->setTextFormat(Qt::PlainText);
            drawnPlain = label->grab().toImage() == shown;
            label->setTextFormat(format);
            QTest::keyClick(box, Qt::Key_Return);
        },
        seen);
    ShowErrorBox(message);
    QFETCH(QString, shown);
    QCOMPARE_DIALOG(*seen, Expected::kErrorBox.WithText(shown));
    QVERIFY(drawnPlain);
}

void TestDialogs::ctrlCCopiesTheWholeDialog_data() {
    QTest::addColumn<DialogCall>("show");
    QTest::addColumn<QString>("copied");

    // The copied text is caption, message and buttons, each between rules of 27 hyphens, with CR
    // LF line ends. Each button is followed by three blanks and loses its ampersand: "&Yes" and
    // "&No" give "Yes   No   ".
    const QString rule = QString(27, '-') + "\r\n";
    const QString &quit = Expected::kQuitQuestion.text;
    const QString &copied = Expected::kCopied.text;
    const QString &empty = Expected::kEmptyAmount.text;
    // The lambdas capture the texts by copy, as the rows run after this function has returned.
    QTest::newRow("confirmation") << DialogCall([quit] {
        AskConfirmation(quit);
    }) << rule + "Confirm\r\n" + rule + quit + "\r\n" + rule + "Yes   No   \r\n" + rule;
    QTest::newRow("information with cancel")
        << DialogCall([copied] { ShowInformationWithCancel(copied); })
        << rule + "Information\r\n" + rule + copied + "\r\n" + rule + "OK   Cancel   \r\n" + rule;
    QTest::newRow("plain message")
        << DialogCall([empty] { ShowPlainMessage(empty); })
        << rule + "Valutix v2\r\n" + rule + empty + "\r\n" + rule + "OK   \r\n" + rule;
    // What is copied is the text shown, with the period ShowErrorBox added.
    QTest::newRow("error box") << DialogCall([] { ShowErrorBox("Floating point overflow"); })
                               << rule + "Valutix v2\r\n" + rule + "Floating point overflow.\r\n" +
                                      rule + "OK   \r\n" + rule;
}

void TestDialogs::ctrlCCopiesTheWholeDialog() {
    QFETCH(DialogCall, show);
    QGuiApplication::clipboard()->setText("avant");
    QString copied;
    AnswerNextDialog([&copied](QMessageBox *box) {
        QTest::keyClick(box->focusWidget(), Qt::Key_C, Qt::ControlModifier);
        copied = PastedText();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    show();
    QTEST(copied, "copied");
}

int main(int argc, char **argv) {
    // As QTEST_MAIN does: QtTest finds its test data, a BLACKLIST among them, beside this file.
    QTEST_SET_MAIN_SOURCE_PATH
    FixedLocaleSource locale(",", " ");
    ValutixApplication application(argc, argv, locale);
    TestDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialogs.moc"
