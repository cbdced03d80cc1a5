#include "Control.h"
#include "DialogDriver.h"
#include "ExpectedDialog.h"
#include "FixedLocaleSource.h"
#include "TScrollingLabel.h"
#include "ValutixApplication.h"
#include "WindowSetFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#ifndef Q_OS_WIN
#include <qpa/qwindowsysteminterface.h>
#endif
#include <functional>
#include <memory>

using Command = std::function<void()>;

namespace {

QLineEdit *Amount() {
    return Control<QLineEdit>(MainWindow(), "EditMontantInitial");
}

QLineEdit *Result() {
    return Control<QLineEdit>(MainWindow(), "EditMontantConverti2");
}

QAction *MenuItem(const QString &name) {
    return Control<QAction>(MainWindow(), name);
}

QPlainTextEdit *InfosMemo() {
    return Control<QPlainTextEdit>(InfosWindow(), "MemoInfos");
}

// A click as the window system delivers it, where modality applies.
void ClickThroughWindowSystem(QWidget *control) {
    QWindow *window = control->window()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {},
                      control->mapTo(control->window(), control->rect().center()));
}

void KeyThroughWindowSystem(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

// Counts the button clicks and menu commands of a window, to tell that input reached none.
class CommandCounter {
public:
    explicit CommandCounter(QWidget *window) {
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            QObject::connect(button, &QAbstractButton::clicked, &m_context, [this] { ++m_count; });
        }
        for (QAction *action : window->findChildren<QAction *>()) {
            QObject::connect(action, &QAction::triggered, &m_context, [this] { ++m_count; });
        }
    }

    // A mnemonic's click comes some 100 ms after its key: true when none comes within 300 ms.
    bool NoneComes() {
        return !QTest::qWaitFor([this] { return m_count > 0; }, 300);
    }

private:
    QObject m_context;
    int m_count = 0;
};

// The program's three windows in the order their constructors ran.
class CreationOrder : public QObject {
    Q_OBJECT

public:
    CreationOrder() { qApp->installEventFilter(this); }

    QObjectList Windows() const {
        const QObjectList three = AllThree();
        QObjectList windows;
        for (QObject *widget : m_widgets) {
            if (three.contains(widget)) {
                windows << widget;
            }
        }
        return windows;
    }

    static QObjectList AllThree() { return {MainWindow(), AboutWindow(), InfosWindow()}; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Create) {
            m_widgets << watched;
        }
        return false;
    }

private:
    QObjectList m_widgets;
};

// Whether the about window existed when a control of the main window was first painted.
class AboutAtFirstPaint : public QObject {
    Q_OBJECT

public:
    explicit AboutAtFirstPaint(QWidget *control) { control->installEventFilter(this); }

    bool painted = false;
    bool aboutExisted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
            aboutExisted = AboutWindow() != nullptr;
            watched->removeEventFilter(this);
        }
        return false;
    }
};

// A control's pixels as the screen shows them.
QImage OnScreen(QWidget *control) {
    QWidget *window = control->window();
    const QPoint at = control->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), control->width(), control->height())
        .toImage();
}

// A transient window counts as active while the window it stands for is: wait for the focus itself.
void ShowInfosActive() {
    MenuItem("InfosPratiques1")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(InfosWindow()));
    QTRY_COMPARE(QGuiApplication::focusWindow(), InfosWindow()->windowHandle());
}

