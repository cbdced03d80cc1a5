#include "Control.h"
#include "DialogDriver.h"
#include "ExpectedDialog.h"
#include "FixedLocaleSource.h"
#include "LayoutFace.h"
#include "LayoutGeometry.h"
#include "PastedText.h"
#include "TFrmPrincipale.h"
#include "ValutixApplication.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QtTest>
#include <memory>

using Answer = std::function<void(QMessageBox *)>;

namespace {

// The separators the window gets in a named locale: Qt's locale tables, read by the program's rule.
class NamedLocaleSource : public LocaleSource {
public:
    explicit NamedLocaleSource(const QString &name)
        : m_locale(name) {}
    // The result always holds a value and is encoded as UTF-8, so a mark outside ASCII takes
    // several bytes: ar_EG gives U+066B as the two bytes D9 AB.
    std::optional<std::string> DecimalItem() const override {
        return m_locale.decimalPoint().toStdString();
    }
    // This mark decides what a typed point or comma becomes: in de_DE it is the point, so a typed
    // point stays a point there instead of turning into the decimal comma.
    std::optional<std::string> ThousandsItem() const override {
        return m_locale.groupSeparator().toStdString();
    }

private:
    QLocale m_locale;
};

// The decimal mark comes first, then the group mark. main() gives the application the same pair,
// and expected texts such as "15,24" and "107 800,00" depend on it.
const NumberSeparators kFrench{",", " "};

// The order matters: the "radio" columns and the arrow-key tests use positions in this list. An
// even position converts to euros and the odd one after it converts from euros, so 0 is francs to
// euros and 1 is euros to francs.
const QStringList kRadios{"RadioButtonFrancsEuros",  "RadioButtonEurosFrancs",
                          "RadioButtonDollarsEuros", "RadioButtonEurosDollars",
                          "RadioButtonLivresEuros",  "RadioButtonEurosLivres",
                          "RadioButtonYenEuros",     "RadioButtonEurosYen"};

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowSettings();
    void controlGeometry_data();
    void controlGeometry();
    void radioCaptionsFit_data();
    void radioCaptionsFit();
    void fonts();
    void menu();
    void accessibleTexts();

    void convert_data();
    void convert();
    void convertEmptyAmount();
    void convertFailureLeavesWindow_data();
    void convertFailureLeavesWindow();
    void clear();
    void copy_data();
    void copy();
    void copyDialogCtrlCReplacesClipboard();
    void quitAnswerChangesNothing_data();
    void quitAnswerChangesNothing();

    void ctrlCInFieldRunsCopy();
    void fieldEditingKeysStillWork();
    void ctrlODoesNothing();
    void enterKey_data();
    void enterKey();
    void escapeDoesNothing();
    void mnemonics_data();
    void mnemonics();
    void altOOpensOptions();
    void defaultFrameFollowsFocus();
    void tabOrder();
    void tabLandsOnCheckedRadio();
    void radioArrowsWrap_data();
    void radioArrowsWrap();
    void typedKeyFilter_data();
    void typedKeyFilter();
    void typedSeparators_data();
    void typedSeparators();
    void typedGroupMarkIsRefused_data();
    void typedGroupMarkIsRefused();
    void typedDecimalConverts_data();
    void typedDecimalConverts();
    void pasteIsNotFiltered();
    void pasteTakesFirstLine_data();
    void pasteTakesFirstLine();

    void activationFocus();
    void focusReturnsAfterDialog();
    void focusReturnsAfterMenuCommand_data();
    void focusReturnsAfterMenuCommand();
    void activationFromAnotherWindow();
    void shortcutsFromAnotherWindow();

    // Last: once the application's loop has been told to end, Qt ends every later nested loop.
    void quitYesEndsLoop();

private:
    // The leading :: is needed in the body: this member hides the free function of the same name,
    // which takes the window to search as its first argument.
    template <typename T>
    T *Control(const QString &name) const {
        return ::Control<T>(m_window.get(), name);
    }
    QLineEdit *Amount() const { return Control<QLineEdit>("EditMontantInitial"); }
    QLineEdit *Result() const { return Control<QLineEdit>("EditMontantConverti2"); }
    // Both marks keep their leading blank, as in " FRF". The copied text is the result followed
    // directly by the mark: "15,24" and " €" give "15,24 €".
    QString InitialMark() const { return Control<QLabel>("LabelDevisesInitiales")->text(); }
    QString ConvertedMark() const { return Control<QLabel>("LabelDevisesConverties")->text(); }
    void Convert(const QString &amount, int radio);
    void Key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void Type(const QString &text);

    // Declared before the window so that it is destroyed after it. Tests assign new separators
    // here once the window exists and expect it to follow them, so the window has to go on reading
    // this very object.
    NumberSeparators m_separators; // what the window reads and writes amounts with
    std::unique_ptr<TFrmPrincipale> m_window;
};

// The separators go back to French before the window is built, because an earlier row may have
// left another locale's. Waiting for activation matters as focus and shortcuts depend on it; if
// the wait fails, Qt Test skips the test function.
void TestMainWindow::init() {
    m_separators = kFrench;
    m_window = std::make_unique<TFrmPrincipale>(m_separators);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestMainWindow::cleanup() {
    // Some tests prepare an answer for a box that must not appear. Dropping it here keeps it from
    // answering the first box of the next test.
    CancelDialogAnswers();
    m_window.reset();
}

// setText() goes round the filter on typed keys, so amounts such as "12abc" or "1E400" can reach
// the conversion. click() returns only when the conversion and any message box it opened are over,
// so a caller that expects a box prepares the answer first. It does not move the focus to the
// button.
void TestMainWindow::Convert(const QString &amount, int radio) {
    Amount()->setText(amount);
    Control<QRadioButton>(kRadios.at(radio))->setChecked(true);
    Control<QPushButton>("BtnConvertir")->click();
}

// The focus moves first because the window's reaction to Return, letters and arrows depends on
// which control holds it.
void TestMainWindow::Key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    target->setFocus();
    QTest::keyClick(target, key, modifiers);
}

// Sends one key press and release per character, so each goes through the window's key filter.
// Qt's codes for Latin letters are those of the capitals, hence toUpper(): "a" is sent as Key_A
// while the event's text stays "a".
void TestMainWindow::Type(const QString &text) {
    Amount()->setFocus();
    for (const QChar typedChar : text) {
        // keyClicks() takes only ASCII.
        const auto key = Qt::Key(typedChar.toUpper().unicode());
        // If a key opens a message box, this call returns only after the box is closed, so the
        // next character is never typed into an open box.
        QTest::sendKeyEvent(QTest::Click, Amount(), key, QString(typedChar), Qt::NoModifier);
    }
}

