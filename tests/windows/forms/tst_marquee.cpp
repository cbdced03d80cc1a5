#include "DialogDriver.h"
#include "FixedLocaleSource.h"
#include "LabelPicture.h"
#include "TFrmAbout.h"
#include "TFrmPrincipale.h"
#include "TScrollingLabel.h"
#include "ValutixApplication.h"

#include <QAccessible>
#include <QGroupBox>
#include <QScreen>
#include <QtTest>
#include <functional>
#include <memory>
#include <stdexcept>

// Opens a modal window over the main window and returns when it is closed.
using OpenModal = std::function<void(TFrmPrincipale *)>;
Q_DECLARE_METATYPE(OpenModal)

namespace {

const QString kCaption =
    QStringLiteral("Valutix v2 - Conçu et réalisé par l'équipe Valutix, à Besançon - ");

// Records the offset each time the label paints.
class PaintRecorder : public QObject {
    Q_OBJECT

public:
    explicit PaintRecorder(TScrollingLabel *label)
        : m_label(label) {
        label->installEventFilter(this);
    }
    const QList<int> &Offsets() const { return m_offsets; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_label && event->type() == QEvent::Paint) {
            m_offsets.append(m_label->Offset());
        }
        return false;
    }

private:
    TScrollingLabel *m_label;
    QList<int> m_offsets;
};

// Whether the screen shows the label's strip rotated left by its offset.
bool ScreenShowsOffset(const TScrollingLabel &label) {
    QWidget *window = label.window();
    const QPoint at = label.mapTo(window, QPoint(0, 0));
    const QImage shown =
        window->screen()
            ->grabWindow(window->winId(), at.x(), at.y(), label.width(), label.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    return shown == ExpectedPicture(label);
}

// Offsets that do not follow each other by one step of 2 pixels, a wrap to 0 aside.
QList<int> StepsOtherThanTwo(const QList<int> &offsets) {
    QList<int> wrong;
    for (qsizetype i = 1; i < offsets.size(); ++i) {
        if (offsets.at(i) != offsets.at(i - 1) + 2 && offsets.at(i) != 0) {
            wrong.append(offsets.at(i));
        }
    }
    return wrong;
}

} // namespace

// The credit line at the bottom of the main window, configured by the window's layout alone.
class TestMarquee : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stateAfterLoading();
    void placeInWindow();
    void firstPaintShowsStoredOffset();
    void movesTwoPixelsPerTick();
    void fullTurn();
    void scrollsWhileModalWindowIsOpen_data();
    void scrollsWhileModalWindowIsOpen();
    void tickErrorReachesErrorBox();
    void screenReaderSeesStaticText();
    void accessibleNameFollowsCaption();

private:
    void ShowWindow();
    QTimer *ScrollTimer() const;

    const NumberSeparators m_separators{",", " "};
    std::unique_ptr<TFrmPrincipale> m_window;
    TScrollingLabel *m_label = nullptr;
};

void TestMarquee::init() {
    m_window = std::make_unique<TFrmPrincipale>(m_separators);
    m_label = m_window->findChild<TScrollingLabel *>(QStringLiteral("ScrollingLabel1"));
    QVERIFY(m_label != nullptr);
}

void TestMarquee::cleanup() {
    CancelDialogAnswers();
    m_label = nullptr;
    m_window.reset();
}

