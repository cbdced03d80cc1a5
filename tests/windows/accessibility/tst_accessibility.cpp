#include "Control.h"
#include "DialogDriver.h"
#include "FixedLocaleSource.h"
#include "ResultAnnouncer.h"
#include "ValutixApplication.h"
#include "WindowSetFixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

// What a screen reader finds in the accessible tree, read through Qt's accessibility interfaces,
// which answer headless as they do on the AT-SPI bus, and the widget events from which Qt makes
// the accessibility events that a screen reader speaks.

namespace {

// Records the showing, hiding and focusing of a widget, in order; a focus records the text that the
// widget, a line edit, holds at that moment. Qt sends a screen reader one event for each.
class EventLog : public QObject {
    Q_OBJECT

public:
    explicit EventLog(QWidget *watched) { watched->installEventFilter(this); }
    const QStringList &Entries() const { return m_entries; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            m_entries << "show";
        } else if (event->type() == QEvent::Hide) {
            m_entries << "hide";
        } else if (auto *edit = qobject_cast<QLineEdit *>(watched);
                   edit != nullptr && event->type() == QEvent::FocusIn) {
            m_entries << "focus " + edit->text();
        }
        return false;
    }

private:
    QStringList m_entries;
};

// Closes a window as soon as it has shown, so that a modal one does not hold the test in its loop.
class CloseOnceShown : public QObject {
    Q_OBJECT

public:
    explicit CloseOnceShown(QWidget *window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            auto *window = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, window, [window] { window->close(); });
        }
        return false;
    }
};

QWidget *Window(const QString &key) {
    if (key == "principale") {
        return MainWindow();
    }
    if (key == "about") {
        return AboutWindow();
    }
    return InfosWindow();
}

QAccessibleInterface *Accessible(QObject *object) {
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void namesAndRoles_data();
    void namesAndRoles();
    void states();
    void marksReadAsTheirText();
    void resultAnnounced();
    void failedConversionAnnouncesNothing();
    void clearMovesFocusBeforeEmptying();
    void foldedHistoryDescribed_data();
    void foldedHistoryDescribed();
    void windowOpensAtTheKeysRelease_data();
    void windowOpensAtTheKeysRelease();

private:
    void Convert(const QString &amount);
    QLineEdit *Amount() const { return Control<QLineEdit>(MainWindow(), "EditMontantInitial"); }
    ResultAnnouncer *Announcer() const { return MainWindow()->findChild<ResultAnnouncer *>(); }

    WindowSetFixture m_windows;
};

void TestAccessibility::init() {
    m_windows.Start();
}

void TestAccessibility::cleanup() {
    m_windows.Stop();
}

void TestAccessibility::Convert(const QString &amount) {
    Amount()->setText(amount);
    Control<QPushButton>(MainWindow(), "BtnConvertir")->click();
}

void TestAccessibility::namesAndRoles_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // empty: the window itself
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    QTest::newRow("main window") << "principale"
                                 << "" << QAccessible::Window << "Valutix v2";
    QTest::newRow("directions") << "principale"
                                << "GroupBoxDevises" << QAccessible::Grouping << "Devises";
    QTest::newRow("radio") << "principale"
                           << "RadioButtonEurosFrancs" << QAccessible::RadioButton
                           << "Euros vers francs";
    QTest::newRow("amounts group")
        << "principale"
        << "GroupBoxResultat" << QAccessible::Grouping << "Montant et résultat";
    QTest::newRow("amount") << "principale"
                            << "EditMontantInitial" << QAccessible::EditableText
                            << "Montant initial";
    QTest::newRow("result") << "principale"
                            << "EditMontantConverti2" << QAccessible::EditableText
                            << "Montant converti";
    QTest::newRow("convert") << "principale"
                             << "BtnConvertir" << QAccessible::Button << "Convertir";
    QTest::newRow("clear") << "principale"
                           << "Button2" << QAccessible::Button << "Effacer";
    QTest::newRow("about window") << "about"
                                  << "" << QAccessible::Dialog << "A propos...";
    QTest::newRow("fold box") << "about"
                              << "CheckBox1" << QAccessible::CheckBox << "Liste des améliorations";
    QTest::newRow("history") << "about"
                             << "Memo1" << QAccessible::EditableText << "Historique des versions";
    QTest::newRow("about close") << "about"
                                 << "BitBtn1" << QAccessible::Button << "Fermer";
    QTest::newRow("information window") << "infos"
                                        << "" << QAccessible::Dialog << "Infos Pratiques";
    QTest::newRow("information page")
        << "infos"
        << "MemoInfos" << QAccessible::EditableText << "Infos pratiques sur l'euro";
    QTest::newRow("information close") << "infos"
                                       << "BtnFermer" << QAccessible::Button << "Fermer";
}

void TestAccessibility::namesAndRoles() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    WindowSetFixture::BuildOthers();
    QWidget *widget = control.isEmpty() ? Window(window) : Control(Window(window), control);
    QVERIFY(widget != nullptr);
    QAccessibleInterface *accessible = Accessible(widget);
    QVERIFY(accessible != nullptr);
    QTEST(accessible->role(), "role");
    QTEST(accessible->text(QAccessible::Name), "name");
}

void TestAccessibility::states() {
    for (QRadioButton *radio : MainWindow()->findChildren<QRadioButton *>()) {
        const QAccessible::State state = Accessible(radio)->state();
        QCOMPARE(bool(state.checked), radio->objectName() == "RadioButtonEurosFrancs");
        QVERIFY(state.checkable);
    }
    QVERIFY(Accessible(Amount())->state().focused);
    QVERIFY(!Accessible(Amount())->state().readOnly);
    QVERIFY(Accessible(Control(MainWindow(), "EditMontantConverti2"))->state().readOnly);
    WindowSetFixture::BuildOthers();
    QVERIFY(Accessible(Control(AboutWindow(), "Memo1"))->state().readOnly);
    QVERIFY(Accessible(Control(InfosWindow(), "MemoInfos"))->state().readOnly);
    QVERIFY(!Accessible(Control(AboutWindow(), "CheckBox1"))->state().checked);
}