// Runs `command`, which should show the about window modally; once the window is Qt's active
// window, plays `inside` and closes it. Tells whether the window was shown. The driver polls, since
// a command given through the window system may run only after the events already waiting. Qt's
// active window, not isActiveWindow(): on Windows that answers from the system's foreground window
// while Qt's own activation, which the main window's state follows, is still queued.
bool AboutShownBy(
    const std::function<void()> &command, const std::function<void()> &inside = [] {}) {
    auto shown = std::make_shared<bool>(false);
    QTimer driver;
    int ticks = 0;
    QObject::connect(&driver, &QTimer::timeout, qApp, [&] {
        const bool active = QApplication::activeModalWidget() == AboutWindow() &&
                            QApplication::activeWindow() == AboutWindow();
        if (!active && ++ticks < 300) {
            return;
        }
        driver.stop();
        *shown = active;
        if (active) {
            inside();
        }
        if (AboutWindow() != nullptr) {
            AboutWindow()->close();
        }
    });
    driver.start(10);
    command();
    return QTest::qWaitFor([&] { return !driver.isActive(); }, 5000) && *shown;
}

} // namespace

class TestWindowSet : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void oneOfEachAndEndOrder();
    void secondaryWindowsRelations();
    void minimizingMainTakesInfosAlong_data();
    void minimizingMainTakesInfosAlong();
    void restoringMainLeavesHiddenInfosHidden();
    void secondaryWindowsWaitForTheirCommand();
    void firstCommandBuildsTheWindows_data();
    void firstCommandBuildsTheWindows();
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
#ifndef Q_OS_WIN
    void closeRequestWhileModal_data();
    void closeRequestWhileModal();
#endif

private:
    // Runs the application's loop with `action` inside it; tells whether the loop ended through the
    // program within five seconds.
    bool LoopEndsBy(const std::function<void()> &action);

    WindowSetFixture m_windows;
};

void TestWindowSet::init() {
    m_windows.Start();
}

void TestWindowSet::cleanup() {
    m_windows.Stop();
}

bool TestWindowSet::LoopEndsBy(const std::function<void()> &action) {
    QTimer fallback;
    fallback.setSingleShot(true);
    connect(&fallback, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    fallback.start(5000);
    QTimer::singleShot(0, qApp, action);
    return QApplication::exec() == 0;
}

void TestWindowSet::oneOfEachAndEndOrder() {
    WindowSetFixture::BuildOthers();
    QStringList built;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        built << window->metaObject()->className();
    }
    for (const char *window : {"TFrmPrincipale", "TFrmAbout", "TfrmInfos"}) {
        QCOMPARE(built.count(window), 1);
    }
    QVERIFY(!AboutWindow()->isVisible());
    QVERIFY(!InfosWindow()->isVisible());
    QCOMPARE(AboutWindow()->height(), 153); // folded from the start

    QStringList destroyed;
    for (QWidget *window :
         {static_cast<QWidget *>(MainWindow()), static_cast<QWidget *>(AboutWindow()),
          static_cast<QWidget *>(InfosWindow())}) {
        connect(window, &QObject::destroyed, this,
                [&destroyed, name = window->metaObject()->className()] { destroyed << name; });
    }
    m_windows.Stop();
    QCOMPARE(destroyed, QStringList({"TfrmInfos", "TFrmAbout", "TFrmPrincipale"}));
    QCOMPARE(MainWindow(), nullptr);
    QCOMPARE(AboutWindow(), nullptr);
    QCOMPARE(InfosWindow(), nullptr);
}