void TestMarquee::ShowWindow() {
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

QTimer *TestMarquee::ScrollTimer() const {
    return m_label->findChild<QTimer *>(QStringLiteral("ScrollTimer"));
}

void TestMarquee::stateAfterLoading() {
    QFont arial8(QStringLiteral("Arial"));
    arial8.setPixelSize(11);
    const QFontMetrics metrics(arial8);
    const int h = metrics.height();

    QCOMPARE(m_label->Caption(), kCaption);
    QCOMPARE(m_label->BackGroundColor(), clBtnFace);
    QCOMPARE(m_label->TextColor(), clBlack);
    QCOMPARE(m_label->LedOffColor(), clMaroon);
    QCOMPARE(m_label->TextFontName(), QStringLiteral("Arial"));
    QCOMPARE(m_label->TextSize(), 8);
    QCOMPARE(m_label->TextStyle(), TScrollingLabel::TFontStyles());
    QCOMPARE(m_label->Offset(), 102);
    QVERIFY(m_label->Scroll());
    QCOMPARE(m_label->Scroll_Interval(), 150);
    QCOMPARE(m_label->Scroll_Step(), 2);
    QCOMPARE(m_label->Screen_Mode(), TScrollingLabel::SmNormal);
    QCOMPARE(m_label->Dot_Size(), 2);
    QCOMPARE(m_label->Blank_Size(), 1);
    QVERIFY(!m_label->GoAndBack());
    QCOMPARE(m_label->Version(), QStringLiteral("1.01  Équipe Valutix"));
    QVERIFY(ScrollTimer() != nullptr);
    QVERIFY(ScrollTimer()->isActive());
    QCOMPARE(ScrollTimer()->interval(), 150);

    // The caption is wider than the label, so it is not padded.
    QVERIFY(metrics.horizontalAdvance(kCaption) > 129);
    QCOMPARE(m_label->StripWidth(), metrics.horizontalAdvance(kCaption));
    // Black on the button face, from (0, 12 - h div 2) to (129, 12 - h div 2 + h): the line
    // centred in the 25 px height.
    const QImage strip = ExpectedStrip(*m_label);
    QCOMPARE(strip.height(), h);
    const QImage shown = Picture(*m_label);
    QCOMPARE(shown, Placed(strip, 102, QSize(129, 25), 12 - h / 2,
                           m_label->palette().color(QPalette::Button).rgb()));
    int darkest = 255;
    for (int x = 0; x < shown.width(); ++x) {
        for (int y = 0; y < shown.height(); ++y) {
            darkest = std::min(darkest, qGray(shown.pixel(x, y)));
        }
    }
    // Smoothed glyphs: the darkest stems are black or within a few levels of it.
    QVERIFY(darkest < 16);
}

void TestMarquee::placeInWindow() {
    QCOMPARE(m_label->parentWidget(), m_window->centralWidget());
    QCOMPARE(m_label->geometry(), QRect(8, 248, 129, 25));
    // Stacked right after the result group box, the last control of the client area.
    const QObjectList siblings = m_window->centralWidget()->children();
    const auto *results = m_window->findChild<QGroupBox *>(QStringLiteral("GroupBoxResultat"));
    const qsizetype at = siblings.indexOf(m_label);
    QVERIFY(at > 0);
    QCOMPARE(siblings.at(at - 1), results);
    QCOMPARE(siblings.last(), m_label);

    QCOMPARE(m_label->focusPolicy(), Qt::NoFocus);
    ShowWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    for (int i = 0; i < 20; ++i) {
        QVERIFY(QApplication::focusWidget() != nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != m_label);
    }
}

void TestMarquee::firstPaintShowsStoredOffset() {
    PaintRecorder paints(m_label);
    ShowWindow();
    QTRY_VERIFY(!paints.Offsets().isEmpty());
    QCOMPARE(paints.Offsets().first(), 102);
    QTRY_VERIFY(ScreenShowsOffset(*m_label));
}

void TestMarquee::movesTwoPixelsPerTick() {
    ShowWindow();
    QList<int> offsets{m_label->Offset()};
    QList<bool> shownOnScreen;
    // Each paint's result, once it has reached the screen.
    PaintRecorder paints(m_label);
    // The connection's context, so that it ends at any return, a failed check's too.
    const QObject recording;
    connect(ScrollTimer(), &QTimer::timeout, &recording, [&] {
        offsets.append(m_label->Offset());
        QCoreApplication::processEvents();
        shownOnScreen.append(ScreenShowsOffset(*m_label));
    });
    QTRY_VERIFY_WITH_TIMEOUT(offsets.size() > 4, 5000);
    disconnect(ScrollTimer(), nullptr, &recording, nullptr);

    // Far from the strip's end: no wrap, so every step shows.
    QVERIFY(!offsets.contains(0));
    QCOMPARE(StepsOtherThanTwo(offsets), QList<int>());
    QCOMPARE(shownOnScreen, QList<bool>(shownOnScreen.size(), true));
    // Every tick's offset was painted.
    for (qsizetype i = 1; i < offsets.size(); ++i) {
        QVERIFY(paints.Offsets().contains(offsets.at(i)));
    }
}

void TestMarquee::fullTurn() {
    // A turn takes StripWidth / 2 ticks, rounded up, and starts again at 0.
    m_label->setScroll(false);
    m_label->setOffset(0);
    const int width = m_label->StripWidth();
    int ticks = 0;
    do {
        m_label->TimerTick();
        ++ticks;
    } while (m_label->Offset() != 0 && ticks <= width);
    QCOMPARE(ticks, (width + 1) / 2);
}

void TestMarquee::scrollsWhileModalWindowIsOpen_data() {
    QTest::addColumn<OpenModal>("open");
    QTest::newRow("quit confirmation") << OpenModal([](TFrmPrincipale *window) {
        window->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    });
    QTest::newRow("about window") << OpenModal([](TFrmPrincipale *window) {
        TFrmAbout about(window);
        about.exec();
    });
}

void TestMarquee::scrollsWhileModalWindowIsOpen() {
    QFETCH(OpenModal, open);
    ShowWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QList<int> offsetsWhileOpen;
    QWidget *modal = nullptr;
    // The connections' context, so that they end at any return, a failed check's too.
    const QObject recording;
    connect(ScrollTimer(), &QTimer::timeout, &recording, [&] {
        if (QApplication::activeModalWidget() != nullptr) {
            modal = QApplication::activeModalWidget();
            offsetsWhileOpen.append(m_label->Offset());
        }
    });
    // Closes the modal window from its own loop once it has seen a few ticks, or gives up.
    QTimer closer;
    int polls = 0;
    connect(&closer, &QTimer::timeout, &recording, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog != nullptr && (offsetsWhileOpen.size() >= 4 || ++polls > 500)) {
            dialog->reject();
        }
    });
    closer.start(10);

    open(m_window.get());
    closer.stop();
    disconnect(ScrollTimer(), nullptr, &recording, nullptr);

    QVERIFY(modal != nullptr);
    QVERIFY(modal != m_window.get());
    QVERIFY(offsetsWhileOpen.size() >= 4);
    QCOMPARE(StepsOtherThanTwo(offsetsWhileOpen), QList<int>());
    QVERIFY(m_window->isVisible());
}

