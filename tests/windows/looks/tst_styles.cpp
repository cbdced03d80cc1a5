#include "BlackWhereReadable.h"
#include "CaptionFit.h"
#include "FixedLocaleSource.h"
#include "TFrmAbout.h"
#include "TFrmPrincipale.h"
#include "TScrollingLabel.h"
#include "TfrmInfos.h"
#include "ValutixApplication.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QtTest>
#include <initializer_list>
#include <memory>

namespace {

// Set in the environment of a child run of this test: it starts the application as the program
// does and reports the style and colours it ended with.
constexpr char kReportStart[] = "VALUTIX_REPORT_START_STYLE";

// Where Debian's fonts-wine puts wine's own faces.
const QString kWineFonts = QStringLiteral("/usr/share/wine/fonts/");

// The level AA of the Web Content Accessibility Guidelines for body text.
constexpr double kReadable = 4.5;

// The first and last columns where a control's text shows at the given width: where the control
// drawn with its text differs from the control drawn without it. At the control's own width, the
// text is drawn as the window shows it (an edit field's scrolling included).
template <typename Control>
std::pair<int, int> CaptionColumns(Control *control, int width) {
    const QSize size = control->size();
    const QString caption = control->text();
    control->resize(width, size.height());
    if (width != size.width()) {
        control->setText(caption);
    }
    const QImage with = control->grab().toImage();
    control->setText(QString());
    const QImage without = control->grab().toImage();
    control->setText(caption);
    control->resize(size);
    // In the control's own pixels: a scaled screen's picture holds more.
    const qreal ratio = with.devicePixelRatio();
    int first = -1;
    int last = -1;
    for (int x = 0; x < with.width(); ++x) {
        for (int y = 0; y < with.height(); ++y) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
    }
    return {static_cast<int>(first / ratio), static_cast<int>(last / ratio)};
}

// Whether a control shows its whole text: no fewer columns of it than at an ample width. Not
// "as many": the Windows style's dotted focus frame runs along a mnemonic's underline, and where
// the frame is drawn over a dot hides an end of the underline at one width and not at the other.
template <typename Control>
bool ShowsWhole(Control *control) {
    const auto [first, last] = CaptionColumns(control, control->width());
    const auto [wideFirst, wideLast] = CaptionColumns(control, control->width() + 200);
    return first >= 0 && last - first >= wideLast - wideFirst;
}

// The room the style paints a button's caption in, in the button's coordinates.
QRect StyleContents(const QAbstractButton *button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (qobject_cast<const QPushButton *>(button) != nullptr) {
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    const bool radio = qobject_cast<const QRadioButton *>(button) != nullptr;
    return button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
}

// What a control draws, in its own coordinates, ends inside the frame of every container around it,
// up to its window.
void VerifyInsideFrames(QWidget *control, QRect drawn) {
    for (QWidget *inner = control; !inner->isWindow(); inner = inner->parentWidget()) {
        drawn.translate(inner->pos());
        // Only the right edge: captions need more width at their end, while the layouts put
        // controls below a group box's title and over the indent some styles give it.
        QVERIFY2(drawn.right() <= inner->parentWidget()->contentsRect().right(),
                 qPrintable(control->objectName() + " reaches over the frame of " +
                            inner->parentWidget()->objectName()));
        drawn = inner->parentWidget()->rect();
    }
}

// Every caption and label shows whole, inside the room the style gives it and inside every frame
// around it.
void VerifyCaptionsFit(QWidget *window) {
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->text().isEmpty()) {
            continue;
        }
        const QString name = button->objectName();
        QVERIFY2(ShowsWhole(button), qPrintable(name + " is cut"));
        const auto [first, last] = CaptionColumns(button, button->width());
        const QRect room = StyleContents(button);
        QVERIFY2(first >= room.left() && last <= room.right(),
                 qPrintable(name + " runs out of the style's room"));
        // Check and radio buttons draw nothing right of their caption.
        const bool pushButton = qobject_cast<QPushButton *>(button) != nullptr;
        VerifyInsideFrames(button, pushButton ? button->rect() : QRect(0, 0, last + 1, 1));
    }
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->text().isEmpty()) {
            QVERIFY2(ShowsWhole(label), qPrintable(label->objectName() + " is cut"));
            VerifyInsideFrames(label, label->rect());
        }
    }
    for (QPlainTextEdit *memo : window->findChildren<QPlainTextEdit *>()) {
        // The lines are broken by hand: none wraps again.
        QAbstractTextDocumentLayout *layout = memo->document()->documentLayout();
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            layout->blockBoundingRect(block);
            QVERIFY2(block.layout()->lineCount() == 1,
                     qPrintable(memo->objectName() + " wraps \"" + block.text() + "\""));
        }
    }
}