// The information window is a normal window of its own, which the main window can cover: no
// owner, no dialog type. The about window is a dialog of the main window's, which the desktop
// keeps above it and out of the taskbar, modal while shown.
void TestWindowSet::secondaryWindowsRelations() {
    ShowInfosActive();
    QCOMPARE(InfosWindow()->windowType(), Qt::Window);
    const QWindow *owner = InfosWindow()->windowHandle()->transientParent();
#ifdef Q_OS_WIN
    // There a hidden window owns it, which keeps it off the taskbar: none of the program's.
    QVERIFY(owner != nullptr);
    QVERIFY(!owner->isVisible());
    QVERIFY(owner != MainWindow()->windowHandle());
#else
    QCOMPARE(owner, nullptr);
#endif
    QCOMPARE(InfosWindow()->parentWidget(), nullptr);
    QCOMPARE(AboutWindow()->windowType(), Qt::Dialog);
    QCOMPARE(AboutWindow()->parentWidget(), MainWindow());
    const Qt::WindowFlags infos = InfosWindow()->windowFlags();
    QVERIFY(infos.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(infos.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(infos.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(InfosWindow()->windowModality(), Qt::NonModal);
}

void TestWindowSet::minimizingMainTakesInfosAlong_data() {
    QTest::addColumn<Qt::WindowState>("infosState");
    QTest::newRow("normal") << Qt::WindowNoState;
    QTest::newRow("maximized") << Qt::WindowMaximized;
    QTest::newRow("minimized") << Qt::WindowMinimized;
}

// Minimizing the main window takes the information window off the screen; restoring it brings the
// information window back in the state it had.
void TestWindowSet::minimizingMainTakesInfosAlong() {
    QFETCH(Qt::WindowState, infosState);
    ShowInfosActive();
    InfosWindow()->setWindowState(infosState);
    QTRY_COMPARE(InfosWindow()->windowState(), infosState);
    MainWindow()->showMinimized();
    QTRY_VERIFY(!InfosWindow()->isVisible());
    MainWindow()->showNormal();
    QTRY_VERIFY(InfosWindow()->isVisible());
    QCOMPARE(InfosWindow()->windowState(), infosState);
    // The main window, which the user restores, keeps the activation.
    QVERIFY(!InfosWindow()->isActiveWindow());
}

void TestWindowSet::restoringMainLeavesHiddenInfosHidden() {
    ShowInfosActive();
    InfosWindow()->hide();
    MainWindow()->showMinimized();
    QTRY_VERIFY(MainWindow()->isMinimized());
    MainWindow()->showNormal();
    QTRY_VERIFY(!MainWindow()->isMinimized());
    QVERIFY(!InfosWindow()->isVisible());
}

// Neither the main window's first picture nor the rest of start-up builds the two other windows:
// the first command for either does.
void TestWindowSet::secondaryWindowsWaitForTheirCommand() {
    m_windows.Stop();
    m_windows.Build();
    AboutAtFirstPaint probe(Control(MainWindow(), "ScrollingLabel1"));
    m_windows.Windows().ShowMainWindow();
    QVERIFY(QTest::qWaitFor([&] { return probe.painted; }));
    QVERIFY(!probe.aboutExisted);
    // What start-up queued behind the first picture runs now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(AboutWindow(), nullptr);
    QCOMPARE(InfosWindow(), nullptr);
}

void TestWindowSet::firstCommandBuildsTheWindows_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("about");
    QTest::newRow("about, menu") << Command([] { MenuItem("Apropos1")->trigger(); }) << true;
    QTest::newRow("about, button")
        << Command([] { Control<QPushButton>(MainWindow(), "BtnApropos")->click(); }) << true;
    QTest::newRow("information, menu")
        << Command([] { MenuItem("InfosPratiques1")->trigger(); }) << false;
    QTest::newRow("information, button")
        << Command([] { Control<QPushButton>(MainWindow(), "BtnInfos")->click(); }) << false;
}

// The first command for either other window, given as soon as the main window is shown, builds
// both, in their order, and shows its own at its designed place.
void TestWindowSet::firstCommandBuildsTheWindows() {
    QFETCH(Command, command);
    QFETCH(bool, about);
    m_windows.Stop();
    CreationOrder order;
    m_windows.Build();
    m_windows.Windows().ShowMainWindow();
    QCOMPARE(AboutWindow(), nullptr);
    if (about) {
        QPoint position;
        QVERIFY(AboutShownBy(command, [&] { position = AboutWindow()->pos(); }));
        QCOMPARE(position, QPoint(308, 147));
    } else {
        command();
        QVERIFY(QTest::qWaitForWindowActive(InfosWindow()));
        QCOMPARE(InfosWindow()->pos(), QPoint(280, 152));
    }
    QCOMPARE(order.Windows(), CreationOrder::AllThree());
}

void TestWindowSet::firstShowingsAtDesignedPlaces() {
    ShowInfosActive();
    QCOMPARE(InfosWindow()->pos(), QPoint(280, 152));
    QCOMPARE(InfosWindow()->size(), QSize(393, 356));
    QPoint aboutPosition;
    QVERIFY(AboutShownBy([] { MenuItem("Apropos1")->trigger(); },
                         [&] { aboutPosition = AboutWindow()->pos(); }));
    QCOMPARE(aboutPosition, QPoint(308, 147));
    QCOMPARE(MainWindow()->pos(), QPoint(320, 126));
}

void TestWindowSet::aboutCommands_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("focusBefore");
    const Command button = [] { ClickThroughWindowSystem(Control(MainWindow(), "BtnApropos")); };
    const Command menuItem = [] { MenuItem("Apropos1")->trigger(); };
    const Command ctrlA = [] {
        KeyThroughWindowSystem(MainWindow(), Qt::Key_A, Qt::ControlModifier);
    };
    // Keys to whatever has the focus, the open menu first, as a keyboard's keys come.
    const auto keys = [](const QList<QKeyCombination> &pressed) {
        return Command([pressed] {
            for (const QKeyCombination key : pressed) {
                QWidget *target = QApplication::activePopupWidget() != nullptr
                                      ? QApplication::activePopupWidget()
                                      : MainWindow();
                KeyThroughWindowSystem(target, key.key(), key.keyboardModifiers());
            }
        });
    };
    const QKeyCombination enter(Qt::Key_Return);
    QTest::newRow("button") << button << "BtnApropos";
    QTest::newRow("menu item") << menuItem << "Button2";
    QTest::newRow("Alt+O, Enter on A propos")
        << keys({Qt::AltModifier | Qt::Key_O, enter}) << "EditMontantInitial";
    QTest::newRow("Alt, Right, Enter, Enter")
        << keys({QKeyCombination(Qt::Key_Alt), QKeyCombination(Qt::Key_Right), enter, enter})
        << "Button1";
    QTest::newRow("F10, Right, Down, Enter")
        << keys({QKeyCombination(Qt::Key_F10), QKeyCombination(Qt::Key_Right),
                 QKeyCombination(Qt::Key_Down), enter})
        << "RadioButtonEurosFrancs";
    QTest::newRow("Ctrl+A in the amount") << ctrlA << "EditMontantInitial";
    QTest::newRow("Ctrl+A on a button") << ctrlA << "Button2";
}

// The about window shows modally, and the focus comes back where it was: FormActivate, which
// would put it into the amount field, does not run.
void TestWindowSet::aboutCommands() {
    QFETCH(Command, command);
    QFETCH(QString, focusBefore);
    QWidget *focus = Control(MainWindow(), focusBefore);
    focus->setFocus();
    bool modal = false;
    QVERIFY(AboutShownBy(
        command, [&] { modal = AboutWindow()->isModal() && !MainWindow()->isActiveWindow(); }));
    QVERIFY(modal);
    QVERIFY(!AboutWindow()->isVisible());
    // The activation, and FormActivate were it to run, come with the window becoming active.
    QTRY_VERIFY(MainWindow()->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), focus);
}

