#include "ApplicationTitle.h"
#include "DialogDriver.h"
#include "Exception.h"
#include "ExpectedDialog.h"
#include "FixedLocaleSource.h"
#include "HandlerGuard.h"
#include "TFrmPrincipale.h"
#include "ValutixApplication.h"
#include "WindowSet.h"

#include <QtTest>

namespace {

// An object whose event handling fails, as code run by an event may.
class Failing : public QObject {
public:
    bool event(QEvent *) override {
        throw EConvertError("'x' is not a valid floating point value");
    }
};

} // namespace

class TestApplication : public QObject {
    Q_OBJECT

public:
    explicit TestApplication(FixedLocaleSource &locale)
        : m_locale(locale) {}

private slots:
    void identity();
    void separatorsLoadedAtStart();
    void localeChangeReloadsSeparators();
    void guardedHandlerShowsErrorAndKeepsState();
    void notifyCatchesWhatEscapes();
    void windowSetHoldsMainWindow();

private:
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
    QCOMPARE(CurrentNumberSeparators().DecimalMark, ",");
    QCOMPARE(CurrentNumberSeparators().GroupMark, std::optional<std::string>(" "));
}

void TestApplication::localeChangeReloadsSeparators() {
    m_locale.Set(".", "");
    QCOMPARE(CurrentNumberSeparators().DecimalMark, ",");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(CurrentNumberSeparators().DecimalMark, ".");
    QCOMPARE(CurrentNumberSeparators().GroupMark, std::nullopt);
    m_locale.Set(",", " ");
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(CurrentNumberSeparators().DecimalMark, ",");
}

void TestApplication::guardedHandlerShowsErrorAndKeepsState() {
    auto seen = std::make_shared<DialogSeen>();
    AnswerNextDialog(PressKey(Qt::Key_Return), seen);
    int steps = 0;
    RunGuarded([&steps] {
        ++steps;
        throw EOverflow();
    });
    QCOMPARE(steps, 1);
    QCOMPARE_DIALOG(*seen, Expected::kErrorBox.WithText("Floating point overflow."));
}

void TestApplication::notifyCatchesWhatEscapes() {
    auto seen = std::make_shared<DialogSeen>();
    AnswerNextDialog(PressKey(Qt::Key_Return), seen);
    Failing failing;
    QEvent event(QEvent::User);
    QVERIFY(!QCoreApplication::sendEvent(&failing, &event));
    QCOMPARE_DIALOG(*seen,
                    Expected::kErrorBox.WithText("'x' is not a valid floating point value."));
}

void TestApplication::windowSetHoldsMainWindow() {
    {
        WindowSet windows;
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
    TestApplication test(locale);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