// Shows each window and checks its captions as VerifyCaptionsFit does, stopping at the first that
// fails.
void VerifyWindowsCaptionsFit(std::initializer_list<QWidget *> windows) {
    for (QWidget *window : windows) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        VerifyCaptionsFit(window);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

// Whether a memo one pixel narrower than it is would wrap one of its lines.
bool WrapsNarrower(QPlainTextEdit *memo) {
    memo->resize(memo->width() - 1, memo->height());
    QAbstractTextDocumentLayout *layout = memo->document()->documentLayout();
    bool wraps = false;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block);
        wraps = wraps || block.layout()->lineCount() > 1;
    }
    memo->resize(memo->width() + 1, memo->height());
    return wraps;
}

// The most frequent colour of a picture of a label: its background.
QRgb Background(const QImage &image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    return std::max_element(counts.cbegin(), counts.cend()).key();
}

// The pixel of a picture of a label that stands out most from its background: the text's core.
QRgb TextCore(const QImage &image) {
    const QColor background(Background(image));
    QRgb core = Background(image);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (BlackWhereReadable::Contrast(image.pixel(x, y), background) >
                BlackWhereReadable::Contrast(core, background)) {
                core = image.pixel(x, y);
            }
        }
    }
    return core;
}

const NumberSeparators &Separators() {
    return static_cast<ValutixApplication *>(QCoreApplication::instance())->Separators();
}

QStringList RunStart(const QStringList &environment, const QStringList &arguments) {
    QProcess child;
    QProcessEnvironment childEnvironment = QProcessEnvironment::systemEnvironment();
    childEnvironment.insert(kReportStart, "1");
    for (const QString &setting : environment) {
        childEnvironment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    }
    child.setProcessEnvironment(childEnvironment);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(20000) || child.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(child.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts);
}

// The styles every window is drawn in here, and the faces that may stand for the layouts' own: on
// Windows, wine's faces are the system's own.
QStringList FittedStyles() {
    QStringList styles{"Fusion", "Windows"};
#ifndef Q_OS_WIN
    styles << "Adwaita"
           << "Adwaita-Dark";
#endif
    return styles;
}

QStringList FittedFaces() {
    QStringList faces{"desktop's"};
#ifndef Q_OS_WIN
    faces << "wine's Tahoma"
          << "wine's MS Sans Serif";
#endif
    return faces;
}

} // namespace

class TestStyles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startStyle_data();
    void startStyle();
    void mnemonicsUnderlined();
    void captionsFit_data();
    void captionsFit();
    void contrast_data();
    void contrast();
    void textsFitFaces_data();
    void textsFitFaces();
    void widenedControlMovesAndGrows_data();
    void widenedControlMovesAndGrows();
    void longResultsShowWhole_data();
    void longResultsShowWhole();
    void marksReadable_data();
    void marksReadable();
    void marqueeReadable_data();
    void marqueeReadable();

private:
    void UseStyle(const QString &name);
    void UseFaces(const QString &faces);

    std::unique_ptr<QStyle> m_spare;
    QList<int> m_loadedFaces;
};

void TestStyles::init() {
    m_spare.reset();
}

void TestStyles::cleanup() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    if (m_loadedFaces.isEmpty()) {
        return;
    }
    for (const char *designed : {"MS Sans Serif", "Arial"}) {
        QFont::removeSubstitutions(designed);
    }
    for (const int id : std::as_const(m_loadedFaces)) {
        QFontDatabase::removeApplicationFont(id);
    }
    m_loadedFaces.clear();
}

