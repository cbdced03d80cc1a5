/*
 * Checks how the main, information and about windows share activation, focus, modality and the end
 * of the program, mostly with input sent through the window system. QTest calls init before a test
 * function, or before one of its data rows, and cleanup afterwards. Between the two, m_windows
 * keeps alive the windows that the globals FrmPrincipale, FrmAbout and frmInfos point to. Commands
 * that open the about window may block in its modal loop, so AboutShownBy works from a timer,
 * while LoopEndsBy runs the application's own loop for the tests of shutdown.
 */
#include "DialogDriver.h"
#include "FixedLocaleSource.h"
#include "TFrmAbout.h"
#include "TFrmPrincipale.h"
#include "TScrollingLabel.h"
#include "TfrmInfos.h"
#include "ValutixApplication.h"
#include "WindowSet.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// Searches the whole subtree by object name and type together, and gives null when no descendant
// fits both. The default T serves where a test needs only a control's geometry or focus.
template <typename T = QWidget>
T *ControlOf(QWidget *window, const QString &name) {
    return window->findChild<T *>(name);
}

QLineEdit *Amount() {
    return ControlOf<QLineEdit>(FrmPrincipale, "EditMontantInitial");
}

QLineEdit *Result() {
    return ControlOf<QLineEdit>(FrmPrincipale, "EditMontantConverti2");
}

QAction *MenuItem(const QString &name) {
    return ControlOf<QAction>(FrmPrincipale, name);
}

QPlainTextEdit *InfosMemo() {
    return ControlOf<QPlainTextEdit>(frmInfos, "MemoInfos");
}

// A click as the window system delivers it, where modality applies.
void ClickThroughWindowSystem(QWidget *control) {
    // The handle belongs to the top-level window and is null until its native window exists.
    QWindow *window = control->window()->windowHandle();
    // Qt finds the clicked widget from the position, which therefore has to be in the coordinates
    // of the top-level window and not of the control.
    QTest::mouseClick(window, Qt::LeftButton, {},
                      control->mapTo(control->window(), control->rect().center()));
}

// The key is addressed to a window, not a control: Qt tries shortcuts first and then gives it to
// the focus widget, so a test that depends on the receiver sets the focus beforehand.
void KeyThroughWindowSystem(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

// A transient window counts as active while the window it stands for is: wait for the focus itself.
void ShowInfosActive() {
    frmInfos->ShowInFront();
    // The macro returns from this helper only. After a failure the test is marked as failed, but
    // its caller carries on.
    QVERIFY(QTest::qWaitForWindowActive(frmInfos));
    QTRY_COMPARE(QGuiApplication::focusWindow(), frmInfos->windowHandle());
}

// Runs `command`, which should show the about window modally; once the window is active, plays
// `inside` and closes it. Tells whether the window was shown. The driver polls, since a command
// given through the window system may run only after the events already waiting.
bool AboutShownBy(
    const std::function<void()> &command, const std::function<void()> &inside = [] {}) {
    auto shown = std::make_shared<bool>(false);
    QTimer driver;
    // Counts only the polls that find the window not yet active, and so bounds the wait: 300 polls
    // at 10 ms are about three seconds.
    int ticks = 0;
    QObject::connect(&driver, &QTimer::timeout, qApp, [&] {
        // Both conditions are needed: a window can be the active modal one before the window
        // system has activated it, and keys and focus checks in `inside` need the activation.
        const bool active =
            QApplication::activeModalWidget() == FrmAbout && FrmAbout->isActiveWindow();
        if (!active && ++ticks < 300) {
            return;
        }
        // Stopped before `inside` runs, since that may process events itself, as with
        // QTest::qWait, and another tick would then enter this handler again.
        driver.stop();
        *shown = active;
        if (active) {
            inside();
        }
        // Also reached when the polls ran out, so that a command blocked in the window's modal
        // loop can return.
        FrmAbout->close();
    });
    // Has to precede the command: if that blocks in the modal loop, nothing after it runs until
    // this timer has closed the window.
    driver.start(10);
    command();
    // After a blocking command the timer has already stopped and this returns at once. After a
    // command that was only queued it waits, and five seconds outlast the three seconds of
    // polling. `*shown` is read last because it is final only when the timer has stopped.
    return QTest::qWaitFor([&] { return !driver.isActive(); }, 5000) && *shown;
}

} // namespace