void TestMarquee::tickErrorReachesErrorBox() {
    ShowWindow();
    int failures = 0;
    // The connection's context, so that it ends at any return, a failed check's too.
    const QObject counting;
    connect(m_label, &TScrollingLabel::OnZeroPos, &counting, [&failures] {
        if (++failures == 1) {
            throw std::runtime_error("Le défilement a échoué");
        }
    });
    auto seen = std::make_shared<DialogSeen>();
    AnswerNextDialog(PressKey(Qt::Key_Return), seen);
    // The next tick wraps and calls the failing handler.
    m_label->setOffset(m_label->StripWidth() - 2);
    QTRY_VERIFY_WITH_TIMEOUT(seen->shown, 5000);
    QCOMPARE(seen->caption, QStringLiteral("Valutix v2"));
    QCOMPARE(seen->icon, QMessageBox::Critical);
    QCOMPARE(seen->text, QStringLiteral("Le défilement a échoué."));
    QCOMPARE(failures, 1);

    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(ScrollTimer()->isActive());
    const int offset = m_label->Offset();
    QTRY_VERIFY_WITH_TIMEOUT(m_label->Offset() != offset, 5000);
}

void TestMarquee::screenReaderSeesStaticText() {
    QAccessibleInterface *readout = QAccessible::queryAccessibleInterface(m_label);
    QVERIFY(readout != nullptr);
    QCOMPARE(readout->role(), QAccessible::StaticText);
    QCOMPARE(readout->text(QAccessible::Name), kCaption);
    QVERIFY(!readout->state().focusable);
    QCOMPARE(readout->object(), m_label);
    // The window's client area lists it among its children.
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(m_window->centralWidget());
    QVERIFY(area->indexOfChild(readout) >= 0);
}

void TestMarquee::accessibleNameFollowsCaption() {
    // Read from the caption at each query, so a screen reader never gets a stale name.
    m_label->setCaption(QStringLiteral("Valutix v2 - autre texte - "));
    QCOMPARE(QAccessible::queryAccessibleInterface(m_label)->text(QAccessible::Name),
             QStringLiteral("Valutix v2 - autre texte - "));
}

int main(int argc, char **argv) {
    // As QTEST_MAIN does: QtTest finds its test data, a BLACKLIST among them, beside this file.
    QTEST_SET_MAIN_SOURCE_PATH
    FixedLocaleSource locale(",", " ");
    ValutixApplication application(argc, argv, locale);
    TestMarquee test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_marquee.moc"