void TestMainWindow::windowSettings() {
    QCOMPARE(m_window->windowTitle(), "Valutix v2");
    // Wider than the layout by what the result group box needs for the longest result and its
    // mark (see controlGeometry), and no more: the box ends on the window's last column.
    QCOMPARE(m_window->centralWidget()->height(), 283);
    QCOMPARE(m_window->centralWidget()->width(),
             std::max(294, Control<QWidget>("GroupBoxResultat")->geometry().right() + 1));
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QCOMPARE(m_window->height(), 283 + m_window->menuBar()->height());
    QCOMPARE(m_window->pos(), QPoint(320, 126));
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void TestMainWindow::controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // as the layout gives it
    QTest::addColumn<int>("widenedBy");  // pixels added to the layout's width, by the rules below
    QTest::addColumn<bool>("fitted");    // whether the faces in effect decide the widening
    QTest::addColumn<QString>("text");

    // Widened, under Fusion at scale 1:
    // - the eight directions by 8 in TFrmPrincipale.ui: Fusion's indicator and spacing (20 px) and
    //   the captions in Liberation Sans need more than the layout's 113 px for the longest ones,
    //   and the column of directions keeps one width;
    // - by CaptionFit, which measures each caption against the room the style in effect gives it:
    //   the two dollar captions by 1 more, their panel by 2 so that they stay inside its frame,
    //   "&Infos pratiques" by 2 for the button's frame, the two labels to their text (74 and 88);
    //   the result field by 31 for the longest results the display rules write (13 characters,
    //   "-8 888 888,88" and the like), its mark moving with it, and the group box by 26
    //   so that it holds the mark " FRF".
    QTest::newRow("GroupBoxDevises")
        << "GroupBoxDevises" << QRect(0, 8, 145, 233) << 0 << false << "Devises";
    QTest::newRow("PanelFrancs") << "PanelFrancs" << QRect(8, 16, 129, 209) << 2 << true << "";
    const QStringList captions{"Francs --> Euros",     "Euros --> Francs", "Dollars US --> Euros",
                               "Euros --> Dollars US", "Livres --> Euros", "Euros --> Livres",
                               "Yen --> Euros",        "Euros --> Yen"};
    for (int i = 0; i < kRadios.size(); ++i) {
        const bool dollars = captions.at(i).contains("Dollars");
        QTest::newRow(qPrintable(kRadios.at(i)))
            << kRadios.at(i) << QRect(8, 8 + 24 * i, 113, 17) << (dollars ? 8 + 1 : 8) << dollars
            << captions.at(i);
    }
    QTest::newRow("BtnInfos") << "BtnInfos" << QRect(208, 224, 73, 25) << 2 << true
                              << "&Infos pratiques";
    QTest::newRow("Button1") << "Button1" << QRect(176, 256, 89, 25) << 0 << false << "&Quitter";
    QTest::newRow("BtnApropos") << "BtnApropos" << QRect(160, 224, 49, 25) << 0 << false
                                << "&A propos";
    QTest::newRow("GroupBoxResultat")
        << "GroupBoxResultat" << QRect(152, 8, 137, 209) << 26 << true << "Résultat";
    QTest::newRow("EditMontantInitial")
        << "EditMontantInitial" << QRect(8, 48, 81, 21) << 0 << false << "";
    QTest::newRow("BtnConvertir") << "BtnConvertir" << QRect(8, 152, 121, 25) << 0 << false
                                  << "&Convertir";
    QTest::newRow("Button2") << "Button2" << QRect(8, 176, 121, 25) << 0 << false << "&Effacer";
    QTest::newRow("EditMontantConverti2")
        << "EditMontantConverti2" << QRect(8, 120, 65, 21) << 31 << true << "";
    // Labels size themselves to their text: only their place is fixed, the result's mark moving
    // with its field.
    QTest::newRow("Label1") << "Label1" << QRect(10, 24, -1, -1) << 0 << false
                            << "Montant initial :";
    QTest::newRow("Label2") << "Label2" << QRect(11, 96, -1, -1) << 0 << false
                            << "Montant converti :";
    QTest::newRow("LabelDevisesInitiales")
        << "LabelDevisesInitiales" << QRect(104, 52, -1, -1) << 0 << false << "";
    QTest::newRow("LabelDevisesConverties")
        << "LabelDevisesConverties" << QRect(104, 120, -1, -1) << 31 << true << "";
}

void TestMainWindow::controlGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, widenedBy);
    QFETCH(bool, fitted);
    QFETCH(QString, text);
    QWidget *control = Control<QWidget>(name);
    QVERIFY(control != nullptr);
    VerifyLayoutGeometry(control, geometry, widenedBy, fitted);
    if (QTest::currentTestFailed()) {
        return;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QCOMPARE(button->text(), text);
    } else if (auto *box = qobject_cast<QGroupBox *>(control)) {
        QCOMPARE(box->title(), text);
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), text);
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        QCOMPARE(edit->text(), text);
    }
    const bool checked = name == "RadioButtonEurosFrancs";
    if (auto *radio = qobject_cast<QRadioButton *>(control)) {
        QCOMPARE(radio->isChecked(), checked);
    }
}