void TestAccessibility::marksReadAsTheirText() {
    Convert("100");
    for (const char *name : {"LabelDevisesInitiales", "LabelDevisesConverties"}) {
        QAccessibleInterface *mark = Accessible(Control(MainWindow(), name));
        QCOMPARE(mark->role(), QAccessible::StaticText);
        QCOMPARE(mark->text(QAccessible::Name), Control<QLabel>(MainWindow(), name)->text());
    }
    QCOMPARE(Accessible(Control(MainWindow(), "LabelDevisesConverties"))->text(QAccessible::Name),
             " FRF");
}

void TestAccessibility::resultAnnounced() {
    ResultAnnouncer *announcer = Announcer();
    QVERIFY(announcer != nullptr);
    QAccessibleInterface *accessible = Accessible(announcer);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    QVERIFY(accessible->state().invisible);

    EventLog log(announcer);
    Convert("100");
    // Qt 6.8 sends an announcement, which reaches only a screen reader on the bus
    // (tests/windows/screen-reader.sh hears it); Qt 6.4 shows the notification, named after the
    // result.
    if (!kAnnouncementEvent) {
        QCOMPARE(accessible->text(QAccessible::Name), "655,96 FRF");
        QVERIFY(!accessible->state().invisible);
    }
    // Sighted users see nothing of it, and the focus stays in the amount field.
    QCOMPARE(announcer->size(), QSize(0, 0));
    QCOMPARE(QApplication::focusWidget(), Amount());
    // The field keeps the whole value for a reader that goes there.
    QCOMPARE(
        Accessible(Control(MainWindow(), "EditMontantConverti2"))->text(QAccessible::Description),
        "Résultat de la conversion : 655,96 FRF");

    // The same result again appears again, so that it is spoken again.
    Convert("100");
    QCOMPARE(log.Entries(),
             kAnnouncementEvent ? QStringList() : QStringList({"show", "hide", "show"}));
}

void TestAccessibility::failedConversionAnnouncesNothing() {
    Convert("100");
    const QString announced = Accessible(Announcer())->text(QAccessible::Name);
    EventLog log(Announcer());
    auto seen = std::make_shared<DialogSeen>();
    AnswerNextDialog(PressKey(Qt::Key_Return), seen);
    Convert("");
    QVERIFY(seen->shown);
    QCOMPARE(log.Entries(), QStringList());
    QCOMPARE(Accessible(Announcer())->text(QAccessible::Name), announced);
}

// A screen reader that sees the field's text change while the field is already focused takes the
// later focus event for old news and stays silent.
void TestAccessibility::clearMovesFocusBeforeEmptying() {
    Amount()->setText("100");
    auto *clear = Control<QPushButton>(MainWindow(), "Button2");
    clear->setFocus();
    EventLog log(Amount());
    clear->click();
    QCOMPARE(log.Entries(), QStringList({"focus 100"}));
    QVERIFY(Amount()->text().isEmpty());
}

void TestAccessibility::foldedHistoryDescribed_data() {
    QTest::addColumn<bool>("unfolded");
    QTest::addColumn<QString>("description");

    QTest::newRow("folded") << false
                            << "Liste repliée, hors de la fenêtre : cochez « Liste des "
                               "améliorations » pour l'afficher";
    QTest::newRow("unfolded") << true << "Les améliorations de chaque version";
}

void TestAccessibility::foldedHistoryDescribed() {
    QFETCH(bool, unfolded);
    WindowSetFixture::BuildOthers();
    auto *box = Control<QCheckBox>(AboutWindow(), "CheckBox1");
    box->setChecked(unfolded);
    QTEST(Accessible(Control(AboutWindow(), "Memo1"))->text(QAccessible::Description),
          "description");
    // Folding back tells it again.
    box->setChecked(!unfolded);
    box->setChecked(unfolded);
    QTEST(Accessible(Control(AboutWindow(), "Memo1"))->text(QAccessible::Description),
          "description");
}

void TestAccessibility::windowOpensAtTheKeysRelease_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<Qt::Key>("key");

    QTest::newRow("about, Ctrl+A") << "about" << Qt::Key_A;
    QTest::newRow("information, Ctrl+I") << "information" << Qt::Key_I;
}

// A screen reader handles the key press on its own time: the window, and its focused "Fermer",
// come with the release.
void TestAccessibility::windowOpensAtTheKeysRelease() {
    QFETCH(QString, window);
    QFETCH(Qt::Key, key);
    QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
    QWindow *keyboard = MainWindow()->windowHandle();

    // The press builds the window, which the release shows.
    QTest::keyPress(keyboard, key, Qt::ControlModifier);
    QWidget *opened = Window(window);
    QVERIFY(opened != nullptr);
    QVERIFY(!opened->isVisible());
    EventLog log(opened);
    CloseOnceShown closer(opened);
    QTest::keyRelease(keyboard, key, Qt::ControlModifier);
    QTRY_COMPARE(log.Entries(), QStringList({"show", "hide"}));
}

int main(int argc, char **argv) {
    // As QTEST_MAIN does: QtTest finds its test data, a BLACKLIST among them, beside this file.
    QTEST_SET_MAIN_SOURCE_PATH
    FixedLocaleSource locale(",", " ");
    ValutixApplication application(argc, argv, locale);
    TestAccessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility.moc"