void TestWindowSet::otherWindowsTakeNoInputWhileAboutShown() {
    Amount()->setText("100");
    const QString clipboardBefore = QGuiApplication::clipboard()->text();
    CommandCounter commands(MainWindow());
    bool noCommand = false;
    bool aboutStillOnTop = false;
    const auto commandsWhileShown = [&] {
        ClickThroughWindowSystem(Control(MainWindow(), "BtnConvertir"));
        ClickThroughWindowSystem(Control(MainWindow(), "BtnInfos"));
        for (const Qt::Key key : {Qt::Key_C, Qt::Key_I, Qt::Key_Q, Qt::Key_A}) {
            KeyThroughWindowSystem(MainWindow(), key, Qt::ControlModifier);
        }
        KeyThroughWindowSystem(MainWindow(), Qt::Key_C, Qt::AltModifier);
        noCommand = commands.NoneComes();
        aboutStillOnTop = QApplication::activeModalWidget() == AboutWindow();
    };
    QVERIFY(AboutShownBy([] { MenuItem("Apropos1")->trigger(); }, commandsWhileShown));
    QVERIFY(noCommand);
    QVERIFY(aboutStillOnTop); // no dialog opened
    QCOMPARE(Result()->text(), "");
    QVERIFY(!InfosWindow()->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardBefore);
}