// QTest runs the slots in the order of their declaration, so moving a line here moves the test. A
// slot ending in _data only supplies the rows of the test whose name it extends.
class TestWindowSet : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void globalsAndEndOrder();
    void secondaryWindowsTransientForMain();
    void firstShowingsAtDesignedPlaces();

    void aboutCommands_data();
    void aboutCommands();
    void otherWindowsTakeNoInputWhileAboutShown();
    void infosBlockedAndActiveAgainAfterAbout();
    void marqueeMovesWhileAboutShown();

    void infosCommands_data();
    void infosCommands();
    void infosCommandRaisesAWindowBehind();
    void formActivateFromInfos();
    void hidingInfosActivatesMain_data();
    void hidingInfosActivatesMain();
    void menuShortcutsFromInfos_data();
    void menuShortcutsFromInfos();
    void copyFromInfosCopiesTheResult();

    // Last: once the application's loop has been told to end, Qt ends every later nested loop.
    void closingMainEndsProgramWithInfosOpen();
    void quitYesEndsProgramWithInfosOpen();
    void terminationEndsAboutShowingFirst();

private:
    // Runs the application's loop with `action` inside it; tells whether the loop ended through the
    // program within five seconds.
    bool LoopEndsBy(const std::function<void()> &action);

    // Owns the windows behind the globals; a test that resets it early must not use those pointers
    // afterwards.
    std::unique_ptr<WindowSet> m_windows;
};

// Tests start with the main window active and the two others hidden. If the activation fails,
// QTest skips the test function.
void TestWindowSet::init() {
    m_windows = std::make_unique<WindowSet>();
    m_windows->ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(FrmPrincipale));
}

// Runs after a failed test as well, so its windows and any dialog answer not yet used do not reach
// the next one.
void TestWindowSet::cleanup() {
    CancelDialogAnswers();
    m_windows.reset();
}