// The faces that the windows' designed faces, "MS Sans Serif" and "Arial", are drawn with: the
// desktop's (on Linux DejaVu Sans and Liberation Sans, through fontconfig), or wine's, as a Windows
// desktop under wine draws them: Tahoma in place of both, or wine's own "MS Sans Serif" and
// Tahoma in place of Arial.
void TestStyles::UseFaces(const QString &faces) {
    if (faces == "desktop's") {
        return;
    }
    // Removing a name's substitutes also drops the faces that Qt has matched to it already.
    for (const char *designed : {"MS Sans Serif", "Arial"}) {
        QFont::removeSubstitutions(designed);
    }
    QStringList files{"tahoma.ttf", "tahomabd.ttf"};
    if (faces == "wine's MS Sans Serif") {
        files << "ms_sans_serif.ttf";
    } else {
        QFont::insertSubstitution("MS Sans Serif", "Tahoma");
    }
    QFont::insertSubstitution("Arial", "Tahoma");
    for (const QString &file : files) {
        const int id = QFontDatabase::addApplicationFont(kWineFonts + file);
        QVERIFY2(id >= 0, qPrintable(kWineFonts + file + " (Debian package fonts-wine)"));
        m_loadedFaces << id;
    }
    const QString expected = faces == "wine's MS Sans Serif" ? "MS Sans Serif" : "Tahoma";
    QCOMPARE(QFontInfo(QFont("MS Sans Serif")).family(), expected);
    QCOMPARE(QFontInfo(QFont("Arial")).family(), "Tahoma");
}

void TestStyles::UseStyle(const QString &name) {
    QStyle *style = QStyleFactory::create(name);
    QVERIFY2(style != nullptr, qPrintable("no style " + name));
    QApplication::setStyle(style);
}

void TestStyles::startStyle_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");

    QTest::newRow("nothing set") << QStringList() << QStringList() << "fusion" << false;
    QTest::newRow("desktop asks for Windows")
        << QStringList{"QT_STYLE_OVERRIDE=Windows"} << QStringList() << "fusion" << false;
    QTest::newRow("-style Windows")
        << QStringList() << QStringList{"-style", "Windows"} << "windows" << false;
    QTest::newRow("desktop asks for Adwaita")
        << QStringList{"QT_STYLE_OVERRIDE=Adwaita"} << QStringList() << "fusion" << false;
#ifndef Q_OS_WIN
    // The Adwaita styles, in this test's rows below too, are a Linux desktop's (adwaita-qt6).
    QTest::newRow("dark desktop keeps its colours")
        << QStringList{"QT_STYLE_OVERRIDE=Adwaita-Dark"} << QStringList() << "fusion" << true;
    QTest::newRow("-style=Adwaita-Dark")
        << QStringList() << QStringList{"-style=Adwaita-Dark"} << "adwaita-dark" << true;
    QTest::newRow("--style Adwaita")
        << QStringList() << QStringList{"--style", "Adwaita"} << "adwaita" << false;
#endif
    QTest::newRow("-style wins over the desktop")
        << QStringList{"QT_STYLE_OVERRIDE=Adwaita-Dark"} << QStringList{"-style", "Fusion"}
        << "fusion" << false;
}

// The program draws with Fusion in the desktop's colours, unless its command line names a style.
void TestStyles::startStyle() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, style);
    QFETCH(bool, dark);
    const QStringList report = RunStart(environment, arguments);
    QCOMPARE(report.size(), 2);
    QCOMPARE(report.at(0), style);
    QCOMPARE(report.at(1).toInt() < 128, dark);
}

// In the style the program starts with, every mnemonic letter is underlined without Alt held.
void TestStyles::mnemonicsUnderlined() {
    TFrmPrincipale window(Separators());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        const QString caption = button->text();
        if (!caption.contains('&')) {
            continue;
        }
        const QImage underlined = button->grab().toImage();
        button->setText(QString(caption).remove('&'));
        const QImage plain = button->grab().toImage();
        button->setText(caption);
        QVERIFY2(underlined != plain, qPrintable(caption));
    }
}

void TestStyles::captionsFit_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("principaleWidth");
    QTest::addColumn<int>("infosWidth");

    // The main window grows for its longest result and the mark after it, by what each style's
    // field frame and margins add; the Windows style's wider memo frame asks 2 px more for the
    // information window's widest line (the widths of the Linux desktop's faces).
    QTest::newRow("Fusion") << "Fusion" << 315 << 393;
    QTest::newRow("Windows") << "Windows" << 316 << 395;
#ifndef Q_OS_WIN
    QTest::newRow("Adwaita") << "Adwaita" << 332 << 393;
    QTest::newRow("Adwaita-Dark") << "Adwaita-Dark" << 332 << 393;
#endif
}