// Opened from the information window, the about window blocks it too and gives the activation back.
void TestWindowSet::infosBlockedAndActiveAgainAfterAbout() {
    ShowInfosActive();
    auto *fermer = Control(InfosWindow(), "BtnFermer");
    CommandCounter commands(InfosWindow());
    bool noCommand = false;
    QVERIFY(
        AboutShownBy([] { KeyThroughWindowSystem(InfosWindow(), Qt::Key_A, Qt::ControlModifier); },
                     [&] {
                         ClickThroughWindowSystem(fermer);
                         KeyThroughWindowSystem(InfosWindow(), Qt::Key_F, Qt::AltModifier);
                         noCommand = commands.NoneComes();
                     }));
    QVERIFY(noCommand);
    QVERIFY(InfosWindow()->isVisible());
    QTRY_VERIFY(InfosWindow()->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), fermer);
}

// The marquee's timer ticks in the about window's loop too, and the disabled main window paints
// each step: what the screen shows of the marquee changes while the about window is open.
void TestWindowSet::marqueeMovesWhileAboutShown() {
    auto *marquee = Control<TScrollingLabel>(MainWindow(), "ScrollingLabel1");
    QVERIFY(marquee != nullptr);
    bool moved = false;
    QVERIFY(AboutShownBy([] { MenuItem("Apropos1")->trigger(); },
                         [&] {
                             const QImage before = OnScreen(marquee);
                             moved =
                                 QTest::qWaitFor([&] { return OnScreen(marquee) != before; }, 2000);
                         }));
    QVERIFY(moved);
}

void TestWindowSet::infosCommands_data() {
    QTest::addColumn<Command>("command");
    QTest::newRow("button") << Command(
        [] { ClickThroughWindowSystem(Control(MainWindow(), "BtnInfos")); });
    QTest::newRow("menu item") << Command([] { MenuItem("InfosPratiques1")->trigger(); });
    QTest::newRow("Ctrl+I") << Command([] {
        KeyThroughWindowSystem(QApplication::activeWindow(), Qt::Key_I, Qt::ControlModifier);
    });
}

void TestWindowSet::infosCommands() {
    QFETCH(Command, command);
    for (int time = 0; time < 2; ++time) {
        command();
        QVERIFY(QTest::qWaitForWindowActive(InfosWindow()));
        QTRY_COMPARE(QApplication::focusWidget(), Control(InfosWindow(), "BtnFermer"));
    }
    qsizetype copies = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        copies += qobject_cast<TfrmInfos *>(window) != nullptr ? 1 : 0;
    }
    QCOMPARE(copies, 1);
    QVERIFY(MainWindow()->isVisible());
    QVERIFY(MainWindow()->isEnabled());
}

void TestWindowSet::infosCommandRaisesAWindowBehind() {
    ShowInfosActive();
    InfosMemo()->setFocus();
    const QRect geometry = InfosWindow()->geometry();
    MainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
    ClickThroughWindowSystem(Control(MainWindow(), "BtnInfos"));
    QVERIFY(QTest::qWaitForWindowActive(InfosWindow()));
    QCOMPARE(InfosWindow()->geometry(), geometry);
    QCOMPARE(QApplication::focusWidget(), InfosMemo());
}

