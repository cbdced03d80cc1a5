#include "FixedLocaleSource.h"
#include "LayoutFace.h"
#include "LoopEnd.h"
#include "TfrmInfos.h"
#include "ValutixApplication.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

using InfosAction = std::function<void(TfrmInfos &)>;

namespace {

// The expected page, one entry per text block. There is no empty entry at the end, so the memo's
// text must stop right after "50 euros)" without a final line break.
const QStringList kPage{
    u"Voici quelques petites informations utiles :"_s,
    u""_s,
    u"Le taux officiel :"_s,
    u"-----------------------"_s,
    u"Il ne variera plus : 1 € = 6,55957 F"_s,
    u""_s,
    u"D'où vient le nom Euro ?"_s,
    u"-------------------------------------"_s,
    u"En allemand, le mot \"Ecu\" se prononce comme \"eine Kuhe\", la vache. "_s,
    u"C'est donc tout naturellement qu'on lui a préféré le mot \"euro\"..."_s,
    u""_s,
    u"Quelques dates..."_s,
    u"---------------------------"_s,
    u"On peut payer en euros par chèque et par carte depuis le 1er janvier1999."_s,
    u"Entre le 1er janvier et le 17 février 2002, la monnaie rendue des paiements"_s,
    u"effectués en francs était en euros."_s,
    u""_s,
    u"Un petit truc..."_s,
    u"-----------------------"_s,
    u"Pour passer du franc à l'euro, il suffit d'ajouter la moitié du prix en Francs et "_s,
    u"de diviser par 10."_s,
    u"Pour passer de l'euro au franc, il faut le multiplier par 20 et diviser par 3."_s,
    u""_s,
    u"Monnaie"_s,
    u"--------------"_s,
    u"L'euro se divise en 100 cents ou centimes d'euro."_s,
    u"Il y a 7 billets et 8 pièces (1, 2, 5 cents et 1, 2, 10, 20 et 50 euros)"_s,
};

// Found by object name and type; findChild() returns null when either differs. The tests use the
// result directly, so renaming the control in the form means changing the name here too.
QPushButton *CloseButton(TfrmInfos &infos) {
    return infos.findChild<QPushButton *>(u"BtnFermer"_s);
}

QPlainTextEdit *Memo(TfrmInfos &infos) {
    return infos.findChild<QPlainTextEdit *>(u"MemoInfos"_s);
}

// Looked up by type alone, so the window must hold a single QScrollArea. The memo cannot be taken
// for it: QPlainTextEdit derives from QAbstractScrollArea, not from QScrollArea.
QScrollArea *ScrollArea(TfrmInfos &infos) {
    return infos.findChild<QScrollArea *>();
}

// The position includes the current scroll offset, so a control scrolled past the top or left edge
// gets negative coordinates.
QRect RectInWindow(const QWidget *widget) {
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

} // namespace

class TestInfos : public QObject {
    Q_OBJECT

private slots:
    void windowTexts() {
        TfrmInfos infos;
        QCOMPARE(infos.windowTitle(), u"Infos Pratiques"_s);
        QCOMPARE(CloseButton(infos)->text(), u"&Fermer"_s);
        for (const QWidget *widget :
             {static_cast<QWidget *>(CloseButton(infos)), static_cast<QWidget *>(Memo(infos))}) {
            QCOMPARE(widget->font().family(), LayoutFace(u"MS Sans Serif"_s));
            QCOMPARE(widget->font().pointSize(), 8);
        }
    }

    // Exactly the page's lines: no empty line after the last one.
    void pageLineCount() {
        TfrmInfos infos;
        // Long entries wrap on screen but stay one block, so this number does not depend on font
        // or width. It catches surplus lines that pageLines(), which looks up single indexes,
        // would not notice.
        QCOMPARE(Memo(infos)->document()->blockCount(), kPage.size());
        QVERIFY(Memo(infos)->toPlainText().endsWith(u"50 euros)"_s));
    }

