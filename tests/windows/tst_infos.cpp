/*
 * Tests the information window by itself: its text, layout, scroll bars, keyboard use, and what it
 * keeps between two showings. Each test builds its own TfrmInfos on the stack, so no position,
 * scroll or focus passes from one test to another. The small helpers find the controls inside it
 * and give their place in window coordinates. Tests that depend on focus wait until the window is
 * active, and those that resize it wait for the scroll bars to follow before they measure.
 */
#include "FixedLocaleSource.h"
#include "LoopEnd.h"
#include "TfrmInfos.h"
#include "ValutixApplication.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The expected text, one entry for each line of the memo. Lines are compared exactly, so the
// spaces that end two of them belong to the page and must stay.
const QStringList page{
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

QPushButton *closeButton(TfrmInfos &infos) {
    return infos.findChild<QPushButton *>(u"BtnFermer"_s);
}

QPlainTextEdit *memo(TfrmInfos &infos) {
    return infos.findChild<QPlainTextEdit *>(u"MemoInfos"_s);
}

// Found by type, since the tests give it no name. The memo is not matched: QPlainTextEdit derives
// from QAbstractScrollArea, not from QScrollArea.
QScrollArea *scrollArea(TfrmInfos &infos) {
    return infos.findChild<QScrollArea *>();
}

// Gives the widget's full rectangle even when part of it is scrolled out of sight, so coordinates
// may be negative. The origin is the top-left corner of the client area, without the frame.
QRect rectInWindow(const QWidget *widget) {
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

} // namespace

class TestInfos : public QObject {
    Q_OBJECT

private slots:
    void windowTexts() {
        TfrmInfos infos;
        QCOMPARE(infos.windowTitle(), u"Infos Pratiques"_s);
        QCOMPARE(closeButton(infos)->text(), u"&Fermer"_s);
        // The casts give both pointers one type, which the braced list needs for the loop to
        // compile.
        for (const QWidget *widget :
             {static_cast<QWidget *>(closeButton(infos)), static_cast<QWidget *>(memo(infos))}) {
            // family() returns the family that was asked for, not the one a substitution puts in
            // its place.
            QCOMPARE(widget->font().family(), u"MS Sans Serif"_s);
            QCOMPARE(widget->font().pointSize(), 8);
        }
    }

    // Exactly the page's lines: no empty line after the last one.
    void pageLineCount() {
        TfrmInfos infos;
        // Each line is one block of the document, so a line break after the last line would add a
        // block and fail here.
        QCOMPARE(memo(infos)->document()->blockCount(), page.size());
        QVERIFY(memo(infos)->toPlainText().endsWith(u"50 euros)"_s));
    }

    void pageLines_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("line");
        for (int i = 0; i < page.size(); ++i) {
            QTest::addRow("line %d", i + 1) << i << page.at(i);
        }
    }

    void pageLines() {
        QFETCH(int, index);
        QFETCH(QString, line);
        TfrmInfos infos;
        // Word wrap adds no line breaks to the plain text, so the split gives the page's own lines
        // whatever the width of the memo.
        const QStringList lines = memo(infos)->toPlainText().split(u'\n');
        // Stops the test before at() is called with an index past the end, should the page be too
        // short.
        QVERIFY(index < lines.size());
        QCOMPARE(lines.at(index), line);
    }

    void memoIsReadOnlyWithVerticalBarAndWordWrap() {
        TfrmInfos infos;
        QPlainTextEdit *text = memo(infos);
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
        QCOMPARE(rectInWindow(memo(infos)), QRect(0, 0, 393, 321));
        // The button ends at 328 + 25 = 353, the height of the contents. The window is 356 high,
        // so 3 pixels are left and no scroll bar is needed.
        QCOMPARE(rectInWindow(closeButton(infos)), QRect(168, 328, 75, 25));
        QVERIFY(!scrollArea(infos)->horizontalScrollBar()->isVisible());
        QVERIFY(!scrollArea(infos)->verticalScrollBar()->isVisible());
    }

    void resizableWithMinimizeAndMaximizeBoxes() {
        TfrmInfos infos;
        const Qt::WindowFlags flags = infos.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        // The minimum has to be below the size of the contents, 393 x 353, or the window could
        // never become small enough to scroll. QWIDGETSIZE_MAX is Qt's value for no upper limit.
        QVERIFY(infos.minimumSize().width() < 393 && infos.minimumSize().height() < 353);
        QCOMPARE(infos.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    void tabOrder() {
        TfrmInfos infos;
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(&infos));
        QCOMPARE(QApplication::focusWidget(), closeButton(infos));
        QTest::keyClick(closeButton(infos), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), memo(infos));
        // The memo must let Tab move the focus on instead of keeping the key for itself, or the
        // keyboard could not get back to the button.
        QTest::keyClick(memo(infos), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), closeButton(infos));
    }

    void hideWays_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Enter on Fermer") << 0;
        QTest::newRow("keypad Enter on Fermer") << 1;
        QTest::newRow("space on Fermer") << 2;
        QTest::newRow("click on Fermer") << 3;
        QTest::newRow("Alt+F") << 4;
        QTest::newRow("close box") << 5;
    }

    // The first showing has the focus on "&Fermer"; each way hides the window.
    void hideWays() {
        QFETCH(int, way);
        TfrmInfos infos;
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(&infos));
        QCOMPARE(QApplication::focusWidget(), closeButton(infos));
        switch (way) {
        case 0:
            // Qt has two codes for Enter: Key_Return for the main keyboard and Key_Enter for the
            // keypad. A button that handles one does not prove that it handles the other.
            QTest::keyClick(closeButton(infos), Qt::Key_Return);
            break;
        case 1:
            QTest::keyClick(closeButton(infos), Qt::Key_Enter);
            break;
        case 2:
            QTest::keyClick(closeButton(infos), Qt::Key_Space);
            break;
        case 3:
            QTest::mouseClick(closeButton(infos), Qt::LeftButton);
            break;
        case 4:
            // Sent to the window and not to the button: the "&F" in the button's text makes Alt+F
            // its shortcut.
            QTest::keyClick(&infos, Qt::Key_F, Qt::AltModifier);
            break;
        default:
            infos.close();
            break;
        }
        // Keeps processing events until the window is hidden, so a way that takes effect a little
        // later passes too.
        QTRY_VERIFY(!infos.isVisible());
    }

    // Open or not, this window never keeps the program running once the main window has closed.
    void mainWindowClosingEndsTheProgram() {
        // A plain widget is enough as the main window. The information window is still open when
        // it closes, which is the case that could keep the event loop running.
        QWidget mainWindow;
        mainWindow.show();
        TfrmInfos infos;
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        QVERIFY(QTest::qWaitForWindowExposed(&infos));
        QVERIFY(loopEndsWhenClosed(mainWindow));
    }

    void escapeLeavesItOpen() {
        TfrmInfos infos;
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(&infos));
        QTest::keyClick(closeButton(infos), Qt::Key_Escape);
        // The window is visible from the start, so a check that retries would pass at once. The
        // fixed wait gives a late hiding the time to happen.
        QTest::qWait(50);
        QVERIFY(infos.isVisible());
    }

    void showingAgainRaisesAndActivates() {
        TfrmInfos infos;
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(&infos));
        QWidget other;
        other.show();
        other.activateWindow();
        // The other window must really be active first, or the checks below would pass even if
        // ShowInFront() did nothing.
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
        // Smaller than the contents in both directions, so the window has a scroll position to
        // keep as well as the memo.
        const QSize resized(300, 250);
        infos.move(moved);
        infos.resize(resized);
        QScrollBar *memoBar = memo(infos)->verticalScrollBar();
        QScrollBar *windowBar = scrollArea(infos)->verticalScrollBar();
        // The range of the bar is updated by the layout after the resize. Setting the value too
        // early would leave it at 0.
        QTRY_VERIFY(windowBar->maximum() > 0);
        windowBar->setValue(windowBar->maximum());
        memoBar->setValue(memoBar->maximum());
        memo(infos)->setFocus();
        // Both positions are read after setFocus(), so any scrolling that the focus change causes
        // is already in them.
        const int memoScroll = memoBar->value();
        const int windowScroll = windowBar->value();
        // A position of 0 would prove nothing, since a window that forgets its scrolling also
        // comes back at 0.
        QVERIFY(memoScroll > 0);

        infos.close();
        QVERIFY(!infos.isVisible());
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(&infos));
        QCOMPARE(infos.pos(), moved);
        QCOMPARE(infos.size(), resized);
        QCOMPARE(memoBar->value(), memoScroll);
        QCOMPARE(windowBar->value(), windowScroll);
        // The button has the focus at the first showing only. Later showings must leave it where
        // the user put it.
        QCOMPARE(QApplication::focusWidget(), memo(infos));
    }

    void hiddenWhileMinimizedComesBackMinimized() {
        TfrmInfos infos;
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowExposed(&infos));
        infos.showMinimized();
        QTRY_VERIFY(infos.isMinimized());
        infos.hide();
        infos.ShowInFront();
        // Qt counts a minimized window as visible, so both checks can hold together: shown again,
        // but not restored.
        QVERIFY(infos.isVisible());
        QVERIFY(infos.isMinimized());
    }

    // The contents, 393 x 353, scroll in the window when its client area is smaller.
    void windowScrollBars_data() {
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("designed size") << QSize(393, 356) << false << false;
        // The limit case: an area exactly as large as the contents needs no bar.
        QTest::newRow("contents exactly") << QSize(393, 353) << false << false;
        QTest::newRow("larger") << QSize(700, 600) << false << false;
        // A bar takes room from the other direction. Here 450 - 393 = 57 pixels are free beside
        // the contents, enough for the vertical bar without calling up a horizontal one. The next
        // row leaves 420 - 353 = 67 in height for the same reason.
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
        QTRY_COMPARE(infos.size(), clientSize);
        QTRY_COMPARE(scrollArea(infos)->horizontalScrollBar()->isVisible(), horizontal);
        QTRY_COMPARE(scrollArea(infos)->verticalScrollBar()->isVisible(), vertical);
        // Unscrolled, the controls keep their place and size at the top-left corner.
        QCOMPARE(rectInWindow(memo(infos)), QRect(0, 0, 393, 321));
        // The same figures in every row, so a larger window must not stretch or centre the
        // controls either.
        QCOMPARE(rectInWindow(closeButton(infos)), QRect(168, 328, 75, 25));
    }

    void scrollingMovesMemoAndButtonTogether() {
        TfrmInfos infos;
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowExposed(&infos));
        infos.resize(250, 200);
        QScrollBar *horizontalBar = scrollArea(infos)->horizontalScrollBar();
        QScrollBar *verticalBar = scrollArea(infos)->verticalScrollBar();
        QTRY_VERIFY(verticalBar->isVisible());
        horizontalBar->setValue(horizontalBar->maximum());
        verticalBar->setValue(verticalBar->maximum());
        const QPoint offset(horizontalBar->value(), verticalBar->value());
        // Both bars must have moved, or subtracting the offset below would test nothing in one
        // direction.
        QVERIFY(offset.x() > 0 && offset.y() > 0);
        // Scrolling by the offset moves the contents the opposite way, so each control is expected
        // at its designed place minus the offset, with its size unchanged.
        QCOMPARE(rectInWindow(memo(infos)), QRect(QPoint(0, 0) - offset, QSize(393, 321)));
        QCOMPARE(rectInWindow(closeButton(infos)), QRect(QPoint(168, 328) - offset, QSize(75, 25)));
        // At the end of both bars the contents' far corner meets the viewport's.
        const QRect viewport = scrollArea(infos)->viewport()->geometry();
        // (393, 353) is the point just past the last pixel. The viewport's corner is therefore
        // computed from its width and height, since QRect::bottomRight() would give one pixel less
        // each way.
        QCOMPARE(scrollArea(infos)->widget()->mapTo(&infos, QPoint(393, 353)),
                 viewport.topLeft() + QPoint(viewport.width(), viewport.height()));
    }

    void tabToAHiddenControlScrollsItIntoView() {
        TfrmInfos infos;
        infos.ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(&infos));
        infos.resize(250, 200);
        QScrollBar *verticalBar = scrollArea(infos)->verticalScrollBar();
        QTRY_VERIFY(verticalBar->isVisible());
        memo(infos)->setFocus();
        // Set after the focus, because focusing the memo may scroll the window. The button, which
        // starts at 328, is then below a window only 200 high.
        verticalBar->setValue(0);
        QTest::keyClick(memo(infos), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), closeButton(infos));
        const QRect button = rectInWindow(closeButton(infos));
        // The whole button has to be in view, in width as well as in height, not just its top
        // edge.
        QVERIFY(scrollArea(infos)->viewport()->geometry().contains(button));
    }
};

// The program's own application object: its font substitution gives the layouts their metrics.
int main(int argc, char **argv) {
    FixedLocaleSource locale(",", " ");
    ValutixApplication application(argc, argv, locale);
    TestInfos test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_infos.moc"