void TestStyles::captionsFit() {
    QFETCH(QString, style);
    QFETCH(int, principaleWidth);
    QFETCH(int, infosWidth);
    UseStyle(style);
    TFrmPrincipale principale(Separators());
    TFrmAbout about;
    TfrmInfos infos;
    VerifyWindowsCaptionsFit({&principale, &about, &infos});
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(principale.centralWidget()->height(), 283);
#ifdef Q_OS_WIN
    // Windows' own faces: as wide as the result box has grown, whatever its width.
    principaleWidth =
        std::max(294, principale.findChild<QWidget *>("GroupBoxResultat")->geometry().right() + 1);
#endif
    QCOMPARE(principale.centralWidget()->width(), principaleWidth);
    // The about and information windows keep their designed widths (196 and 393 px) unless their
    // memos (193 and 393 px as designed) grow past them, by what the widest line lacks in the faces
    // in effect: one pixel narrower, a grown memo would wrap a line.
    struct MemoWindow {
        QWidget *window;
        int width;
        int memoWidth;
    };
    for (const auto &[window, width, memoWidth] :
         {MemoWindow{&about, 196, 193}, MemoWindow{&infos, 393, 393}}) {
        auto *memo = window->findChild<QPlainTextEdit *>();
        QCOMPARE(window->width(), std::max(width, memo->width()));
        QVERIFY2(memo->width() == memoWidth || WrapsNarrower(memo),
                 qPrintable(memo->objectName() + " has grown more than its lines need"));
    }
#ifdef Q_OS_WIN
    Q_UNUSED(infosWidth)
#else
    // Under the Linux desktop's faces.
    QCOMPARE(about.width(), 196);
    QCOMPARE(infos.width(), infosWidth);
#endif
}

void TestStyles::contrast_data() {
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");

    // The guidelines' own figures, and the darkest greys, whose channels the guidelines take as
    // linear below 0.04045 (10 of 255) and on the curve above.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("#777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.4781;
    QTest::newRow("black on #010101") << QColor(Qt::black) << QColor(1, 1, 1) << 1.0061;
    QTest::newRow("black on #0a0a0a") << QColor(Qt::black) << QColor(10, 10, 10) << 1.0607;
    QTest::newRow("white on #0a0a0a") << QColor(Qt::white) << QColor(10, 10, 10) << 19.7981;
    QTest::newRow("black on #0b0b0b") << QColor(Qt::black) << QColor(11, 11, 11) << 1.0669;
    QTest::newRow("black on #0a0000") << QColor(Qt::black) << QColor(10, 0, 0) << 1.0129;
    QTest::newRow("black on #00000a") << QColor(Qt::black) << QColor(0, 0, 10) << 1.0044;
}

void TestStyles::contrast() {
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    const double contrast = BlackWhereReadable::Contrast(first, second);
    QVERIFY2(qAbs(contrast - ratio) < 1e-4, qPrintable(QString::number(contrast, 'f', 6)));
}

void TestStyles::textsFitFaces_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("faces");
    for (const QString &face : FittedFaces()) {
        for (const QString &style : FittedStyles()) {
            QTest::addRow("%s, %s faces", qPrintable(style), qPrintable(face)) << style << face;
        }
    }
}

// Whatever faces draw the designed ones, every caption and label shows whole inside its window.
void TestStyles::textsFitFaces() {
    QFETCH(QString, style);
    QFETCH(QString, faces);
    UseStyle(style);
    UseFaces(faces);
    if (QTest::currentTestFailed()) {
        return;
    }
    TFrmPrincipale principale(Separators());
    TFrmAbout about;
    TfrmInfos infos;
    VerifyWindowsCaptionsFit({&principale, &about, &infos});
}

void TestStyles::widenedControlMovesAndGrows_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("widened");
    QStringList styles{"Fusion", "Windows"};
#ifndef Q_OS_WIN
    styles << "Adwaita";
#endif
    for (const QString &style : styles) {
        QTest::addRow("%s, large font", qPrintable(style)) << style << 22 << true;
        QTest::addRow("%s, small font", qPrintable(style)) << style << 7 << false;
    }
}