void TestMainWindow::radioCaptionsFit_data() {
    QTest::addColumn<QString>("name");
    for (const QString &name : kRadios) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

// The style's indicator and spacing come before the caption; no column of the caption may fall
// beyond the button's edge, and the button stays inside its panel.
void TestMainWindow::radioCaptionsFit() {
    QFETCH(QString, name);
    auto *radio = Control<QRadioButton>(name);
    // Has to be checked before the resizing below, which makes the button wider than its panel.
    QVERIFY(radio->parentWidget()->rect().contains(radio->geometry()));
    const QSize size = radio->size();
    const QString caption = radio->text();
    // At twice the width the caption is painted whole, so a part that would be cut off at the real
    // width can be found.
    radio->resize(size.width() * 2, size.height());
    const QImage withCaption = radio->grab().toImage();
    // The second picture differs from the first by the caption alone; indicator and background are
    // the same in both and drop out of the comparison.
    radio->setText(QString());
    const QImage without = radio->grab().toImage();
    radio->setText(caption);
    // The real size comes back before the result is judged, but the limit below uses the saved
    // copy.
    radio->resize(size);
    int lastCaptionColumn = -1;
    for (int x = 0; x < withCaption.width(); ++x) {
        for (int y = 0; y < withCaption.height(); ++y) {
            if (withCaption.pixel(x, y) != without.pixel(x, y)) {
                // Columns are scanned from left to right, so the last assignment leaves the
                // rightmost column that holds any part of the caption.
                lastCaptionColumn = x;
            }
        }
    }
    // Two identical pictures would leave -1 and pass the next check without having measured
    // anything.
    QVERIFY(lastCaptionColumn > 0);
    // Columns count from 0, so a button 122 pixels wide allows a last column of 121. Columns of
    // the picture equal widget pixels at scale 1 only.
    QVERIFY2(lastCaptionColumn < size.width(), qPrintable(QString::number(lastCaptionColumn)));
}

void TestMainWindow::fonts() {
    const QFont font = m_window->font();
    QCOMPARE(font.family(), LayoutFace("MS Sans Serif"));
    QCOMPARE(font.pointSize(), 8);
    QCOMPARE(QFontInfo(font).family(), "Liberation Sans");
    QCOMPARE(QFontInfo(font).pixelSize(), 11);
    for (const char *name : {"LabelDevisesInitiales", "LabelDevisesConverties"}) {
        QVERIFY(Control<QLabel>(name)->font().bold());
    }
    QVERIFY(!Control<QLabel>("Label1")->font().bold());
    QCOMPARE(Control<QLabel>("LabelDevisesConverties")->palette().color(QPalette::WindowText),
             QColor(Qt::black));
    QVERIFY(Result()->isReadOnly());
    QVERIFY(!Amount()->isReadOnly());
}

// Each entry is joined as caption and shortcut, so one comparison checks texts, keys and order,
// and a failure shows the whole list. toString() uses Qt's portable key names, which do not vary
// with the system's language.
void TestMainWindow::menu() {
    QStringList bar;
    for (const QAction *action : m_window->menuBar()->actions()) {
        bar << action->text() + "|" + action->shortcut().toString();
    }
    QCOMPARE(bar, QStringList({"&Copier|Ctrl+C", "&Options|Ctrl+O", "&Quitter|Ctrl+Q"}));
    QStringList options;
    for (const QAction *action : Control<QMenu>("O1")->actions()) {
        options << action->text() + "|" + action->shortcut().toString();
    }
    QCOMPARE(options, QStringList({"&A propos|Ctrl+A", "&Infos Pratiques|Ctrl+I"}));
}

void TestMainWindow::accessibleTexts() {
    for (QWidget *control : m_window->findChildren<QWidget *>()) {
        // Only these three kinds of control are required to have both a name and a description;
        // labels and plain containers are left out.
        const bool ours = qobject_cast<QAbstractButton *>(control) ||
                          qobject_cast<QLineEdit *>(control) || qobject_cast<QGroupBox *>(control);
        // Qt's own helpers, such as the menu bar's extension button, are not ours to name.
        const bool named = ours && !control->objectName().startsWith("qt_");
        if (named) {
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!control->accessibleDescription().isEmpty(),
                     qPrintable(control->objectName()));
        }
    }
    // The marks are read as the text they show; only their description is set.
    for (const char *name : {"LabelDevisesInitiales", "LabelDevisesConverties"}) {
        QVERIFY(Control<QWidget>(name)->accessibleName().isEmpty());
        QVERIFY(!Control<QWidget>(name)->accessibleDescription().isEmpty());
    }
    QCOMPARE(Control<QWidget>("BtnConvertir")->accessibleName(), "Convertir");
    Convert("100", 0);
    // The description of the result field has to be renewed by each conversion, so that it ends
    // with the amount and its mark and not just with a fixed text.
    QVERIFY(Result()->accessibleDescription().endsWith("15,24 €"));
}

// Francs are reckoned at 6.55957 to the euro: 100 / 6.55957 = 15.2449 gives "15,24", and 100 *
// 6.55957 = 655.957 gives "655,96".
void TestMainWindow::convert_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("initialMark");
    QTest::addColumn<QString>("convertedMark");

    QTest::newRow("francs to euros") << "100" << 0 << "15,24"
                                     << " FRF"
                                     << " €";
    QTest::newRow("euros to francs") << "100" << 1 << "655,96"
                                     << " €"
                                     << " FRF";
    QTest::newRow("dollars to euros") << "100" << 2 << "116,28"
                                      << " $"
                                      << " €";
    QTest::newRow("euros to dollars") << "100" << 3 << "86,00"
                                      << " €"
                                      << " $";
    // The expected figures of the two livres directions do not mirror each other: 100 euros give
    // 60,00 but 60 livres give 97,94. Neither row can be worked out from the other.
    QTest::newRow("livres to euros") << "60" << 4 << "97,94"
                                     << " £"
                                     << " €";
    QTest::newRow("euros to livres") << "100" << 5 << "60,00"
                                     << " €"
                                     << " £";
    QTest::newRow("yen to euros") << "100" << 6 << "0,93"
                                  << " Y"
                                  << " €";
    // The one row whose result needs a group mark: 107800 is shown as "107 800,00".
    QTest::newRow("euros to yen") << "1000" << 7 << "107 800,00"
                                  << " €"
                                  << " Y";
    // Blanks around the number are accepted, and convert() checks that they stay in the field.
    // -12.5 * 6.55957 = -81.9946 is rounded to -81,99.
    QTest::newRow("negative, blanks around") << "  -12,5  " << 1 << "-81,99"
                                             << " €"
                                             << " FRF";
    // The exponent is accepted on input, and a result of 65595700 is itself shown with an
    // exponent, without grouping or a fixed two decimals.
    QTest::newRow("scientific") << "1E7" << 1 << "6,55957E7"
                                << " €"
                                << " FRF";
}

void TestMainWindow::convert() {
    QFETCH(QString, amount);
    QFETCH(int, radio);
    Convert(amount, radio);
    QTEST(Result()->text(), "result");
    QTEST(InitialMark(), "initialMark");
    QTEST(ConvertedMark(), "convertedMark");
    // Converting must not rewrite what the user entered, not even to trim or reformat it.
    QCOMPARE(Amount()->text(), amount);
}

