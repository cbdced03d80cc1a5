#include "BlackWhereReadable.h"
#include "FixedLocaleSource.h"
#include "TFrmAbout.h"
#include "TFrmPrincipale.h"
#include "TScrollingLabel.h"
#include "TfrmInfos.h"
#include "ValutixApplication.h"

#include <QAbstractTextDocumentLayout>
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
#include <memory>

namespace {

// Set in the environment of a child run of this test: it starts the application as the program
// does and reports the style and colours it ended with.
constexpr char kReportStart[] = "VALUTIX_REPORT_START_STYLE";

// The level AA of the Web Content Accessibility Guidelines for body text.
constexpr double kReadable = 4.5;

// The first and last columns where a button's caption shows at the given width: where the
// button drawn with its caption differs from the button drawn without it.
std::pair<int, int> CaptionColumns(QAbstractButton *button, int width) {
    const QSize size = button->size();
    const QString caption = button->text();
    button->resize(width, size.height());
    const QImage with = button->grab().toImage();
    button->setText(QString());
    const QImage without = button->grab().toImage();
    button->setText(caption);
    button->resize(size);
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
    return {first, last};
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

// Every caption shows whole, inside the room the style gives it and inside every frame around it.
void VerifyCaptionsFit(QWidget *window) {
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->text().isEmpty()) {
            continue;
        }
        const QString name = button->objectName();
        const auto [first, last] = CaptionColumns(button, button->width());
        const auto [wideFirst, wideLast] = CaptionColumns(button, button->width() + 200);
        QVERIFY2(last - first == wideLast - wideFirst, qPrintable(name + " is cut"));
        const QRect room = StyleContents(button);
        QVERIFY2(first >= room.left() && last <= room.right(),
                 qPrintable(name + " runs out of the style's room"));
        // Check and radio buttons draw nothing right of their caption.
        const bool pushButton = qobject_cast<QPushButton *>(button) != nullptr;
        QRect drawn = pushButton ? button->rect() : QRect(0, 0, last + 1, button->height());
        for (QWidget *inner = button; inner != window; inner = inner->parentWidget()) {
            drawn.translate(inner->pos());
            // Only the right edge: captions need more width at their end, while the layouts
            // put controls below a group box's title and over the indent some styles give it.
            QVERIFY2(drawn.right() <= inner->parentWidget()->contentsRect().right(),
                     qPrintable(name + " reaches over the frame of " +
                                inner->parentWidget()->objectName()));
            drawn = inner->parentWidget()->rect();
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
    void marksReadable_data();
    void marksReadable();
    void marqueeReadable_data();
    void marqueeReadable();

private:
    void UseStyle(const QString &name);

    std::unique_ptr<QStyle> m_spare;
};

void TestStyles::init() {
    m_spare.reset();
}

void TestStyles::cleanup() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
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
    QTest::addColumn<int>("infosWidth");

    // Only the Windows style's wider memo frame asks for more room than the layout has: 2 px for
    // the information window's widest line.
    QTest::newRow("Fusion") << "Fusion" << 393;
    QTest::newRow("Windows") << "Windows" << 395;
#ifndef Q_OS_WIN
    QTest::newRow("Adwaita") << "Adwaita" << 393;
    QTest::newRow("Adwaita-Dark") << "Adwaita-Dark" << 393;
#endif
}

void TestStyles::captionsFit() {
    QFETCH(QString, style);
    QFETCH(int, infosWidth);
    UseStyle(style);
    TFrmPrincipale principale(Separators());
    TFrmAbout about;
    TfrmInfos infos;
    for (QWidget *window : {static_cast<QWidget *>(&principale), static_cast<QWidget *>(&about),
                            static_cast<QWidget *>(&infos)}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        VerifyCaptionsFit(window);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    QCOMPARE(principale.centralWidget()->size(), QSize(294, 283));
    QCOMPARE(about.width(), 196);
    QCOMPARE(infos.width(), infosWidth);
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