// A button in a group box, with a neighbour to the box's right and another below that: a caption
// too wide for its button widens the button and the box by what it lacks, the neighbour on the
// box's rows moves right by as much, the one below stays, and the window grows to hold it all.
void TestStyles::widenedControlMovesAndGrows() {
    QFETCH(QString, style);
    QFETCH(int, pixelSize);
    QFETCH(bool, widened);
    UseStyle(style);
    QWidget window;
    QFont font = window.font();
    font.setPixelSize(pixelSize);
    window.setFont(font);
    auto *canvas = new QWidget(&window);
    canvas->setGeometry(0, 0, 200, 100);
    auto *box = new QGroupBox("Boîte", canvas);
    box->setObjectName("box");
    box->setGeometry(10, 10, 120, 60);
    auto *wide = new QPushButton("&Convertir le montant", box);
    wide->setObjectName("wide");
    wide->setGeometry(8, 25, 104, 27);
    auto *beside = new QPushButton("&Fin", canvas);
    beside->setObjectName("beside");
    beside->setGeometry(140, 30, 50, 27);
    auto *below = new QPushButton("&Bas", canvas);
    below->setObjectName("below");
    below->setGeometry(10, 75, 50, 24);
    const int growth = CaptionFit::Apply(canvas);
    canvas->resize(canvas->width() + growth, canvas->height());
    window.resize(canvas->size());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(box->width() > 120, widened);
    QVERIFY2(ShowsWhole(wide), "the caption is cut");
    VerifyInsideFrames(wide, wide->rect());
    QCOMPARE(beside->pos(), QPoint(140 + box->width() - 120, 30));
    QVERIFY(beside->x() > box->geometry().right());
    QCOMPARE(below->pos(), QPoint(10, 75));
    // The window holds its content, and grew for nothing else.
    QVERIFY(beside->geometry().right() <= canvas->contentsRect().right());
    QCOMPARE(growth, std::max(0, beside->geometry().right() - 199));
    QCOMPARE(growth > 0, widened);
}

void TestStyles::longResultsShowWhole_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("faces");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("result");
    // Euros to francs: the two longest forms the display rules write, and the cases first seen cut.
    const QList<std::pair<QString, QString>> results{{"-1355085", "-8 888 775,00"},
                                                     {"-2,7E307", "-1,771084E308"},
                                                     {"500000", "3 279 785,00"},
                                                     {"-200000", "-1 311 914,00"}};
    for (const QString &face : FittedFaces()) {
        for (const QString &style : FittedStyles()) {
            for (const auto &[amount, result] : results) {
                QTest::addRow("%s, %s faces, %s", qPrintable(style), qPrintable(face),
                              qPrintable(result))
                    << style << face << amount << result;
            }
        }
    }
}

// A result shows whole in its field, sign and first digit included, and its mark whole after it.
void TestStyles::longResultsShowWhole() {
    QFETCH(QString, style);
    QFETCH(QString, faces);
    QFETCH(QString, amount);
    QFETCH(QString, result);
    UseStyle(style);
    UseFaces(faces);
    if (QTest::currentTestFailed()) {
        return;
    }
    TFrmPrincipale window(Separators());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QLineEdit *>("EditMontantInitial")->setText(amount);
    window.findChild<QRadioButton *>("RadioButtonEurosFrancs")->setChecked(true);
    window.findChild<QPushButton *>("BtnConvertir")->click();
    auto *field = window.findChild<QLineEdit *>("EditMontantConverti2");
    QCOMPARE(field->text(), result);
    QVERIFY2(ShowsWhole(field), "the result is cut");
    // The text starts where an unscrolled field starts it.
    const int first = CaptionColumns(field, field->width()).first;
    QCOMPARE(first, CaptionColumns(field, field->width() + 200).first);
    auto *mark = window.findChild<QLabel *>("LabelDevisesConverties");
    QCOMPARE(mark->text(), " FRF");
    QVERIFY(mark->x() > field->geometry().right());
    QVERIFY2(ShowsWhole(mark), "the mark is cut");
    VerifyInsideFrames(mark, mark->rect());
}

void TestStyles::marksReadable_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<QColor>("windowColour"); // a desktop's own, with white text on it
    QTest::addColumn<bool>("black");

    QTest::newRow("Fusion") << "Fusion"
                            << "" << QColor() << true;
    QTest::newRow("Windows") << "Windows"
                             << "" << QColor() << true;
    // Near-black desktops, whose channels the contrast takes as linear: black would vanish there.
    QTest::newRow("Fusion on a #0a0a0a window") << "Fusion"
                                                << "" << QColor(10, 10, 10) << false;
    QTest::newRow("Fusion on a #050505 window") << "Fusion"
                                                << "" << QColor(5, 5, 5) << false;
#ifndef Q_OS_WIN
    QTest::newRow("Adwaita") << "Adwaita"
                             << "" << QColor() << true;
    QTest::newRow("Adwaita-Dark") << "Adwaita-Dark"
                                  << "" << QColor() << false;
    // The program's own start on a dark desktop, and a palette changed while the window is open.
    QTest::newRow("Fusion in Adwaita-Dark's colours") << "Fusion"
                                                      << "Adwaita-Dark" << QColor() << false;