bool TestWindowSet::LoopEndsBy(const std::function<void()> &action) {
    // Local on purpose: it is destroyed when the loop returns, so a late timeout cannot end the
    // loop of a later test.
    QTimer fallback;
    fallback.setSingleShot(true);
    // The exit code tells the two endings apart: a quit by the program makes exec return 0, this
    // timeout makes it return 1.
    connect(&fallback, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    fallback.start(5000);
    // Queued, because the action has to run inside the loop that exec starts on the next line.
    QTimer::singleShot(0, qApp, action);
    return QApplication::exec() == 0;
}

void TestWindowSet::globalsAndEndOrder() {
    QVERIFY(FrmPrincipale != nullptr);
    QVERIFY(FrmAbout != nullptr);
    QVERIFY(frmInfos != nullptr);
    QVERIFY(!FrmAbout->isVisible());
    QVERIFY(!frmInfos->isVisible());
    QCOMPARE(FrmAbout->height(), 153); // folded from the start

    QStringList destroyed;
    for (QWidget *window : {static_cast<QWidget *>(FrmPrincipale), static_cast<QWidget *>(FrmAbout),
                            static_cast<QWidget *>(frmInfos)}) {
        // The class name is taken now: when destroyed is emitted, the derived destructor has
        // already run and metaObject would no longer report the derived class. The list is
        // captured by reference and has to outlive the reset below.
        connect(window, &QObject::destroyed, this,
                [&destroyed, name = window->metaObject()->className()] { destroyed << name; });
    }
    // Ends the windows inside the test, so that the order can be observed; the reset in cleanup
    // then finds an empty pointer and does nothing.
    m_windows.reset();
    // The main window goes last, after both windows that are transient for it.
    QCOMPARE(destroyed, QStringList({"TfrmInfos", "TFrmAbout", "TFrmPrincipale"}));
    QCOMPARE(FrmPrincipale, nullptr);
    QCOMPARE(FrmAbout, nullptr);
    QCOMPARE(frmInfos, nullptr);
}

// Transient windows are dialogs to X11, which lists only the main window in the taskbar.
void TestWindowSet::secondaryWindowsTransientForMain() {
    for (QWidget *secondary :
         {static_cast<QWidget *>(FrmAbout), static_cast<QWidget *>(frmInfos)}) {
        // Neither window has been shown at this point, so the native handles and their transient
        // parent have to exist before the first showing.
        QVERIFY(secondary->windowHandle() != nullptr);
        QCOMPARE(secondary->windowHandle()->transientParent(), FrmPrincipale->windowHandle());
        QCOMPARE(secondary->windowHandle()->type(), Qt::Dialog);
        // The tie to the main window exists between the native windows only. Without a parent
        // widget, the main window does not delete them as its children.
        QCOMPARE(secondary->parentWidget(), nullptr);
    }
    const Qt::WindowFlags infos = frmInfos->windowFlags();
    QVERIFY(infos.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(infos.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(infos.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(frmInfos->windowModality(), Qt::NonModal);
}

void TestWindowSet::firstShowingsAtDesignedPlaces() {
    ShowInfosActive();
    QCOMPARE(frmInfos->pos(), QPoint(280, 152));
    QCOMPARE(frmInfos->size(), QSize(393, 356));
    QPoint aboutPosition;
    // The position is read while the window is up, since AboutShownBy has closed it by the time it
    // returns.
    QVERIFY(AboutShownBy([] { FrmAbout->ShowModal(); }, [&] { aboutPosition = FrmAbout->pos(); }));
    QCOMPARE(aboutPosition, QPoint(308, 147));
    QCOMPARE(FrmPrincipale->pos(), QPoint(320, 126));
}

// `way` selects the branch in aboutCommands: 0 clicks the button, 1 triggers the menu item, 2
// presses Ctrl+A. `focusBefore` names the control that has the focus first and must have it again
// at the end.
void TestWindowSet::aboutCommands_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("focusBefore");
    // The clicked button is itself the control with the focus, so the click cannot move the focus
    // elsewhere.
    QTest::newRow("button") << 0 << "BtnApropos";
    QTest::newRow("menu item") << 1 << "Button2";
    QTest::newRow("Ctrl+A in the amount") << 2 << "EditMontantInitial";
    QTest::newRow("Ctrl+A on a button") << 2 << "Button2";
}

// The about window shows modally, and the focus comes back where it was: FormActivate, which
// would put it into the amount field, does not run.
void TestWindowSet::aboutCommands() {
    QFETCH(int, way);
    QFETCH(QString, focusBefore);
    QWidget *focus = ControlOf(FrmPrincipale, focusBefore);
    focus->setFocus();
    const auto command = [&] {
        switch (way) {
        case 0:
            ClickThroughWindowSystem(ControlOf(FrmPrincipale, "BtnApropos"));
            break;
        case 1:
            MenuItem("Apropos1")->trigger();
            break;
        default:
            KeyThroughWindowSystem(FrmPrincipale, Qt::Key_A, Qt::ControlModifier);
            break;
        }
    };
    // Recorded while the window is up and verified afterwards, because QVERIFY inside the lambda
    // would return from the lambda only.
    bool modal = false;
    QVERIFY(AboutShownBy(command,
                         [&] { modal = FrmAbout->isModal() && !FrmPrincipale->isActiveWindow(); }));
    QVERIFY(modal);
    QVERIFY(!FrmAbout->isVisible());
    QTRY_VERIFY(FrmPrincipale->isActiveWindow());
    // Gives a late focus change time to happen. A retrying comparison would pass at the first
    // match and miss a focus that moves to the amount field afterwards.
    QTest::qWait(20);
    QCOMPARE(QApplication::focusWidget(), focus);
}

void TestWindowSet::otherWindowsTakeNoInputWhileAboutShown() {
    // A valid amount, so that a conversion that got through would fill the result field, which is
    // checked to be empty below.
    Amount()->setText("100");
    const QString clipboardBefore = QGuiApplication::clipboard()->text();
    bool aboutStillOnTop = false;
    QVERIFY(
        AboutShownBy([] { FrmAbout->ShowModal(); },
                     [&] {
                         ClickThroughWindowSystem(ControlOf(FrmPrincipale, "BtnConvertir"));
                         ClickThroughWindowSystem(ControlOf(FrmPrincipale, "BtnInfos"));
                         for (const Qt::Key key : {Qt::Key_C, Qt::Key_I, Qt::Key_Q, Qt::Key_A}) {
                             KeyThroughWindowSystem(FrmPrincipale, key, Qt::ControlModifier);
                         }
                         KeyThroughWindowSystem(FrmPrincipale, Qt::Key_C, Qt::AltModifier);
                         // Processes events long enough for a click or shortcut that was not
                         // blocked to show its effect before the state is read.
                         QTest::qWait(200);
                         // A message or question opened by one of the commands would be the active
                         // modal widget in place of the about window.
                         aboutStillOnTop = QApplication::activeModalWidget() == FrmAbout;
                     }));
    QVERIFY(aboutStillOnTop); // no dialog opened
    QCOMPARE(Result()->text(), "");
    QVERIFY(!frmInfos->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardBefore);
}

// Opened from the information window, the about window blocks it too and gives the activation back.
void TestWindowSet::infosBlockedAndActiveAgainAfterAbout() {
    ShowInfosActive();
    auto *fermer = ControlOf(frmInfos, "BtnFermer");
    QVERIFY(AboutShownBy([] { KeyThroughWindowSystem(frmInfos, Qt::Key_A, Qt::ControlModifier); },
                         [&] {
                             // On an unblocked window this click hides it, as
                             // hidingInfosActivatesMain shows, so the window still being visible
                             // below proves the blocking.
                             ClickThroughWindowSystem(fermer);
                             KeyThroughWindowSystem(frmInfos, Qt::Key_F, Qt::AltModifier);
                             QTest::qWait(200);
                         }));
    QVERIFY(frmInfos->isVisible());
    QTRY_VERIFY(frmInfos->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), fermer);
}

// The marquee's timer ticks in the about window's loop too, and each tick moves it.
void TestWindowSet::marqueeMovesWhileAboutShown() {
    auto *marquee = ControlOf<TScrollingLabel>(FrmPrincipale, "ScrollingLabel1");
    QVERIFY(marquee != nullptr);
    QSignalSpy ticks(marquee->findChild<QTimer *>("ScrollTimer"), &QTimer::timeout);
    int offsetBefore = 0;
    int offsetAfter = 0;
    QVERIFY(AboutShownBy([] { FrmAbout->ShowModal(); },
                         [&] {
                             // Drops the ticks from before the about window was up, so that the
                             // count covers only the 700 ms spent in its modal loop.
                             ticks.clear();
                             offsetBefore = marquee->Offset();
                             QTest::qWait(700);
                             offsetAfter = marquee->Offset();
                         }));
    QVERIFY(ticks.count() >= 2);
    QVERIFY(offsetAfter != offsetBefore);
}

void TestWindowSet::infosCommands_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("button") << 0;
    QTest::newRow("menu item") << 1;
    QTest::newRow("Ctrl+I") << 2;
}

void TestWindowSet::infosCommands() {
    QFETCH(int, way);
    // The second pass gives the command while the window is already showing, which must activate
    // the same window and not create another.
    for (int time = 0; time < 2; ++time) {
        switch (way) {
        case 0:
            ClickThroughWindowSystem(ControlOf(FrmPrincipale, "BtnInfos"));
            break;
        case 1:
            MenuItem("InfosPratiques1")->trigger();
            break;
        default:
            // The receiver differs between the passes: the main window is active in the first, the
            // information window, left active by it, in the second. The shortcut has to work from
            // both.
            KeyThroughWindowSystem(QApplication::activeWindow(), Qt::Key_I, Qt::ControlModifier);
            break;
        }
        QVERIFY(QTest::qWaitForWindowActive(frmInfos));
        QTRY_COMPARE(QApplication::focusWidget(), ControlOf(frmInfos, "BtnFermer"));
    }
    // Counts the instances among all top-level widgets, hidden ones included, so a second window
    // would be found even if it never came to the front.
    qsizetype copies = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        copies += qobject_cast<TfrmInfos *>(window) != nullptr ? 1 : 0;
    }
    QCOMPARE(copies, 1);
    QVERIFY(FrmPrincipale->isVisible());
    QVERIFY(FrmPrincipale->isEnabled());
}

