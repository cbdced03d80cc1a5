#include "Control.h"
#include "FixedLocaleSource.h"
#include "LayoutFace.h"
#include "LayoutGeometry.h"
#include "LoopEnd.h"
#include "TFrmAbout.h"
#include "ValutixApplication.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace Qt::StringLiterals;

using AboutAction = std::function<void(TFrmAbout &)>;

namespace {

// The expected memo text, one entry per text block. The empty last entry is deliberate: it stands
// for the empty block after the final line break, so joining the list with line breaks ends in
// "lettres." plus one more break.
const QStringList kChangeHistory{
    u"Création du produit le "_s,
    u"04/01/2001 Version 1.1"_s,
    u""_s,
    u"Version 2.2 du 09/02/2002"_s,
    u"-------------------------------------------"_s,
    u"Dernières mises au point."_s,
    u""_s,
    u"Version 2.1 du 18/07/2001"_s,
    u"-------------------------------------------"_s,
    u"Gestion du point et des caractères "_s,
    u"alphabétiques."_s,
    u""_s,
    u"Version 2.0 du 17/07/2001"_s,
    u"-------------------------------------------"_s,
    u"Refonte de la présentation. "_s,
    u"Possibilité de conversion pour "_s,
    u"plusieurs devises. Mise en place "_s,
    u"d'un memento sur l'Euro."_s,
    u""_s,
    u"Version 1.5 du 22/01/2001"_s,
    u"-------------------------------------------"_s,
    u"Mise en place d'un affichage "_s,
    u"scientifique ou limité à 2 chiffres "_s,
    u"après la virgule."_s,
    u"Création d'une nouvelle icône."_s,
    u""_s,
    u"Version 1.4 du 19/01/2001"_s,
    u"-------------------------------------------"_s,
    u"Le curseur s'affiche dans l'Edit à "_s,
    u"l'ouverture du programme."_s,
    u""_s,
    u"Version 1.3 du 10/01/2001"_s,
    u"-------------------------------------------"_s,
    u"Modification de la boite de "_s,
    u"dialogue et création de la liste "_s,
    u"des améliorations."_s,
    u"Résolution d'un bug du bouton "_s,
    u"Quitter."_s,
    u""_s,
    u"Version 1.2 du 09/01/2001"_s,
    u"-------------------------------------------"_s,
    u"Modification de la zone de saisie "_s,
    u": impossibilité de saisir des "_s,
    u"lettres."_s,
    u""_s,
};

// Null while no window of the program is active, so tests wait for activation before they send
// keys to the result.
QWidget *FocusedControl() {
    return QApplication::focusWidget();
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

private:
    // Runs the window modally and plays `actions` inside its loop. Returns whether the window was
    // closed by them; if not, it is closed here so that the test goes on.
    bool ExecWith(TFrmAbout &about, const std::function<void()> &actions) {
        // Stays false on both failure paths below: when the dialog never became the active modal
        // window, and when the actions left it open until the timeout.
        bool closedByActions = false;
        // exec() blocks, so the work is queued beforehand and starts once the dialog's loop runs.
        // Capturing by reference is sound because this function does not return before exec()
        // does.
        QTimer::singleShot(0, &about, [&] {
            // Keys sent to a window that is not active may find no focused control, so the actions
            // are skipped unless the dialog is both modal and active.
            if (QApplication::activeModalWidget() != &about ||
                !QTest::qWaitForWindowActive(&about)) {
                // Without this the loop in exec() would go on and the test run would hang.
                about.reject();
                return;
            }
            actions();
            // Waits instead of checking at once, since a mnemonic's click arrives a little after
            // its key. A row that expects the window to stay open therefore costs the full second.
            closedByActions = QTest::qWaitFor([&] { return !about.isVisible(); }, 1000);
            if (!closedByActions) {
                about.reject();
            }
        });
        about.exec();
        return closedByActions;
    }

private slots:
    // Only the heading, button, check box and title have fixed texts here; the two other labels
    // just have to be non-empty. The ampersand in "&Fermer" is part of the stored text and makes
    // the Alt+F mnemonic that closeWays() uses.
    void windowTexts() {
        TFrmAbout about;
        QCOMPARE(about.windowTitle(), u"A propos..."_s);
        QCOMPARE(Control<QLabel>(&about, "Label3")->text(), u"Valutix v2.1"_s);
        QCOMPARE(Control<QPushButton>(&about, "BitBtn1")->text(), u"&Fermer"_s);
        QCOMPARE(Control<QCheckBox>(&about, "CheckBox1")->text(), u"Liste des améliorations"_s);
        QVERIFY(!Control<QLabel>(&about, "Label1")->text().isEmpty());
        QVERIFY(!Control<QLabel>(&about, "Label2")->text().isEmpty());
    }

    void fonts() {
        TFrmAbout about;
        const QFont heading = Control<QLabel>(&about, "Label3")->font();
        QCOMPARE(heading.family(), LayoutFace(u"Arial"_s));
        QCOMPARE(heading.pointSize(), 12);
        QVERIFY(heading.bold());
        for (const char *name : {"Label1", "Label2", "BitBtn1", "CheckBox1", "Memo1"}) {
            const QFont font = Control<QWidget>(&about, name)->font();
            QCOMPARE(font.family(), LayoutFace(u"MS Sans Serif"_s));
            QCOMPARE(font.pointSize(), 8);
            QVERIFY(!font.bold());
        }
    }

    void controlGeometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");    // as the layout gives it
        QTest::addColumn<int>("widenedBy"); // pixels added to the layout's width, under Fusion
        QTest::addColumn<bool>("fitted");   // whether the faces in effect decide the widening
        QTest::newRow("heading") << u"Label3"_s << QRect(40, 8, 88, 19) << 0 << false;
        QTest::newRow("close button") << u"BitBtn1"_s << QRect(64, 120, 75, 25) << 0 << false;
        // Widened by 16 in TFrmAbout.ui: the box, its spacing and the caption in Liberation Sans
        // need more than the layout's 137 px by Qt's own measure (the size hint: 138 under Fusion,
        // 143 under Adwaita); CaptionFit, which measures the caption's room alone, adds nothing.
        QTest::newRow("check box") << u"CheckBox1"_s << QRect(8, 88, 137, 17) << 16 << false;
        QTest::newRow("memo") << u"Memo1"_s << QRect(0, 160, 193, 129) << 0 << true;
    }