void TestMainWindow::convertEmptyAmount() {
    // A successful conversion first, so that there is a result and a mark the refused one could
    // wrongly overwrite.
    Convert("100", 0);
    // The focus starts on the button, so finding it in the amount field later shows that the
    // window moved it there.
    Control<QPushButton>("BtnConvertir")->setFocus();
    auto seen = std::make_shared<DialogSeen>();
    AnswerNextDialog(PressKey(Qt::Key_Return), seen);
    Convert("", 1);
    QCOMPARE_DIALOG(*seen, Expected::kEmptyAmount);
    // Focus comes back some time after the box has closed, hence the retrying comparison.
    QTRY_COMPARE(QApplication::focusWidget(), Amount());
    QCOMPARE(Result()->text(), "15,24");
    QCOMPARE(ConvertedMark(), " €");
}

void TestMainWindow::convertFailureLeavesWindow_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("message");

    QTest::newRow("no number") << "12abc" << 1 << "'12abc' is not a valid floating point value.";
    QTest::newRow("blanks only") << "   " << 1 << "'   ' is not a valid floating point value.";
    QTest::newRow("markup") << "<b>12</b>" << 1
                            << "'<b>12</b>' is not a valid floating point value.";
    QTest::newRow("beyond a double") << "1E400" << 1 << "Floating point overflow.";
    QTest::newRow("result beyond a double") << "1E307" << 7 << "Floating point overflow.";
}

void TestMainWindow::convertFailureLeavesWindow() {
    QFETCH(QString, amount);
    QFETCH(int, radio);
    Convert("100", 0);
    // The expected focus is whatever held it before the failure: unlike the empty amount, an
    // invalid one must not move it.
    QWidget *focused = QApplication::focusWidget();
    auto seen = std::make_shared<DialogSeen>();
    AnswerNextDialog(PressKey(Qt::Key_Return), seen);
    Convert(amount, radio);
    QFETCH(QString, message);
    QCOMPARE_DIALOG(*seen, Expected::kErrorBox.WithText(message));
    QCOMPARE(Amount()->text(), amount);
    QCOMPARE(Result()->text(), "15,24");
    // In these rows the chosen direction starts from euros, so the old marks still showing prove
    // that choosing a direction or failing to convert leaves them alone.
    QCOMPARE(InitialMark(), " FRF");
    QCOMPARE(ConvertedMark(), " €");
    QTRY_COMPARE(QApplication::focusWidget(), focused);
}

// Clearing empties the amount only. The last result and its marks stay, so they can still be
// copied.
void TestMainWindow::clear() {
    Convert("100", 0);
    Control<QPushButton>("Button2")->setFocus();
    Control<QPushButton>("Button2")->click();
    QCOMPARE(Amount()->text(), "");
    QCOMPARE(QApplication::focusWidget(), Amount());
    QCOMPARE(Result()->text(), "15,24");
    QCOMPARE(InitialMark(), " FRF");
}

// The answers differ while the copied text does not, because the clipboard is filled before the
// box is answered. The amount also steers copy(): empty means no conversion at all, and "abc"
// means a good conversion followed by a failed one.
void TestMainWindow::copy_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<Answer>("answer");

    QTest::newRow("after converting, OK") << "100"
                                          << "15,24 €" << PressKey(Qt::Key_Return);
    QTest::newRow("after converting, Cancel") << "100"
                                              << "15,24 €" << ClickButton("Cancel");
    QTest::newRow("after converting, Escape") << "100"
                                              << "15,24 €" << PressKey(Qt::Key_Escape);
    // With nothing converted yet the copy still takes place and replaces the clipboard's content
    // with an empty text.
    QTest::newRow("before any conversion") << ""
                                           << "" << PressKey(Qt::Key_Return);
    QTest::newRow("after a failed conversion") << "abc"
                                               << "15,24 €" << PressKey(Qt::Key_Return);
}

void TestMainWindow::copy() {
    QFETCH(QString, amount);
    QFETCH(Answer, answer);
    if (!amount.isEmpty()) {
        Convert("100", 0);
    }
    if (amount == "abc") {
        // This answer is used up by the error box, which leaves the next prepared one for the copy
        // box.
        AnswerNextDialog(PressKey(Qt::Key_Return));
        Convert(amount, 1);
    }
    // A known earlier content tells an empty copy apart from no copy at all.
    QGuiApplication::clipboard()->setText("avant");
    auto seen = std::make_shared<DialogSeen>();
    AnswerNextDialog(answer, seen);
    m_window->findChild<QAction *>("Couper1")->trigger();
    QCOMPARE_DIALOG(*seen, Expected::kCopied);
    QTEST(QGuiApplication::clipboard()->text(), "copied");
}