// Coming from the information window, the main window puts the focus into the amount field.
void TestWindowSet::formActivateFromInfos() {
    Control(MainWindow(), "Button2")->setFocus();
    ShowInfosActive();
    MainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
    QTRY_COMPARE(QApplication::focusWidget(), Amount());

    // And again after the information window has been hidden.
    Control(MainWindow(), "Button2")->setFocus();
    ShowInfosActive();
    ClickThroughWindowSystem(Control(InfosWindow(), "BtnFermer"));
    QTRY_VERIFY(!InfosWindow()->isVisible());
    MainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
    QTRY_COMPARE(QApplication::focusWidget(), Amount());
}

void TestWindowSet::hidingInfosActivatesMain_data() {
    QTest::addColumn<Command>("hide");
    QTest::newRow("click on Fermer")
        << Command([] { ClickThroughWindowSystem(Control(InfosWindow(), "BtnFermer")); });
    QTest::newRow("Enter on Fermer")
        << Command([] { KeyThroughWindowSystem(InfosWindow(), Qt::Key_Return, Qt::NoModifier); });
    QTest::newRow("close box") << Command([] { InfosWindow()->close(); });
}

// The main window becomes the active window again, and its activation puts the focus into the
// amount field.
void TestWindowSet::hidingInfosActivatesMain() {
    QFETCH(Command, hide);
    Control(MainWindow(), "Button2")->setFocus();
    ShowInfosActive();
    hide();
    QTRY_VERIFY(!InfosWindow()->isVisible());
    QTRY_VERIFY(MainWindow()->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), Amount());
}

// Runs a key press and tells whether it did what the row expects.
using Outcome = std::function<bool(const Command &press)>;

void TestWindowSet::menuShortcutsFromInfos_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Outcome>("outcome");
    const Outcome about = [](const Command &press) { return AboutShownBy(press); };
    // The quit question, answered "&No", or no dialog at all.
    const auto dialog = [](bool expected) {
        return [expected](const Command &press) {
            auto seen = std::make_shared<DialogSeen>();
            AnswerNextDialog(ClickButton("&No"), seen);
            press();
            const bool shown = QTest::qWaitFor([&] { return seen->shown; }, expected ? 5000 : 300);
            return expected ? Expected::kQuitQuestion.DifferenceFrom(*seen).isEmpty() : !shown;
        };
    };
    QTest::newRow("Ctrl+A") << Qt::Key_A << about;
    QTest::newRow("Ctrl+I") << Qt::Key_I << Outcome(dialog(false));
    QTest::newRow("Ctrl+Q") << Qt::Key_Q << Outcome(dialog(true));
}

// The memo has the focus, with its text selected, where it would take Ctrl+A itself.
void TestWindowSet::menuShortcutsFromInfos() {
    QFETCH(Qt::Key, key);
    QFETCH(Outcome, outcome);
    ShowInfosActive();
    const QRect geometry = InfosWindow()->geometry();
    InfosMemo()->setFocus();
    InfosMemo()->selectAll();
    QVERIFY(outcome([key] { KeyThroughWindowSystem(InfosWindow(), key, Qt::ControlModifier); }));
    QTRY_VERIFY(InfosWindow()->isActiveWindow());
    QCOMPARE(InfosWindow()->geometry(), geometry);
    QCOMPARE(QApplication::focusWidget(), InfosMemo());
    QVERIFY(MainWindow()->isVisible());
}