void TestWindowSet::infosCommandRaisesAWindowBehind() {
    ShowInfosActive();
    // Moves the focus off BtnFermer, where a first showing puts it, so that the last comparison
    // can tell a kept focus from one that was set again.
    InfosMemo()->setFocus();
    const QRect geometry = frmInfos->geometry();
    FrmPrincipale->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FrmPrincipale));
    ClickThroughWindowSystem(ControlOf(FrmPrincipale, "BtnInfos"));
    QVERIFY(QTest::qWaitForWindowActive(frmInfos));
    QCOMPARE(frmInfos->geometry(), geometry);
    QCOMPARE(QApplication::focusWidget(), InfosMemo());
}

// Coming from the information window, the main window puts the focus into the amount field.
void TestWindowSet::formActivateFromInfos() {
    // The focus starts on another control; otherwise finding it in the amount field would prove
    // nothing.
    ControlOf(FrmPrincipale, "Button2")->setFocus();
    ShowInfosActive();
    FrmPrincipale->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FrmPrincipale));
    QTRY_COMPARE(QApplication::focusWidget(), Amount());

    // And again after the information window has been hidden.
    ControlOf(FrmPrincipale, "Button2")->setFocus();
    ShowInfosActive();
    ClickThroughWindowSystem(ControlOf(frmInfos, "BtnFermer"));
    QTRY_VERIFY(!frmInfos->isVisible());
    FrmPrincipale->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FrmPrincipale));
    QTRY_COMPARE(QApplication::focusWidget(), Amount());
}