void TestMainWindow::copyDialogCtrlCReplacesClipboard() {
    Convert("100", 0);
    QString whileOpen;
    QString afterCtrlC;
    AnswerNextDialog([&](QMessageBox *box) {
        whileOpen = PastedText();
        QTest::keyClick(box->focusWidget(), Qt::Key_C, Qt::ControlModifier);
        afterCtrlC = PastedText();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    Key(Amount(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(whileOpen, "15,24 €");
    QVERIFY(afterCtrlC.contains(Expected::kCopied.text + "\r\n"));
    QCOMPARE(PastedText(), afterCtrlC);
}

void TestMainWindow::quitAnswerChangesNothing_data() {
    QTest::addColumn<Answer>("answer");
    QTest::newRow("No") << ClickButton("&No");
    QTest::newRow("Escape") << PressKey(Qt::Key_Escape);
    QTest::newRow("close box") << Answer([](QMessageBox *box) { box->close(); });
}

void TestMainWindow::quitAnswerChangesNothing() {
    QFETCH(Answer, answer);
    Convert("100", 0);
    // The first name is a button and the second a menu action. Looking up the action as a
    // QPushButton finds nothing, which is how the branch below tells them apart.
    for (const char *command : {"Button1", "Quitter1"}) {
        auto seen = std::make_shared<DialogSeen>();
        AnswerNextDialog(answer, seen);
        if (auto *button = Control<QPushButton>(command)) {
            button->click();
        } else {
            m_window->findChild<QAction *>(command)->trigger();
        }
        QCOMPARE_DIALOG(*seen, Expected::kQuitQuestion);
        // The second pass runs in the same window, so it also shows that a refused quit leaves the
        // command usable.
        QVERIFY(m_window->isVisible());
        QCOMPARE(Result()->text(), "15,24");
    }
}

void TestMainWindow::quitYesEndsLoop() {
    // The quit runs inside the application's loop, as in the program; a fallback ends a loop
    // that the command failed to end, with another code.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    auto seen = std::make_shared<DialogSeen>();
    // A zero timer fires only once exec() below is running, so the click, the question and the
    // quit all happen inside that loop.
    QTimer::singleShot(0, this, [this, seen] {
        AnswerNextDialog(ClickButton("&Yes"), seen);
        Control<QPushButton>("Button1")->click();
    });
    // Code 0 means that the command ended the loop; the fallback after 5 seconds would end it with
    // 1.
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE_DIALOG(*seen, Expected::kQuitQuestion);
}

// The window's Copier command takes Ctrl+C even from a field with a selection: "234" is selected
// here, yet the clipboard receives the converted amount.
void TestMainWindow::ctrlCInFieldRunsCopy() {
    Convert("100", 0);
    Amount()->setText("12345");
    Amount()->setSelection(1, 3);
    QGuiApplication::clipboard()->setText("avant");
    auto seen = std::make_shared<DialogSeen>();
    AnswerNextDialog(PressKey(Qt::Key_Return), seen);
    Key(Amount(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE_DIALOG(*seen, Expected::kCopied);
    QCOMPARE(QGuiApplication::clipboard()->text(), "15,24 €");
    QCOMPARE(Amount()->text(), "12345");
}

// Cut, paste and undo stay with the field, unlike Ctrl+C. Undo takes back one paste at a time, so
// "123123" returns to "123" and not to an empty field.
void TestMainWindow::fieldEditingKeysStillWork() {
    Amount()->setFocus();
    QTest::keyClicks(Amount(), "123");
    Amount()->selectAll();
    QTest::keyClick(Amount(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(Amount()->text(), "");
    QCOMPARE(QGuiApplication::clipboard()->text(), "123");
    QTest::keyClick(Amount(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(Amount(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Amount()->text(), "123123");
    QTest::keyClick(Amount(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Amount()->text(), "123");
}

// The menu lists Ctrl+O beside Options, but pressing it must open no menu, type nothing and leave
// the focus where it was.
void TestMainWindow::ctrlODoesNothing() {
    auto seen = std::make_shared<DialogSeen>();
    AnswerNextDialog(PressKey(Qt::Key_Escape), seen);
    Amount()->setText("12");
    Key(Amount(), Qt::Key_O, Qt::ControlModifier);
    // Absence can only be shown by waiting: 300 ms are allowed for a popup to appear, and none
    // may.
    QVERIFY(!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 300));
    QCOMPARE(Amount()->text(), "12");
    QVERIFY(!seen->shown);
    QCOMPARE(QApplication::focusWidget(), Amount());
}

// A focused push button answers Return itself. From a field or a radio button, Return goes to the
// default button, which is Convertir.
void TestMainWindow::enterKey_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("outcome"); // "converted", "cleared" or "quit question"

    QTest::newRow("amount field") << "EditMontantInitial" << Qt::Key_Return << "converted";
    QTest::newRow("keypad Enter") << "EditMontantInitial" << Qt::Key_Enter << "converted";
    QTest::newRow("result field") << "EditMontantConverti2" << Qt::Key_Return << "converted";
    QTest::newRow("radio button") << "RadioButtonFrancsEuros" << Qt::Key_Return << "converted";
    QTest::newRow("Convertir") << "BtnConvertir" << Qt::Key_Return << "converted";
    QTest::newRow("Effacer") << "Button2" << Qt::Key_Return << "cleared";
    QTest::newRow("Quitter") << "Button1" << Qt::Key_Return << "quit question";
}

void TestMainWindow::enterKey() {
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(QString, outcome);
    Amount()->setText("100");
    Control<QRadioButton>("RadioButtonFrancsEuros")->setChecked(true);
    auto seen = std::make_shared<DialogSeen>();
    // Prepared in every row, though only the Quitter row should use it; the check on seen->shown
    // fails if a box appears in any other.
    AnswerNextDialog(PressKey(Qt::Key_Escape), seen);
    QWidget *target = Control<QWidget>(focus);
    // Real keypad keys carry the keypad modifier, so Enter is sent with it and Return without.
    Key(target, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(seen->shown, outcome == "quit question");
    QCOMPARE(Result()->text(), outcome == "converted" ? "15,24" : "");
    QCOMPARE(Amount()->text(), outcome == "cleared" ? "" : "100");
}

// Escape is tried from a field, a push button and a radio button, since each could handle the key
// differently. The wait comes once, after all three.
void TestMainWindow::escapeDoesNothing() {
    Amount()->setText("100");
    for (const char *name : {"EditMontantInitial", "Button1", "RadioButtonEurosFrancs"}) {
        Key(Control<QWidget>(name), Qt::Key_Escape);
    }
    QVERIFY(!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 300));
    QVERIFY(m_window->isVisible());
    QCOMPARE(Amount()->text(), "100");
}

void TestMainWindow::mnemonics_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>(
        "outcome"); // "converted", "cleared", "quit question", "letter refused", "nothing"

    const auto alt = Qt::KeyboardModifiers(Qt::AltModifier);
    const auto none = Qt::KeyboardModifiers();
    const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt+C in field") << "EditMontantInitial" << Qt::Key_C << alt << "converted";
    QTest::newRow("Alt+C again") << "EditMontantInitial" << Qt::Key_C << alt << "converted";
    QTest::newRow("Alt+C on button") << "Button1" << Qt::Key_C << alt << "converted";
    QTest::newRow("Alt+E") << "EditMontantInitial" << Qt::Key_E << alt << "cleared";
    QTest::newRow("Alt+Q") << "EditMontantInitial" << Qt::Key_Q << alt << "quit question";
    QTest::newRow("c on a button") << "Button1" << Qt::Key_C << none << "converted";
    QTest::newRow("c on a radio") << "RadioButtonFrancsEuros" << Qt::Key_C << none << "converted";
    QTest::newRow("e on a button") << "BtnConvertir" << Qt::Key_E << none << "cleared";
    QTest::newRow("q on a radio") << "RadioButtonFrancsEuros" << Qt::Key_Q << none
                                  << "quit question";
    QTest::newRow("c in the field")
        << "EditMontantInitial" << Qt::Key_C << none << "letter refused";
    // A capital letter is the same mnemonic; Ctrl makes it a command key, which none of them is.
    QTest::newRow("Shift+C on a button") << "Button2" << Qt::Key_C << shift << "converted";
    QTest::newRow("Shift+E on a radio")
        << "RadioButtonFrancsEuros" << Qt::Key_E << shift << "cleared";
    QTest::newRow("Ctrl+E on a button") << "Button1" << Qt::Key_E << ctrl << "nothing";
    QTest::newRow("Ctrl+E on a radio")
        << "RadioButtonFrancsEuros" << Qt::Key_E << ctrl << "nothing";
    // The read-only result field takes no letter, and passes none on.
    QTest::newRow("c in the result") << "EditMontantConverti2" << Qt::Key_C << none << "nothing";
    QTest::newRow("e in the result") << "EditMontantConverti2" << Qt::Key_E << none << "nothing";
}

void TestMainWindow::mnemonics() {
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, outcome);
    Amount()->setText("100");
    Control<QRadioButton>("RadioButtonFrancsEuros")->setChecked(true);
    auto seen = std::make_shared<DialogSeen>();
    AnswerNextDialog(PressKey(Qt::Key_Escape), seen);
    QWidget *target = Control<QWidget>(focus);
    Key(target, key, modifiers);
    // A mnemonic presses a button with a short delay, so the effect may come after the key event
    // has returned.
    QTRY_COMPARE(Result()->text(), outcome == "converted" ? "15,24" : "");
    QTRY_COMPARE(Amount()->text(), outcome == "cleared" ? "" : "100");
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    if (outcome == "quit question") {
        QCOMPARE_DIALOG(*seen, Expected::kQuitQuestion);
    } else if (outcome == "letter refused") {
        QCOMPARE_DIALOG(*seen, Expected::kLetterRefused);
    } else {
        QVERIFY(!seen->shown);
    }
}

void TestMainWindow::altOOpensOptions() {
    Key(Amount(), Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QCOMPARE(QApplication::activePopupWidget(), Control<QMenu>("O1"));
    // Closes the menu so that no popup is still open when cleanup() destroys the window.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

// The default button is the one that Return presses. A focused push button takes that role, and
// Convertir gets it back once a control of another kind has the focus.
void TestMainWindow::defaultFrameFollowsFocus() {
    auto *convertir = Control<QPushButton>("BtnConvertir");
    auto *quitter = Control<QPushButton>("Button1");
    QVERIFY(convertir->isDefault());
    quitter->setFocus();
    QVERIFY(quitter->isDefault());
    QVERIFY(!convertir->isDefault());
    Control<QRadioButton>("RadioButtonEurosFrancs")->setFocus();
    QVERIFY(convertir->isDefault());
    QVERIFY(!quitter->isDefault());
}

// The eight radio buttons count as one stop, the checked one, which gives eight stops in all.
// Eight Tabs from the first come back to it, so forward collects nine names.
void TestMainWindow::tabOrder() {
    const QStringList order{
        "RadioButtonEurosFrancs", "BtnInfos",     "Button1", "BtnApropos", "EditMontantInitial",
        "EditMontantConverti2",   "BtnConvertir", "Button2"};
    Control<QWidget>(order.first())->setFocus();
    QStringList forward{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(forward, order + QStringList{order.first()});
    QStringList backward;
    for (int i = 0; i < order.size(); ++i) {
        // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier. The names are prepended,
        // so a correct walk back reads in the same order as the walk forward.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(backward, order);
}

void TestMainWindow::tabLandsOnCheckedRadio() {
    // Focus the first radio button by clicking, check the last by arrows, then come back by Tab.
    auto *first = Control<QRadioButton>("RadioButtonFrancsEuros");
    // Six pixels from the left edge falls on the indicator. A click can focus this button although
    // it is not checked, while Tab would pass it by.
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(6, first->height() / 2));
    QCOMPARE(QApplication::focusWidget(), first);
    // Up from the first button wraps to the last, which becomes both focused and checked.
    QTest::keyClick(first, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget()->objectName(), "RadioButtonEurosYen");
    Control<QWidget>("Button2")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "RadioButtonEurosYen");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), "Button2");
}

// Down and Right go to the next button, Up and Left to the previous one, in a ring of eight: after
// 7 comes 0, and before 0 comes 7.
void TestMainWindow::radioArrowsWrap_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("to");

    QTest::newRow("Down from the last") << 7 << Qt::Key_Down << 0;
    QTest::newRow("Right from the last") << 7 << Qt::Key_Right << 0;
    QTest::newRow("Up from the first") << 0 << Qt::Key_Up << 7;
    QTest::newRow("Left from the first") << 0 << Qt::Key_Left << 7;
    QTest::newRow("Down") << 2 << Qt::Key_Down << 3;
    QTest::newRow("Up") << 5 << Qt::Key_Up << 4;
    QTest::newRow("Right") << 3 << Qt::Key_Right << 4;
    QTest::newRow("Left") << 4 << Qt::Key_Left << 3;
}

void TestMainWindow::radioArrowsWrap() {
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(int, to);
    auto *start = Control<QRadioButton>(kRadios.at(from));
    start->setChecked(true);
    Key(start, key);
    QCOMPARE(QApplication::focusWidget()->objectName(), kRadios.at(to));
    for (int i = 0; i < kRadios.size(); ++i) {
        auto *radio = Control<QRadioButton>(kRadios.at(i));
        QCOMPARE(radio->isChecked(), i == to);
        // Unchecked buttons accept focus by click only. This is what makes the group a single Tab
        // stop, so the policy has to move along with the check mark.
        QCOMPARE(radio->focusPolicy(), i == to ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void TestMainWindow::typedKeyFilter_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("refusals");

    QTest::newRow("digits") << "fr_FR"
                            << "123"
                            << "123" << 0;
    // The decimal mark replaces the point while it is typed, so the field never holds "12.5" in
    // this locale.
    QTest::newRow("period becomes comma") << "fr_FR"
                                          << "12.5"
                                          << "12,5" << 0;
    // The filter looks at single keys and not at the form of the amount: a trailing sign passes
    // here and is left for the conversion to judge.
    QTest::newRow("signs, comma, blank") << "fr_FR"
                                         << "-1,5 +"
                                         << "-1,5 +" << 0;
    QTest::newRow("letters refused") << "fr_FR"
                                     << "1a2Z"
                                     << "12" << 2;
    // An exponent can be converted, as convert() shows, but its letter cannot be typed.
    QTest::newRow("exponent refused") << "fr_FR"
                                      << "1e5"
                                      << "15" << 1;
    // The refusal does not extend to letters beyond A to Z; an accented one enters the field
    // without a message.
    QTest::newRow("accented letter passes") << "fr_FR"
                                            << "é"
                                            << "é" << 0;
    QTest::newRow("ar_EG letters refused") << "ar_EG"
                                           << "1x"
                                           << "1" << 1;
}

void TestMainWindow::typedKeyFilter() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(int, refusals);
    // Assigned after the window was built: the filter has to use the separators in force when the
    // key is typed.
    m_separators = LoadNumberSeparators(NamedLocaleSource(locale));
    // Each refusal shows the information dialog once, before the next key is typed.
    auto seenRefusals = std::make_shared<int>(0);
    // The function holds a shared pointer to itself so that it can prepare the next answer from
    // inside a box. That makes a cycle, which the assignment at the end of the test breaks.
    auto answerRefusal = std::make_shared<std::function<void()>>();
    *answerRefusal = [seenRefusals, answerRefusal, refusals] {
        AnswerNextDialog([seenRefusals, answerRefusal, refusals](QMessageBox *box) {
            if (box->windowTitle() == Expected::kLetterRefused.caption &&
                box->icon() == Expected::kLetterRefused.icon &&
                box->text() == Expected::kLetterRefused.text) {
                ++*seenRefusals;
            }
            // The next answer must be ready before Return closes this box, because Type() goes on
            // with the next key at once. With two refusals expected, the first box counts 1 and
            // prepares another answer; the second counts 2 and stops.
            if (*seenRefusals < refusals) {
                (*answerRefusal)();
            }
            QTest::keyClick(box, Qt::Key_Return);
        });
    };
    if (refusals > 0) {
        (*answerRefusal)();
    }
    Type(typed);
    QTEST(Amount()->text(), "text");
    QCOMPARE(*seenRefusals, refusals);
    *answerRefusal = nullptr;
}

// Every locale gets four rows: point and comma, each from the main keyboard and from the keypad.
// The two keypad rows share one expectation, since the character that key sends must not matter.
void TestMainWindow::typedSeparators_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("text");

    // The field after "12", the key, "5": a point or comma gives the locale's decimal mark unless
    // it is the locale's group mark; the keypad's decimal key (a point on an American keypad, a
    // comma on a German one) always gives the decimal mark.
    struct LocaleRow {
        const char *locale;
        QString point, comma, keypad;
    };
    // In en_US the comma groups thousands and stays a comma. In de_DE the same holds for the
    // point. In de_CH and ar_EG neither is the group mark, so both give the decimal mark.
    const QList<LocaleRow> locales{{"fr_FR", "12,5", "12,5", "12,5"},
                                   {"en_US", "12.5", "12,5", "12.5"},
                                   {"de_DE", "12.5", "12,5", "12,5"},
                                   {"de_CH", "12.5", "12.5", "12.5"},
                                   {"ar_EG", "12\u066B5", "12\u066B5", "12\u066B5"}};
    for (const LocaleRow &row : locales) {
        QTest::addRow("%s .", row.locale)
            << row.locale << int(Qt::Key_Period) << "." << false << row.point;
        QTest::addRow("%s ,", row.locale)
            << row.locale << int(Qt::Key_Comma) << "," << false << row.comma;
        QTest::addRow("%s keypad .", row.locale)
            << row.locale << int(Qt::Key_Period) << "." << true << row.keypad;
        QTest::addRow("%s keypad ,", row.locale)
            << row.locale << int(Qt::Key_Comma) << "," << true << row.keypad;
    }
}

void TestMainWindow::typedSeparators() {
    QFETCH(QString, locale);
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(bool, keypad);
    m_separators = LoadNumberSeparators(NamedLocaleSource(locale));
    Type("12");
    // Type() sends no modifier, so the separator is sent directly in order to mark it as a keypad
    // key.
    QTest::sendKeyEvent(QTest::Click, Amount(), Qt::Key(key), keyText,
                        keypad ? Qt::KeypadModifier : Qt::NoModifier);
    Type("5");
    QTEST(Amount()->text(), "text");
}

void TestMainWindow::typedGroupMarkIsRefused_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");

    QTest::newRow("en_US") << "en_US"
                           << "1,000";
    QTest::newRow("de_DE") << "de_DE"
                           << "1.000";
}

// One thousand typed with the locale's group mark is refused by the error box, as any amount
// holding a group mark is, instead of being converted as one.
void TestMainWindow::typedGroupMarkIsRefused() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    m_separators = LoadNumberSeparators(NamedLocaleSource(locale));
    auto seen = std::make_shared<DialogSeen>();
    AnswerNextDialog(PressKey(Qt::Key_Return), seen);
    Type(typed);
    // Return in the amount field presses the default button, so the whole path from typing to the
    // error box is covered without the mouse.
    QTest::keyClick(Amount(), Qt::Key_Return);
    QCOMPARE_DIALOG(*seen,
                    Expected::kErrorBox.WithText(
                        QStringLiteral("'%1' is not a valid floating point value.").arg(typed)));
    // The mark was left as typed: had "1,000" become "1.000" in en_US, it would have been
    // converted as one.
    QCOMPARE(Amount()->text(), typed);
    QCOMPARE(Result()->text(), "");
}

// Every row types 12.5 and converts from euros to francs: 12.5 * 6.55957 = 81.9946, so only the
// decimal mark differs between results. de_DE has no row because the point groups thousands there.
void TestMainWindow::typedDecimalConverts_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("result");

    QTest::newRow("en_US") << "en_US"
                           << "81.99";
    QTest::newRow("de_CH") << "de_CH"
                           << "81.99";
    QTest::newRow("ar_EG") << "ar_EG"
                           << "81\u066B99";
    QTest::newRow("fr_FR") << "fr_FR"
                           << "81,99";
}

// An amount with cents typed with the point converts, without an error box, in every locale
// where the point is not the group mark.
void TestMainWindow::typedDecimalConverts() {
    QFETCH(QString, locale);
    m_separators = LoadNumberSeparators(NamedLocaleSource(locale));
    // Answers an error box, should one come, so that the test goes on to fail.
    auto seen = std::make_shared<DialogSeen>();
    AnswerNextDialog(PressKey(Qt::Key_Return), seen);
    Type("12.5");
    Control<QRadioButton>(kRadios.at(1))->setChecked(true);
    Control<QPushButton>("BtnConvertir")->click();
    QVERIFY2(!seen->shown, qPrintable(seen->text));
    QTEST(Result()->text(), "result");
}

// The filter acts on typed characters only. Pasted letters stay, and the point is not turned into
// a comma; what the text is worth is settled when it is converted.
void TestMainWindow::pasteIsNotFiltered() {
    QGuiApplication::clipboard()->setText("1e5abc.");
    Key(Amount(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Amount()->text(), "1e5abc.");
}

void TestMainWindow::pasteTakesFirstLine_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("result"); // after Enter, euros to francs; none: not converted

    QTest::newRow("spreadsheet cell, CR LF") << "" << 0 << "100\r\n"
                                             << "100"
                                             << "655,96";
    QTest::newRow("terminal line, LF") << "" << 0 << "100\n"
                                       << "100"
                                       << "655,96";
    QTest::newRow("text after the break") << "" << 0 << "12,5\r\n37\n"
                                          << "12,5"
                                          << "81,99";
    QTest::newRow("into the middle") << "19" << 1 << "5\n6"
                                     << "159"
                                     << "1 042,97";
    QTest::newRow("over a selection") << "777" << -1 << "2\r\n3"
                                      << "2"
                                      << "13,12";
    QTest::newRow("first line empty") << "4" << 1 << "\r\n5"
                                      << "4"
                                      << "26,24";
    QTest::newRow("letters stay") << "" << 0 << "1e5abc.\n2"
                                  << "1e5abc."
                                  << "";
}

// A single-line field takes the first line of a pasted text, wherever it lands.
void TestMainWindow::pasteTakesFirstLine() {
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(QString, result);
    Amount()->setText(before);
    Amount()->setFocus();
    if (cursor < 0) {
        Amount()->selectAll();
    } else {
        Amount()->setCursorPosition(cursor);
    }
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(m_window->windowHandle(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Amount()->text(), after);
    if (!result.isEmpty()) {
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Return);
        QCOMPARE(Result()->text(), result);
    }
}

// init() has waited for the window to become active, and that activation must already have put the
// focus in the amount field.
void TestMainWindow::activationFocus() {
    QCOMPARE(QApplication::focusWidget(), Amount());
}

// The window also becomes active again when its own box closes. That must not count as coming from
// another window, which would send the focus to the amount field instead of back to the button.
void TestMainWindow::focusReturnsAfterDialog() {
    auto *quitter = Control<QPushButton>("Button1");
    quitter->setFocus();
    AnswerNextDialog(ClickButton("&No"));
    quitter->click();
    // The activation, and FormActivate were it to run, come with the window becoming active.
    QTRY_VERIFY(m_window->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), quitter);
}

void TestMainWindow::focusReturnsAfterMenuCommand_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QList<QKeyCombination>>("keys"); // none: a click on "&Copier"
    QTest::addColumn<QString>("answer"); // a button, or Escape; none: the command opens no box
    const QKeyCombination alt(Qt::Key_Alt);
    const QKeyCombination f10(Qt::Key_F10);
    const QKeyCombination enter(Qt::Key_Return);
    const QKeyCombination left(Qt::Key_Left);
    const QKeyCombination down(Qt::Key_Down);
    const QKeyCombination altO(Qt::AltModifier | Qt::Key_O);
    QTest::newRow("Alt, Enter on Copier") << "EditMontantInitial" << QList{alt, enter} << "OK";
    QTest::newRow("Alt, Left to Quitter, No")
        << "EditMontantInitial" << QList{alt, left, enter} << "&No";
    QTest::newRow("F10, Enter on Copier") << "Button2" << QList{f10, enter} << "Cancel";
    QTest::newRow("F10, Left to Quitter, Escape")
        << "RadioButtonEurosFrancs" << QList{f10, left, enter} << "Escape";
    QTest::newRow("Alt+O, Infos Pratiques")
        << "EditMontantInitial" << QList{altO, down, enter} << "";
    QTest::newRow("Alt, Escape") << "BtnApropos" << QList{alt, QKeyCombination(Qt::Key_Escape)}
                                 << "";
    QTest::newRow("click on Copier") << "EditMontantConverti2" << QList<QKeyCombination>() << "OK";
}

// However a menu command is reached, the focus is back on the control that had it once the command
// is over, and the keys reach that control again.
void TestMainWindow::focusReturnsAfterMenuCommand() {
    QFETCH(QString, focus);
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, answer);
    QWidget *control = Control<QWidget>(focus);
    control->setFocus();
    auto seen = std::make_shared<DialogSeen>();
    if (!answer.isEmpty()) {
        AnswerNextDialog(answer == "Escape" ? PressKey(Qt::Key_Escape) : ClickButton(answer), seen);
    }
    if (keys.isEmpty()) {
        auto *bar = Control<QMenuBar>("MainMenu1");
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(Control<QAction>("Couper1")).center());
    }
    for (const QKeyCombination key : keys) {
        // Through the window system, to whatever has the focus, as a keyboard's keys come.
        QWidget *target = QApplication::activePopupWidget() != nullptr
                              ? QApplication::activePopupWidget()
                              : m_window.get();
        QTest::keyClick(target->windowHandle(), key.key(), key.keyboardModifiers());
    }
    if (!answer.isEmpty()) {
        QTRY_VERIFY(seen->shown);
    }
    QTRY_VERIFY(m_window->isActiveWindow());
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), control);
    if (!keys.isEmpty()) {
        // Nothing lit in the bar (the mouse, still over its item, may light it).
        QCOMPARE(Control<QMenuBar>("MainMenu1")->activeAction(), nullptr);
    }
    if (focus == "EditMontantInitial") {
        QTest::keyClick(m_window->windowHandle(), Qt::Key_7);
        QCOMPARE(Amount()->text(), "7");
    }
}

void TestMainWindow::activationFromAnotherWindow() {
    QWidget other;
    other.setWindowTitle("Infos");
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // The focus is put elsewhere while the window is inactive, so only the activation can bring it
    // to the amount field.
    Control<QWidget>("Button2")->setFocus();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_COMPARE(QApplication::focusWidget(), Amount());
}

// The other window has no parent, so the key cannot reach the main window by passing up through
// parents. Ctrl+Q has to work for the whole application.
void TestMainWindow::shortcutsFromAnotherWindow() {
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    auto seen = std::make_shared<DialogSeen>();
    AnswerNextDialog(PressKey(Qt::Key_Escape), seen);
    QTest::keyClick(&other, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE_DIALOG(*seen, Expected::kQuitQuestion);
}

int main(int argc, char **argv) {
    // As QTEST_MAIN does: QtTest finds its test data, a BLACKLIST among them, beside this file.
    QTEST_SET_MAIN_SOURCE_PATH
    FixedLocaleSource locale(",", " ");
    ValutixApplication application(argc, argv, locale);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