    void pageLines_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("line");
        for (int i = 0; i < kPage.size(); ++i) {
            QTest::addRow("line %d", i + 1) << i << kPage.at(i);
        }
    }

    void pageLines() {
        QFETCH(int, index);
        QFETCH(QString, line);
        TfrmInfos infos;
        const QStringList lines = Memo(infos)->toPlainText().split(u'\n');
        // Ends the test before at() could be called with an index past the end.
        QVERIFY(index < lines.size());
        QCOMPARE(lines.at(index), line);
    }

    void memoIsReadOnlyWithVerticalBarAndWordWrap() {
        TfrmInfos infos;
        QPlainTextEdit *text = Memo(infos);
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    void layout() {
        TfrmInfos infos;
        infos.show();
        QVERIFY(QTest::qWaitForWindowExposed(&infos));
        QCOMPARE(infos.pos(), QPoint(280, 152));
        QCOMPARE(infos.size(), QSize(393, 356));
        QCOMPARE(RectInWindow(Memo(infos)), QRect(0, 0, 393, 321));
        // The button ends at 328 + 25 = 353, which is the height of the contents. The window is
        // 356 high, so 3 pixels are left over and neither scroll bar is needed.
        QCOMPARE(RectInWindow(CloseButton(infos)), QRect(168, 328, 75, 25));
        QVERIFY(!ScrollArea(infos)->horizontalScrollBar()->isVisible());
        QVERIFY(!ScrollArea(infos)->verticalScrollBar()->isVisible());
    }

    void resizableWithMinimizeAndMaximizeBoxes() {
        TfrmInfos infos;
        const Qt::WindowFlags flags = infos.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        // The window must be able to get smaller than its contents in both directions, or the
        // scroll bars could never appear.
        QVERIFY(infos.minimumSize().width() < 393 && infos.minimumSize().height() < 353);
        // QWIDGETSIZE_MAX is Qt's default maximum, meaning that no upper limit has been set.
        QCOMPARE(infos.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    void tabOrder() {
        TfrmInfos infos;
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(&infos));
        // Focus can be read only once the window is active, hence the wait above. Two Tabs come
        // back to the button, so the scroll area around the controls takes no stop of its own.
        QCOMPARE(QApplication::focusWidget(), CloseButton(infos));
        QTest::keyClick(CloseButton(infos), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Memo(infos));
        QTest::keyClick(Memo(infos), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), CloseButton(infos));
    }

    void hideWays_data() {
        QTest::addColumn<InfosAction>("way");
        // The key is captured by value because the action runs later, in hideWays(), when this
        // function and its parameter are gone.
        const auto keyOnFermer = [](Qt::Key key) {
            return InfosAction(
                [key](TfrmInfos &infos) { QTest::keyClick(CloseButton(infos), key); });
        };
        QTest::newRow("Enter on Fermer") << keyOnFermer(Qt::Key_Return);
        QTest::newRow("keypad Enter on Fermer") << keyOnFermer(Qt::Key_Enter);
        QTest::newRow("space on Fermer") << keyOnFermer(Qt::Key_Space);
        QTest::newRow("click on Fermer") << InfosAction(
            [](TfrmInfos &infos) { QTest::mouseClick(CloseButton(infos), Qt::LeftButton); });
        QTest::newRow("Alt+F") << InfosAction(
            [](TfrmInfos &infos) { QTest::keyClick(&infos, Qt::Key_F, Qt::AltModifier); });
        QTest::newRow("close box") << InfosAction([](TfrmInfos &infos) { infos.close(); });
    }

    // The first showing has the focus on "&Fermer"; each way hides the window.
    void hideWays() {
        QFETCH(InfosAction, way);
        TfrmInfos infos;
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(&infos));
        QCOMPARE(QApplication::focusWidget(), CloseButton(infos));
        way(infos);
        // Retries instead of checking at once, because the click from Alt+F follows its key with a
        // short delay.
        QTRY_VERIFY(!infos.isVisible());
    }