void TestWindowSet::copyFromInfosCopiesTheResult() {
    Amount()->setText("100");
    Control<QRadioButton>(MainWindow(), "RadioButtonFrancsEuros")->setChecked(true);
    Control<QPushButton>(MainWindow(), "BtnConvertir")->click();
    QCOMPARE(Result()->text(), "15,24");
    ShowInfosActive();
    InfosMemo()->setFocus();
    InfosMemo()->selectAll();
    auto seen = std::make_shared<DialogSeen>();
    AnswerNextDialog(ClickButton("OK"), seen);
    KeyThroughWindowSystem(InfosWindow(), Qt::Key_C, Qt::ControlModifier);
    QTRY_VERIFY(seen->shown);
    QCOMPARE_DIALOG(*seen, Expected::kCopied);
    QCOMPARE(QGuiApplication::clipboard()->text(), "15,24 €");
    QTRY_VERIFY(InfosWindow()->isActiveWindow());

    // Ctrl+Insert is no menu shortcut: the memo copies its selection.
    KeyThroughWindowSystem(InfosWindow(), Qt::Key_Insert, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith("Voici quelques petites"));
}

void TestWindowSet::closingMainEndsProgramWithInfosOpen() {
    ShowInfosActive();
    QVERIFY(LoopEndsBy([] { MainWindow()->windowHandle()->close(); }));
    m_windows.Stop();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
}

void TestWindowSet::quitYesEndsProgramWithInfosOpen() {
    ShowInfosActive();
    auto seen = std::make_shared<DialogSeen>();
    QVERIFY(LoopEndsBy([seen] {
        AnswerNextDialog(ClickButton("&Yes"), seen);
        KeyThroughWindowSystem(InfosWindow(), Qt::Key_Q, Qt::ControlModifier);
    }));
    QCOMPARE_DIALOG(*seen, Expected::kQuitQuestion);
}

// The request ends the about window's own loop, which hides it, and then the application's.
void TestWindowSet::terminationEndsAboutShowingFirst() {
    bool aboutShown = false;
    bool hiddenAfter = false;
    QVERIFY(LoopEndsBy([&] {
        QTimer::singleShot(0, qApp, [&] {
            aboutShown = QTest::qWaitFor([] { return AboutWindow()->isActiveWindow(); }, 2000);
            QCoreApplication::quit();
        });
        Control<QPushButton>(MainWindow(), "BtnApropos")->click();
        hiddenAfter = !AboutWindow()->isVisible() && QApplication::activeModalWidget() == nullptr;
    }));
    QVERIFY(aboutShown);
    QVERIFY(hiddenAfter);
}

#ifndef Q_OS_WIN
void TestWindowSet::closeRequestWhileModal_data() {
    QTest::addColumn<Command>("open");
    QTest::newRow("about window") << Command([] { MenuItem("Apropos1")->trigger(); });
    QTest::newRow("quit question") << Command([] { MenuItem("Quitter1")->trigger(); });
}

// The main window's close request as every Linux platform hands it to Qt (the window manager's,
// the compositor's, Qt's own title bar's), which Qt drops for a blocked window: the modal showing
// ends, unanswered, then the program, with status 0. Windows' messages: tst_windowsdesktop.
void TestWindowSet::closeRequestWhileModal() {
    QFETCH(Command, open);
    bool modalShown = false;
    bool endedAfter = false;
    QVERIFY(LoopEndsBy([&] {
        QTimer::singleShot(0, qApp, [&] {
            const auto modal = [] { return QApplication::activeModalWidget() != nullptr; };
            modalShown = QTest::qWaitFor(modal, 2000);
            QWindowSystemInterface::handleCloseEvent(MainWindow()->windowHandle());
        });
        open();
        endedAfter = QApplication::activeModalWidget() == nullptr;
    }));
    QVERIFY(modalShown);
    QVERIFY(endedAfter);
    QVERIFY(MainWindow()->isVisible()); // not closed, and asked nothing: the program ended
}
#endif

int main(int argc, char **argv) {
    // As QTEST_MAIN does: QtTest finds its test data, a BLACKLIST among them, beside this file.
    QTEST_SET_MAIN_SOURCE_PATH
    FixedLocaleSource locale(",", " ");
    ValutixApplication application(argc, argv, locale);
    TestWindowSet test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowset.moc"