// All three ways have to lead to the same result: a hidden window, an active main window and the
// focus in the amount field.
void TestWindowSet::hidingInfosActivatesMain_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("click on Fermer") << 0;
    QTest::newRow("Enter on Fermer") << 1;
    QTest::newRow("close box") << 2;
}

// The main window becomes the active window again, and its activation puts the focus into the
// amount field.
void TestWindowSet::hidingInfosActivatesMain() {
    QFETCH(int, way);
    ControlOf(FrmPrincipale, "Button2")->setFocus();
    ShowInfosActive();
    QWidget *fermer = ControlOf(frmInfos, "BtnFermer");
    switch (way) {
    case 0:
        ClickThroughWindowSystem(fermer);
        break;
    case 1:
        // Relies on BtnFermer having the focus after the showing, which infosCommands verifies;
        // the key is sent to the window, not to the button.
        KeyThroughWindowSystem(frmInfos, Qt::Key_Return, Qt::NoModifier);
        break;
    default:
        frmInfos->close();
        break;
    }
    QTRY_VERIFY(!frmInfos->isVisible());
    QTRY_VERIFY(FrmPrincipale->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), Amount());
}

void TestWindowSet::menuShortcutsFromInfos_data() {
    QTest::addColumn<Qt::Key>("key");
    // "about" expects the modal window, "quit question" a dialog, and "stays" neither of them.
    QTest::addColumn<QString>("outcome"); // "about", "stays", "quit question"
    QTest::newRow("Ctrl+A") << Qt::Key_A << "about";
    QTest::newRow("Ctrl+I") << Qt::Key_I << "stays";
    QTest::newRow("Ctrl+Q") << Qt::Key_Q << "quit question";
}

// The memo has the focus, with its text selected, where it would take Ctrl+A itself.
void TestWindowSet::menuShortcutsFromInfos() {
    QFETCH(Qt::Key, key);
    QFETCH(QString, outcome);
    ShowInfosActive();
    const QRect geometry = frmInfos->geometry();
    InfosMemo()->setFocus();
    InfosMemo()->selectAll();
    const auto press = [key] { KeyThroughWindowSystem(frmInfos, key, Qt::ControlModifier); };
    if (outcome == "about") {
        QVERIFY(AboutShownBy(press));
    } else {
        auto seen = std::make_shared<DialogSeen>();
        AnswerNextDialog(ClickButton("&No"), seen);
        press();
        QTest::qWait(100);
        QCOMPARE(seen->shown, outcome == "quit question");
        if (seen->shown) {
            QCOMPARE(seen->caption, "Confirm");
        }
    }
    QTRY_VERIFY(frmInfos->isActiveWindow());
    QCOMPARE(frmInfos->geometry(), geometry);
    QCOMPARE(QApplication::focusWidget(), InfosMemo());
    QVERIFY(FrmPrincipale->isVisible());
}