    // Open or not, this window never keeps the program running once the main window has closed.
    void mainWindowClosingEndsTheProgram() {
        QWidget mainWindow;
        mainWindow.show();
        TfrmInfos infos;
        // Shown before the main window closes, so the case tested is the one with this window
        // still open.
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        QVERIFY(QTest::qWaitForWindowExposed(&infos));
        QVERIFY(LoopEndsWhenClosed(mainWindow));
    }

    void escapeLeavesItOpen() {
        TfrmInfos infos;
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(&infos));
        QTest::keyClick(CloseButton(infos), Qt::Key_Escape);
        // The condition is that the window disappears, and the test passes only if this does not
        // happen within 300 ms. A passing run therefore always takes the full wait.
        QVERIFY(!QTest::qWaitFor([&] { return !infos.isVisible(); }, 300));
    }

    void showingAgainRaisesAndActivates() {
        TfrmInfos infos;
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(&infos));
        QWidget other;
        other.show();
        // Takes the activation away first; otherwise the second ShowInFront() would have nothing
        // to prove. The other window must stay visible afterwards, merely no longer active.
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));

        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(&infos));
        QCOMPARE(QApplication::activeWindow(), &infos);
        QVERIFY(other.isVisible());
    }

    void stateKeptAcrossShowings() {
        TfrmInfos infos;
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(&infos));
        const QPoint moved(40, 30);
        // Smaller than the 393 x 353 contents in both directions, so the window itself has
        // something to scroll as well as the memo.
        const QSize resized(300, 250);
        infos.move(moved);
        infos.resize(resized);
        QScrollBar *memoBar = Memo(infos)->verticalScrollBar();
        QScrollBar *windowBar = ScrollArea(infos)->verticalScrollBar();
        // The scroll range is updated only after the resize has been processed; setting the value
        // earlier could leave the bar at 0.
        QTRY_VERIFY(windowBar->maximum() > 0);
        windowBar->setValue(windowBar->maximum());
        memoBar->setValue(memoBar->maximum());
        Memo(infos)->setFocus();
        // Both positions are read after setFocus(), so any scrolling the focus change might cause
        // is already part of the expected state.
        const int memoScroll = memoBar->value();
        const int windowScroll = windowBar->value();
        // Keeps the later comparison from passing with 0 on both sides. The window's bar is
        // covered by the wait for a maximum above 0.
        QVERIFY(memoScroll > 0);

        infos.close();
        QVERIFY(!infos.isVisible());
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(&infos));
        QCOMPARE(infos.pos(), moved);
        QCOMPARE(infos.size(), resized);
        QCOMPARE(memoBar->value(), memoScroll);
        QCOMPARE(windowBar->value(), windowScroll);
        QCOMPARE(QApplication::focusWidget(), Memo(infos));
    }

    void hiddenWhileMinimizedComesBackMinimized() {
        TfrmInfos infos;
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowExposed(&infos));
        infos.showMinimized();
        QTRY_VERIFY(infos.isMinimized());
        // Hiding must not clear the minimized state, and ShowInFront() must not restore the window
        // to normal size: it becomes visible again but stays minimized.
        infos.hide();
        infos.ShowInFront();
        QVERIFY(infos.isVisible());
        QVERIFY(infos.isMinimized());
    }

    // The contents, 393 x 353, scroll in the window when its client area is smaller.
    void windowScrollBars_data() {
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("designed size") << QSize(393, 356) << false << false;
        // The boundary case: a client area equal to the contents must show no bar.
        QTest::newRow("contents exactly") << QSize(393, 353) << false << false;
        QTest::newRow("larger") << QSize(700, 600) << false << false;
        // Too low by 53 pixels but 57 wider than the contents, which leaves room for the vertical
        // bar without calling up the horizontal one. The next row is the same the other way round,
        // with 67 pixels to spare in height.
        QTest::newRow("lower") << QSize(450, 300) << false << true;
        QTest::newRow("narrower") << QSize(300, 420) << true << false;
        QTest::newRow("smaller") << QSize(250, 200) << true << true;
    }

    void windowScrollBars() {
        QFETCH(QSize, clientSize);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        TfrmInfos infos;
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowExposed(&infos));
        infos.resize(clientSize);
        // The resize and the bars that follow from it may take some turns of the event loop, so
        // each is retried before the fixed rectangles are compared.
        QTRY_COMPARE(infos.size(), clientSize);
        QTRY_COMPARE(ScrollArea(infos)->horizontalScrollBar()->isVisible(), horizontal);
        QTRY_COMPARE(ScrollArea(infos)->verticalScrollBar()->isVisible(), vertical);
        // Unscrolled, the controls keep their place and size at the top-left corner.
        QCOMPARE(RectInWindow(Memo(infos)), QRect(0, 0, 393, 321));
        QCOMPARE(RectInWindow(CloseButton(infos)), QRect(168, 328, 75, 25));
    }

    void scrollingMovesMemoAndButtonTogether() {
        TfrmInfos infos;
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowExposed(&infos));
        infos.resize(250, 200);
        QScrollBar *horizontalBar = ScrollArea(infos)->horizontalScrollBar();
        QScrollBar *verticalBar = ScrollArea(infos)->verticalScrollBar();
        QTRY_VERIFY(verticalBar->isVisible());
        horizontalBar->setValue(horizontalBar->maximum());
        verticalBar->setValue(verticalBar->maximum());
        // Read back from the bars after setting them, because their maxima depend on how much of
        // the viewport the bars themselves take up. Memo and button must both shift by exactly
        // this amount.
        const QPoint offset(horizontalBar->value(), verticalBar->value());
        QVERIFY(offset.x() > 0 && offset.y() > 0);
        QCOMPARE(RectInWindow(Memo(infos)), QRect(QPoint(0, 0) - offset, QSize(393, 321)));
        QCOMPARE(RectInWindow(CloseButton(infos)), QRect(QPoint(168, 328) - offset, QSize(75, 25)));
        // At the end of both bars the contents' far corner meets the viewport's.
        const QRect viewport = ScrollArea(infos)->viewport()->geometry();
        // With a viewport 235 wide, for example, the bar's maximum is 393 - 235 = 158, and the
        // contents' right edge lands at 393 - 158 = 235. Width and height are added to the corner
        // because QRect::bottomRight() would be one pixel short.
        QCOMPARE(ScrollArea(infos)->widget()->mapTo(&infos, QPoint(393, 353)),
                 viewport.topLeft() + QPoint(viewport.width(), viewport.height()));
    }

    void tabToAHiddenControlScrollsItIntoView() {
        TfrmInfos infos;
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(&infos));
        infos.resize(250, 200);
        QScrollBar *verticalBar = ScrollArea(infos)->verticalScrollBar();
        QTRY_VERIFY(verticalBar->isVisible());
        Memo(infos)->setFocus();
        // Puts the button out of sight: it starts at y = 328, far below a window 200 high. Set
        // after the focus, so that nothing scrolls again before Tab is pressed.
        verticalBar->setValue(0);
        QTest::keyClick(Memo(infos), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), CloseButton(infos));
        const QRect button = RectInWindow(CloseButton(infos));
        // contains() checks both directions, which matters here: the button's right edge is at 243
        // in a window 250 wide, where the vertical bar also takes space. The viewport's rectangle
        // can be compared directly because the scroll area starts at the window's origin.
        QVERIFY(ScrollArea(infos)->viewport()->geometry().contains(button));
    }
};

// The program's own application object: its font substitution gives the layouts their metrics.
int main(int argc, char **argv) {
    // As QTEST_MAIN does: QtTest finds its test data, a BLACKLIST among them, beside this file.
    QTEST_SET_MAIN_SOURCE_PATH
    FixedLocaleSource locale(",", " ");
    ValutixApplication application(argc, argv, locale);
    TestInfos test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_infos.moc"