#endif
}

// Both marks stand out from the window; the converted one is black wherever black reads well.
void TestStyles::marksReadable() {
    QFETCH(QString, style);
    QFETCH(QString, colours);
    QFETCH(QColor, windowColour);
    QFETCH(bool, black);
    UseStyle(style);
    TFrmPrincipale window(Separators());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (!colours.isEmpty()) {
        m_spare.reset(QStyleFactory::create(colours));
        window.setPalette(m_spare->standardPalette());
    }
    if (windowColour.isValid()) {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, windowColour);
        palette.setColor(QPalette::WindowText, Qt::white);
        window.setPalette(palette);
    }
    window.findChild<QLineEdit *>("EditMontantInitial")->setText("100");
    window.findChild<QPushButton *>("BtnConvertir")->click();
    for (const char *name : {"LabelDevisesInitiales", "LabelDevisesConverties"}) {
        auto *mark = window.findChild<QLabel *>(name);
        QVERIFY(!mark->text().trimmed().isEmpty());
        const QImage picture = mark->grab().toImage();
        const QColor background(Background(picture));
        const QColor text(TextCore(picture));
        QVERIFY2(BlackWhereReadable::Contrast(text, background) >= kReadable,
                 qPrintable(QString("%1: %2 on %3").arg(name, text.name(), background.name())));
    }
    const QImage converted = window.findChild<QLabel *>("LabelDevisesConverties")->grab().toImage();
    QCOMPARE(QColor(TextCore(converted)) == QColor(Qt::black), black);
}

void TestStyles::marqueeReadable_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QStringList>("colours");
    QTest::addColumn<bool>("black");

    QTest::newRow("Fusion") << "Fusion" << QStringList() << true;
    QTest::newRow("Windows") << "Windows" << QStringList() << true;
#ifndef Q_OS_WIN
    QTest::newRow("Adwaita") << "Adwaita" << QStringList() << true;
    QTest::newRow("Adwaita-Dark") << "Adwaita-Dark" << QStringList() << false;
    // Palettes changed while the window is open: to a dark one, and back to a light one.
    QTest::newRow("Fusion in Adwaita-Dark's colours")
        << "Fusion" << QStringList{"Adwaita-Dark"} << false;
    QTest::newRow("dark colours, then light again")
        << "Fusion" << QStringList{"Adwaita-Dark", "Fusion"} << true;
#endif
}

// The marquee's text stands out from its background; it is black wherever black reads well.
void TestStyles::marqueeReadable() {
    QFETCH(QString, style);
    QFETCH(QStringList, colours);
    QFETCH(bool, black);
    UseStyle(style);
    TFrmPrincipale window(Separators());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QString &name : colours) {
        m_spare.reset(QStyleFactory::create(name));
        window.setPalette(m_spare->standardPalette());
    }
    auto *marquee = window.findChild<TScrollingLabel *>("ScrollingLabel1");
    QVERIFY(marquee != nullptr);
    const QImage picture = marquee->grab().toImage();
    const QColor background(Background(picture));
    const QColor text(TextCore(picture));
    QVERIFY2(BlackWhereReadable::Contrast(text, background) >= kReadable,
             qPrintable(QString("%1 on %2").arg(text.name(), background.name())));
    // The strip's background is the window's button face of the moment.
    QCOMPARE(background, window.palette().color(QPalette::Button));
    QCOMPARE(marquee->TextColor() == clBlack, black);
    if (black) {
        // Smoothed glyphs: the darkest stems are black or within a few levels of it.
        QVERIFY2(qGray(text.rgb()) < 16, qPrintable(text.name()));
    }
}

int main(int argc, char **argv) {
    // As QTEST_MAIN does: QtTest finds its test data, a BLACKLIST among them, beside this file.
    QTEST_SET_MAIN_SOURCE_PATH
    FixedLocaleSource locale(",", " ");
    if (qEnvironmentVariableIsSet(kReportStart)) {
        ValutixApplication application(argc, argv, locale);
        const int lightness = QApplication::palette().color(QPalette::Window).lightness();
        std::printf("%s %d\n", qPrintable(QApplication::style()->name()), lightness);
        return 0;
    }
    ValutixApplication application(argc, argv, locale);
    TestStyles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_styles.moc"
