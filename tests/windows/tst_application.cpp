/*
 * Tests the application object: its identity, the separators it takes from the locale source, how
 * it turns exceptions into error boxes, and the lifetime of the main window. The tests share one
 * application and one locale source, both made in main(). Changing the source has no effect until
 * a LocaleChange event reaches the application, so the tests always do the two in that order.
 * cleanup() does the same to restore the French marks.
 */
#include "ApplicationTitle.h"
#include "DialogDriver.h"
#include "Exception.h"
#include "ExpectedDialog.h"
#include "FixedLocaleSource.h"
#include "HandlerGuard.h"
#include "TFrmPrincipale.h"
#include "ValutixApplication.h"
#include "WindowSet.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// An object whose event handling fails, as code run by an event may.
class Failing : public QObject {
public:
    // Throws whatever the event is, so the exception leaves through Qt's event delivery and
    // reaches the application's notify().
    bool event(QEvent *) override {
        throw EConvertError("'x' is not a valid floating point value");
    }
};

} // namespace

class TestApplication : public QObject {
    Q_OBJECT

public:
    // Keeps references only, so both objects must outlive the test. The locale is not const
    // because tests change its marks.
    TestApplication(const ValutixApplication &application, FixedLocaleSource &locale)
        : m_application(application)
        , m_locale(locale) {}

private slots:
    // Puts the locale back to French, which every test starts from.
    void cleanup();

    void identity();
    void separatorsLoadedAtStart();
    void localeChangeReloadsSeparators();
    void mainWindowFollowsALocaleChange();
    void guardedHandlerShowsErrorAndKeepsState();
    void notifyCatchesWhatEscapes();
    void windowSetHoldsMainWindow();

private:
    const ValutixApplication &m_application;
    FixedLocaleSource &m_locale;
};

void TestApplication::identity() {
    QCOMPARE(ApplicationTitle(), "Valutix v2");
    QCOMPARE(QCoreApplication::applicationVersion(), "2.1.0.2");
    QCOMPARE(QCoreApplication::organizationName(), "");
    QVERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(QApplication::windowIcon().availableSizes().contains(QSize(32, 32)));
}

void TestApplication::separatorsLoadedAtStart() {
    QCOMPARE(m_application.Separators().decimalMark, ",");
    QCOMPARE(m_application.Separators().groupMark, std::optional<std::string>(" "));
}

void TestApplication::localeChangeReloadsSeparators() {
    m_locale.Set(".", "");
    // The application keeps its own copy of the marks, so changing the source alone leaves the
    // comma in place.
    QCOMPARE(m_application.Separators().decimalMark, ",");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(m_application.Separators().decimalMark, ".");
    QCOMPARE(m_application.Separators().groupMark, std::nullopt);
    m_locale.Set(",", " ");
    // sendEvent() handles the event at once and does not take ownership, so the same object on the
    // stack can be sent twice.
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(m_application.Separators().decimalMark, ",");
}

void TestApplication::mainWindowFollowsALocaleChange() {
    // The windows are built once and kept across the change: the second conversion must use the
    // new marks without a new WindowSet.
    WindowSet windows(m_application.Separators());
    auto *amount = FrmPrincipale->findChild<QLineEdit *>("EditMontantInitial");
    auto *convert = FrmPrincipale->findChild<QPushButton *>("BtnConvertir");
    auto *result = FrmPrincipale->findChild<QLineEdit *>("EditMontantConverti2");
    FrmPrincipale->findChild<QRadioButton *>("RadioButtonEurosFrancs")->setChecked(true);
    amount->setText("1000,5");
    convert->click();
    // 1000.5 x 6.55957 = 6562.849785, rounded to 6562.85. The same value is expected after the
    // change, with the point and comma in their new roles both in the amount read and in the
    // result written.
    QCOMPARE(result->text(), "6 562,85");

    QEvent change(QEvent::LocaleChange);
    m_locale.Set(".", ",");
    QCoreApplication::sendEvent(qApp, &change);
    amount->setText("1000.5");
    convert->click();
    QCOMPARE(result->text(), "6,562.85");
}

// QtTest also calls this after a test that failed halfway, so marks set by that test do not reach
// the next one.
void TestApplication::cleanup() {
    m_locale.Set(",", " ");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
}

void TestApplication::guardedHandlerShowsErrorAndKeepsState() {
    auto seen = std::make_shared<DialogSeen>();
    // Arranged before RunGuarded(), since the error box opens and closes inside that call.
    AnswerNextDialog(PressKey(Qt::Key_Return), seen);
    int steps = 0;
    RunGuarded([&steps] {
        ++steps;
        throw EOverflow();
    });
    // The handler ran once and was not tried again, and what it did before throwing is kept.
    QCOMPARE(steps, 1);
    QCOMPARE_DIALOG(*seen, Expected::kErrorBox.WithText("Floating point overflow."));
}

void TestApplication::notifyCatchesWhatEscapes() {
    auto seen = std::make_shared<DialogSeen>();
    AnswerNextDialog(PressKey(Qt::Key_Return), seen);
    Failing failing;
    QEvent event(QEvent::User);
    // The exception must not come out of sendEvent(). The event counts as not handled, hence
    // false.
    QVERIFY(!QCoreApplication::sendEvent(&failing, &event));
    // The box ends the message with a full stop that the thrown text does not have.
    QCOMPARE_DIALOG(*seen,
                    Expected::kErrorBox.WithText("'x' is not a valid floating point value."));
}

void TestApplication::windowSetHoldsMainWindow() {
    {
        // The inner block ends the life of the set before the last check, which requires the
        // global pointer to be null again instead of pointing to a destroyed window.
        WindowSet windows(m_application.Separators());
        QVERIFY(FrmPrincipale != nullptr);
        windows.ShowMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(FrmPrincipale));
        QCOMPARE(FrmPrincipale->windowTitle(), ApplicationTitle());
    }
    QCOMPARE(FrmPrincipale, nullptr);
}

int main(int argc, char **argv) {
    FixedLocaleSource locale(",", " ");
    ValutixApplication application(argc, argv, locale);
    // Made after the two objects it refers to, and so destroyed before them.
    TestApplication test(application, locale);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
