#include "ApplicationTitle.h"
#include "DialogDriver.h"
#include "Exception.h"
#include "ExpectedDialog.h"
#include "FixedLocaleSource.h"
#include "HandlerGuard.h"
#include "LayoutFace.h"
#include "TFrmPrincipale.h"
#include "ValutixApplication.h"
#include "WindowSet.h"
#include "WindowSetFixture.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <functional>

using Failure = std::function<void()>;
// Qt Test stores column values as QVariant, so the callback type has to be a metatype before
// addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(Failure)

namespace {

// An object whose event handling fails, as code run by an event may.
class Failing : public QObject {
    Q_OBJECT

public:
    explicit Failing(Failure failure)
        : m_failure(std::move(failure)) {}

    bool event(QEvent *) override {
        m_failure();
        // Reached only when the callback returns normally; with a throwing one, the result of
        // sendEvent comes from whoever catches the exception.
        return true;
    }

private:
    Failure m_failure;
};

// The errors that may escape, and what the error box says of each: the program's own, and one of
// a type that carries no message.
void AddFailures() {
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("shown");
    // The message is thrown without a final full stop, and the box is expected to show it with
    // one.
    QTest::newRow("program error")
        << Failure([] { throw EConvertError("'x' is not a valid floating point value"); })
        << "'x' is not a valid floating point value.";
    QTest::newRow("overflow") << Failure([] { throw EOverflow(); }) << "Floating point overflow.";
    QTest::newRow("error of another type") << Failure([] { throw 42; }) << "Unknown error.";
}

} // namespace

class TestApplication : public QObject {
    Q_OBJECT

public:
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
    void guardedHandlerShowsErrorAndKeepsState_data();
    void guardedHandlerShowsErrorAndKeepsState();
    void notifyCatchesWhatEscapes_data();
    void notifyCatchesWhatEscapes();
    void windowSetHoldsMainWindow();
    void fontsNameInstalledFaces();

private:
    // A reference to the running application, so each call to Separators() sees the latest reload.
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
    QCOMPARE(m_application.Separators().DecimalMark, ",");
    QCOMPARE(m_application.Separators().GroupMark, std::optional<std::string>(" "));
}

void TestApplication::localeChangeReloadsSeparators() {
    m_locale.Set(".", "");
    // The source has changed but no event has been sent, so the old mark must still be in force.
    QCOMPARE(m_application.Separators().DecimalMark, ",");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(m_application.Separators().DecimalMark, ".");
    // An empty group mark in the source is reported as no mark at all, not as an empty string.
    QCOMPARE(m_application.Separators().GroupMark, std::nullopt);
    m_locale.Set(",", " ");
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(m_application.Separators().DecimalMark, ",");
}

void TestApplication::mainWindowFollowsALocaleChange() {
    // MainWindow() gives a window only while a WindowSet exists, so this comes before the lookups.
    WindowSet windows(m_application.Separators());
    auto *amount = MainWindow()->findChild<QLineEdit *>("EditMontantInitial");
    auto *convert = MainWindow()->findChild<QPushButton *>("BtnConvertir");
    auto *result = MainWindow()->findChild<QLineEdit *>("EditMontantConverti2");
    MainWindow()->findChild<QRadioButton *>("RadioButtonEurosFrancs")->setChecked(true);
    amount->setText("1000,5");
    convert->click();
    // 1000.5 × 6.55957 = 6562.849785, which rounds to 6562.85 and is shown with the French marks.
    QCOMPARE(result->text(), "6 562,85");

    QEvent change(QEvent::LocaleChange);
    m_locale.Set(".", ",");
    QCoreApplication::sendEvent(qApp, &change);
    // The same amount typed with the new decimal mark must give the same value, now grouped by a
    // comma.
    amount->setText("1000.5");
    convert->click();
    QCOMPARE(result->text(), "6,562.85");
}

void TestApplication::cleanup() {
    // Qt Test runs this after each test and data row, even when a failed comparison has returned
    // early.
    m_locale.Set(",", " ");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
}

void TestApplication::guardedHandlerShowsErrorAndKeepsState_data() {
    AddFailures();
}

void TestApplication::guardedHandlerShowsErrorAndKeepsState() {
    QFETCH(Failure, failure);
    QFETCH(QString, shown);
    auto seen = std::make_shared<DialogSeen>();
    // The answer is set up before the failure, because the box is expected to have been shown and
    // closed by the time RunGuarded returns.
    AnswerNextDialog(PressKey(Qt::Key_Return), seen);
    int steps = 0;
    RunGuarded([&steps, &failure] {
        ++steps;
        failure();
    });
    // The handler ran once, and what it changed before failing is kept.
    QCOMPARE(steps, 1);
    QCOMPARE_DIALOG(*seen, Expected::kErrorBox.WithText(shown));
}

void TestApplication::notifyCatchesWhatEscapes_data() {
    AddFailures();
}

void TestApplication::notifyCatchesWhatEscapes() {
    QFETCH(Failure, failure);
    QFETCH(QString, shown);
    auto seen = std::make_shared<DialogSeen>();
    AnswerNextDialog(PressKey(Qt::Key_Return), seen);
    Failing failing(failure);
    QEvent event(QEvent::User);
    // The exception must not leave sendEvent; the event counts as not handled, hence false.
    QVERIFY(!QCoreApplication::sendEvent(&failing, &event));
    QCOMPARE_DIALOG(*seen, Expected::kErrorBox.WithText(shown));
}

void TestApplication::windowSetHoldsMainWindow() {
    {
        WindowSet windows(m_application.Separators());
        QVERIFY(MainWindow() != nullptr);
        windows.ShowMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
        QCOMPARE(MainWindow()->windowTitle(), ApplicationTitle());
    }
    // The inner block has destroyed the set, and the main window must have gone with it.
    QCOMPARE(MainWindow(), nullptr);
}

// A face the layouts name but the desktop lacks is carried by the widgets as its installed
// substitute, the face Qt would draw anyway; other fonts keep their names.
void TestApplication::fontsNameInstalledFaces() {
    const QString layoutFace = LayoutFace(QStringLiteral("MS Sans Serif"));
    QWidget form;
    const QLabel before(&form);
    form.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    const QLabel after(&form);
    QLabel bold(&form);
    QFont boldFont(QStringLiteral("MS Sans Serif"), 8);
    boldFont.setBold(true);
    bold.setFont(boldFont);
    const QWidget *const widgets[] = {&form, &before, &after, &bold};
    for (const QWidget *widget : widgets) {
        QCOMPARE(widget->font().family(), layoutFace);
        QCOMPARE(widget->font().pointSize(), 8);
        QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Liberation Sans"));
    }
    QVERIFY(bold.font().bold());
    QVERIFY(!after.font().bold());
    // The children still take their font from the form.
    QVERIFY(!before.testAttribute(Qt::WA_SetFont));
    QVERIFY(!after.testAttribute(Qt::WA_SetFont));

    QWidget other;
    other.setFont(QFont(QStringLiteral("Valutix Missing"), 9));
    QCOMPARE(other.font().family(), QStringLiteral("Valutix Missing"));
}

int main(int argc, char **argv) {
    // As QTEST_MAIN does: QtTest finds its test data, a BLACKLIST among them, beside this file.
    QTEST_SET_MAIN_SOURCE_PATH
    FixedLocaleSource locale(",", " ");
    ValutixApplication application(argc, argv, locale);
    TestApplication test(application, locale);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