void TestWindowSet::copyFromInfosCopiesTheResult() {
    Amount()->setText("100");
    ControlOf<QRadioButton>(FrmPrincipale, "RadioButtonFrancsEuros")->setChecked(true);
    ControlOf<QPushButton>(FrmPrincipale, "BtnConvertir")->click();
    // At 6.55957 francs to the euro, 100 francs are 15.2449 euros, shown with two decimals and a
    // comma.
    QCOMPARE(Result()->text(), "15,24");
    ShowInfosActive();
    // With its text selected, the memo could answer Ctrl+C itself. The clipboard holding the
    // result and not that text shows that the menu command took the key.
    InfosMemo()->setFocus();
    InfosMemo()->selectAll();
    auto seen = std::make_shared<DialogSeen>();
    AnswerNextDialog(ClickButton("OK"), seen);
    KeyThroughWindowSystem(frmInfos, Qt::Key_C, Qt::ControlModifier);
    QTRY_VERIFY(seen->shown);
    QCOMPARE(seen->caption, "Information");
    QCOMPARE(QGuiApplication::clipboard()->text(), "15,24 €");
    QTRY_VERIFY(frmInfos->isActiveWindow());

    // Ctrl+Insert is no menu shortcut: the memo copies its selection.
    KeyThroughWindowSystem(frmInfos, Qt::Key_Insert, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith("Voici quelques petites"));
}

void TestWindowSet::closingMainEndsProgramWithInfosOpen() {
    ShowInfosActive();
    // Closing the native window takes the path of a close box, with a close event delivered to the
    // widget.
    QVERIFY(LoopEndsBy([] { FrmPrincipale->windowHandle()->close(); }));
    // The set goes first, so the loop below finds only windows that outlived it, and none of them
    // may be visible.
    m_windows.reset();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
}

void TestWindowSet::quitYesEndsProgramWithInfosOpen() {
    ShowInfosActive();
    auto seen = std::make_shared<DialogSeen>();
    QVERIFY(LoopEndsBy([seen] {
        // Prepared inside the running loop and before the key, so that the question finds its
        // answer waiting.
        AnswerNextDialog(ClickButton("&Yes"), seen);
        KeyThroughWindowSystem(frmInfos, Qt::Key_Q, Qt::ControlModifier);
    }));
    QVERIFY(seen->shown);
}

// The request ends the about window's own loop, which hides it, and then the application's.
void TestWindowSet::terminationEndsAboutShowingFirst() {
    bool aboutShown = false;
    bool hiddenAfter = false;
    QVERIFY(LoopEndsBy([&] {
        // Queued before the click, which blocks in the about window's loop; the timer then fires
        // inside that nested loop.
        QTimer::singleShot(0, qApp, [&] {
            aboutShown = QTest::qWaitFor([] { return FrmAbout->isActiveWindow(); }, 2000);
            QCoreApplication::quit();
        });
        ControlOf<QPushButton>(FrmPrincipale, "BtnApropos")->click();
        // Runs only once the click has returned, so after the nested loop has ended but still
        // inside the application's loop.
        hiddenAfter = !FrmAbout->isVisible() && QApplication::activeModalWidget() == nullptr;
    }));
    QVERIFY(aboutShown);
    QVERIFY(hiddenAfter);
}

int main(int argc, char **argv) {
    // Declared before the application, which is given it, and therefore destroyed after it. Fixed
    // separators keep expected texts such as "15,24" independent of the machine's locale.
    FixedLocaleSource locale(",", " ");
    ValutixApplication application(argc, argv, locale);
    TestWindowSet test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowset.moc"