    void controlGeometry() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(int, widenedBy);
        QFETCH(bool, fitted);
        TFrmAbout about;
        VerifyLayoutGeometry(about.findChild<QWidget *>(name), rect, widenedBy, fitted);
    }

    // Labels and the check box show their whole text inside the window, on its lines.
    void textsFit_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("tool") << u"Label1"_s << QPoint(24, 48);
        QTest::newRow("credit") << u"Label2"_s << QPoint(24, 64);
        QTest::newRow("heading") << u"Label3"_s << QPoint(40, 8);
        QTest::newRow("check box") << u"CheckBox1"_s << QPoint(8, 88);
    }

    void textsFit() {
        QFETCH(QString, name);
        QFETCH(QPoint, topLeft);
        TFrmAbout about;
        const QWidget *widget = about.findChild<QWidget *>(name);
        QCOMPARE(widget->pos(), topLeft);
        // The size hint covers the whole caption, so a narrower widget would cut it off.
        QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(name));
        // right() is the last pixel inside the rectangle, x + width - 1, hence the strict
        // comparison. The heading gives 40 + 88 - 1 = 127, inside a window 196 wide.
        QVERIFY(widget->geometry().right() < about.width());
    }

    void memoLineCount() {
        TFrmAbout about;
        const auto *memo = Control<QPlainTextEdit>(&about, "Memo1");
        // Blocks are counted, not lines on screen, so word wrap does not change the number.
        // Together with memoLines() this catches surplus lines, which the comparison by index
        // would miss.
        QCOMPARE(memo->document()->blockCount(), kChangeHistory.size());
        QVERIFY(memo->toPlainText().endsWith(u"lettres.\n"_s));
    }

    void memoLines_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("line");
        for (int i = 0; i < kChangeHistory.size(); ++i) {
            QTest::addRow("line %d", i + 1) << i << kChangeHistory.at(i);
        }
    }

    void memoLines() {
        QFETCH(int, index);
        QFETCH(QString, line);
        TFrmAbout about;
        const QStringList lines =
            Control<QPlainTextEdit>(&about, "Memo1")->toPlainText().split(u'\n');
        // A failed QVERIFY leaves the function, so at() is not reached with an index past the end.
        QVERIFY(index < lines.size());
        QCOMPARE(lines.at(index), line);
    }

    void memoIsReadOnlyWithVerticalBarAndWordWrap() {
        TFrmAbout about;
        auto *memo = Control<QPlainTextEdit>(&about, "Memo1");
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);

        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        memo->setFocus();
        // The typed letters must have no effect; comparing the whole text afterwards shows that
        // read-only holds for real key events and not just as a property.
        QTest::keyClicks(memo, u"abc"_s);
        QCOMPARE(memo->toPlainText(), kChangeHistory.join(u'\n'));
    }

    void ctrlCInMemoCopiesItsSelection() {
        TFrmAbout about;
        auto *memo = Control<QPlainTextEdit>(&about, "Memo1");
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        memo->setFocus();
        // Ctrl+Home goes to the start of the text and Shift+End selects to the end of that line on
        // screen. The result equals the first entry, trailing space included, only while that
        // entry fits on one line without wrapping.
        QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), kChangeHistory.first());
    }

    void closeBoxOnly() {
        TFrmAbout about;
        const Qt::WindowFlags flags = about.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    }

    void startsFolded() {
        TFrmAbout about;
        QVERIFY(!Control<QCheckBox>(&about, "CheckBox1")->isChecked());
        QCOMPARE(about.size(), QSize(196, 153));
        // Equal minimum and maximum sizes are what keep the user from resizing the window. Folding
        // has to change both, as the next test checks after unfolding.
        QCOMPARE(about.minimumSize(), about.maximumSize());
    }

    void boxFoldsAndUnfoldsByHeightAlone() {
        TFrmAbout about;
        auto *box = Control<QCheckBox>(&about, "CheckBox1");
        auto *memo = Control<QPlainTextEdit>(&about, "Memo1");
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // Taken after the window is exposed, so the later comparison starts from where it was
        // really shown.
        const QPoint position = about.pos();

        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
        QCOMPARE(about.size(), QSize(196, 291));
        QCOMPARE(about.minimumSize(), about.maximumSize());
        // Unfolded, the memo's last row is 160 + 129 - 1 = 288, inside the height of 291. Folded,
        // its top at 160 lies below the height of 153.
        QVERIFY(memo->geometry().bottom() < about.height());

        // Aims near the left end, on the box itself, at half its height. Space unfolded the
        // window, so this click covers the mouse and the way back.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        QVERIFY(!box->isChecked());
        QCOMPARE(about.size(), QSize(196, 153));
        QCOMPARE(about.pos(), position);
        // Folding hides the memo by the window's edge only.
        QVERIFY(memo->geometry().top() >= about.height());
        QVERIFY(Control<QPushButton>(&about, "BitBtn1")->geometry().bottom() < about.height());
        // The memo has to stay visible and enabled in Qt's sense while folded, or Tab would skip
        // it; tabOrderReachesTheFoldedMemo() depends on this.
        QVERIFY(memo->isVisible());
        QVERIFY(memo->isEnabled());
    }

    void tabOrderReachesTheFoldedMemo() {
        TFrmAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        // Focus starts on the button, then goes to the check box, the memo and back to the button.
        // The last step also shows that the memo passes Tab on instead of keeping it.
        QCOMPARE(FocusedControl(), Control<QWidget>(&about, "BitBtn1"));
        QTest::keyClick(FocusedControl(), Qt::Key_Tab);
        QCOMPARE(FocusedControl(), Control<QWidget>(&about, "CheckBox1"));
        QTest::keyClick(FocusedControl(), Qt::Key_Tab);
        QCOMPARE(FocusedControl(), Control<QWidget>(&about, "Memo1"));
        QTest::keyClick(FocusedControl(), Qt::Key_Tab);
        QCOMPARE(FocusedControl(), Control<QWidget>(&about, "BitBtn1"));
    }

    void firstShowing_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("keypad Enter") << Qt::Key_Enter;
        QTest::newRow("space") << Qt::Key_Space;
    }

    // The first showing is folded with the focus on "&Fermer", and the key closes the window.
    void firstShowing() {
        QFETCH(Qt::Key, key);
        TFrmAbout about;
        // Values are recorded in the callback and compared after ExecWith() returns. A failing
        // QCOMPARE inside the lambda would leave only the lambda, and the test would carry on.
        QWidget *focusAtStart = nullptr;
        QSize sizeAtStart;
        const bool closed = ExecWith(about, [&] {
            focusAtStart = FocusedControl();
            sizeAtStart = about.size();
            QTest::keyClick(focusAtStart, key);
        });
        QCOMPARE(focusAtStart, Control<QWidget>(&about, "BitBtn1"));
        QCOMPARE(sizeAtStart, QSize(196, 153));
        QVERIFY(closed);
    }

    void enterKey_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Qt::Key>("key");
        // Serves for two expectations in enterKey(): whether the key closes the window and whether
        // the button shows the default frame.
        QTest::addColumn<bool>("closes");
        QTest::newRow("Fermer") << u"BitBtn1"_s << Qt::Key_Return << true;
        QTest::newRow("check box") << u"CheckBox1"_s << Qt::Key_Return << false;
        QTest::newRow("check box, keypad Enter") << u"CheckBox1"_s << Qt::Key_Enter << false;
        QTest::newRow("memo") << u"Memo1"_s << Qt::Key_Return << false;
    }

    // "&Fermer" is no default button: Enter presses it, and the default frame shows, only while it
    // has the focus, also after it had the focus at the first showing.
    void enterKey() {
        QFETCH(QString, focus);
        QFETCH(Qt::Key, key);
        QFETCH(bool, closes);
        TFrmAbout about;
        auto *fermer = Control<QPushButton>(&about, "BitBtn1");
        bool framed = false;
        const bool closed = ExecWith(about, [&] {
            QWidget *target = about.findChild<QWidget *>(focus);
            target->setFocus();
            // Read after the focus has moved and before the key, which may close the window.
            framed = fermer->isDefault();
            // Qt::Key_Enter is the keypad's key, so it is sent with the modifier a real keypad
            // press carries.
            QTest::keyClick(target, key,
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        });
        QCOMPARE(closed, closes);
        QCOMPARE(framed, closes);
        // Holds for the rows that do not close as well, because ExecWith() rejects the dialog
        // after its timeout.
        QVERIFY(!about.isVisible());
    }

    void closeWays_data() {
        QTest::addColumn<AboutAction>("way");
        QTest::addColumn<bool>("closes");
        // The lambda is wrapped explicitly because the type streamed into a row must be exactly
        // the column's type, and a bare lambda has a type of its own.
        QTest::newRow("click on Fermer") << AboutAction([](TFrmAbout &about) {
            QTest::mouseClick(Control<QPushButton>(&about, "BitBtn1"), Qt::LeftButton);
        }) << true;
        // Sent to the window and not to the button, so that the mnemonic has to find "&Fermer"
        // itself.
        QTest::newRow("Alt+F") << AboutAction([](TFrmAbout &about) {
            QTest::keyClick(&about, Qt::Key_F, Qt::AltModifier);
        }) << true;
        QTest::newRow("close box") << AboutAction([](TFrmAbout &about) { about.close(); }) << true;
        // A plain QDialog turns Escape into reject(). Here the key must do nothing, while a direct
        // reject() must still close the window, since ExecWith() falls back on it.
        QTest::newRow("Escape") << AboutAction([](TFrmAbout &) {
            QTest::keyClick(FocusedControl(), Qt::Key_Escape);
        }) << false;
    }

    void closeWays() {
        QFETCH(AboutAction, way);
        QFETCH(bool, closes);
        TFrmAbout about;
        const bool closed = ExecWith(about, [&] { way(about); });
        QCOMPARE(closed, closes);
        QVERIFY(!about.isVisible());
    }

    // The about window never keeps the program running once the main window has closed.
    void mainWindowClosingEndsTheProgram() {
        QWidget mainWindow;
        mainWindow.show();
        // The dialog is open and not modal here; both windows are exposed before the main one
        // closes, so the about window is really there to hold the program up.
        TFrmAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QVERIFY(LoopEndsWhenClosed(mainWindow));
    }

    void stateKeptAcrossShowings() {
        TFrmAbout about;
        auto *box = Control<QCheckBox>(&about, "CheckBox1");
        auto *memo = Control<QPlainTextEdit>(&about, "Memo1");
        const QPoint moved(120, 90);
        int scrolled = 0;
        // First showing: Tab moves the focus from the button to the check box, Space unfolds the
        // window, then it is moved and its memo scrolled to the end. The second showing reuses the
        // same object and only reads these values back.
        QVERIFY(ExecWith(about, [&] {
            QTest::keyClick(FocusedControl(), Qt::Key_Tab);
            QTest::keyClick(box, Qt::Key_Space);
            about.move(moved);
            memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
            scrolled = memo->verticalScrollBar()->value();
            about.close();
        }));
        // Guards the last comparison: if the memo had nothing to scroll, 0 would equal 0 and prove
        // nothing.
        QVERIFY(scrolled > 0);

        QWidget *focusAgain = nullptr;
        // These starting values differ from the expected ones, so a callback that never ran cannot
        // pass for a kept state.
        bool checkedAgain = false;
        QSize sizeAgain;
        QPoint positionAgain;
        int scrollAgain = 0;
        QVERIFY(ExecWith(about, [&] {
            focusAgain = FocusedControl();
            checkedAgain = box->isChecked();
            sizeAgain = about.size();
            positionAgain = about.pos();
            scrollAgain = memo->verticalScrollBar()->value();
            about.close();
        }));
        QCOMPARE(focusAgain, box);
        QVERIFY(checkedAgain);
        QCOMPARE(sizeAgain, QSize(196, 291));
        QCOMPARE(positionAgain, moved);
        QCOMPARE(scrollAgain, scrolled);
    }

    void firstShowingAtItsDesignedPlace() {
        TFrmAbout about;
        QPoint position;
        QVERIFY(ExecWith(about, [&] {
            position = about.pos();
            about.close();
        }));
        QCOMPARE(position, QPoint(308, 147));
    }

    // Input reaches the other windows through the window system, where modality applies.
    void otherWindowsTakeNoInputMeanwhile() {
        QWidget other;
        auto *button = new QPushButton(u"&Autre"_s, &other);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QSignalSpy clicks(button, &QPushButton::clicked);
        // The button is a direct child of the window, so its geometry is already in the window's
        // coordinates, as the click on the window handle needs.
        const QPoint onButton = button->geometry().center();
        const auto clickAndPress = [&] {
            QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, onButton);
            QTest::keyClick(other.windowHandle(), Qt::Key_A, Qt::AltModifier);
        };

        TFrmAbout about;
        // Starts as true so that the check below fails if the callback is never played.
        bool clickedMeanwhile = true;
        QVERIFY(ExecWith(about, [&] {
            clickAndPress();
            // A mnemonic's click comes some 100 ms after its key.
            clickedMeanwhile = clicks.wait(300);
            about.close();
        }));
        QVERIFY(!clickedMeanwhile);
        QCOMPARE(clicks.count(), 0);

        // The counter-check: the same two inputs must now give two clicks, one from the mouse and
        // one from Alt+A. Without it, input that never reached the window at all would look like
        // modality at work.
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        clickAndPress();
        QTRY_COMPARE(clicks.count(), 2);
    }
};

// The program's own application object: its font substitution gives the layouts their metrics.
int main(int argc, char **argv) {
    // As QTEST_MAIN does: QtTest finds its test data, a BLACKLIST among them, beside this file.
    QTEST_SET_MAIN_SOURCE_PATH
    FixedLocaleSource locale(",", " ");
    ValutixApplication application(argc, argv, locale);
    TestAbout test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_about.moc"
