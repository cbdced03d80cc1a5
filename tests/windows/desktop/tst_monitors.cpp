#include "FixedLocaleSource.h"
#include "ValutixApplication.h"
#include "WindowSetFixture.h"

#include <QScreen>
#include <QtTest>

// On a desktop of two monitors, "left" (1024 x 768 at 0,0) and "right" (640 x 480 at 1024,0), the
// about and information windows open on the monitor of the active window.
class TestMonitors : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void twoMonitors();
    void infosFollowsTheActiveWindow_data();
    void infosFollowsTheActiveWindow();
    void visibleInfosStaysWhereItIs();
    void aboutFollowsTheActiveWindow();

private:
    void ActivateMainAt(const QPoint &corner);

    WindowSetFixture m_windows;
};

void TestMonitors::init() {
    m_windows.Start();
}

void TestMonitors::cleanup() {
    m_windows.Stop();
}

void TestMonitors::ActivateMainAt(const QPoint &corner) {
    MainWindow()->move(corner);
    MainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
    QTRY_COMPARE(MainWindow()->pos(), corner);
}

void TestMonitors::twoMonitors() {
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(QGuiApplication::screens().at(1)->geometry(), QRect(1024, 0, 640, 480));
}

void TestMonitors::infosFollowsTheActiveWindow_data() {
    QTest::addColumn<QPoint>("mainCorner");
    QTest::addColumn<QPoint>("infosCorner");
    // At the designed offset 280,152 on the right monitor the window, 393 x 356, crosses both its
    // right and bottom edges, and comes back inside.
    QTest::newRow("main on the left monitor") << QPoint(320, 126) << QPoint(280, 152);
    QTest::newRow("main on the right monitor")
        << QPoint(1100, 50) << QPoint(1024 + 640 - 393, 480 - 356);
}

void TestMonitors::infosFollowsTheActiveWindow() {
    QFETCH(QPoint, mainCorner);
    ActivateMainAt(mainCorner);
    TFrmPrincipale *principale = MainWindow();
    emit principale->informationRequested();
    QVERIFY(QTest::qWaitForWindowActive(InfosWindow()));
    QTEST(InfosWindow()->pos(), "infosCorner");
}

// Only a hidden window moves: raising a visible one leaves it where the user put it.
void TestMonitors::visibleInfosStaysWhereItIs() {
    TFrmPrincipale *principale = MainWindow();
    emit principale->informationRequested();
    QVERIFY(QTest::qWaitForWindowActive(InfosWindow()));
    ActivateMainAt(QPoint(1100, 50));
    emit principale->informationRequested();
    QVERIFY(QTest::qWaitForWindowActive(InfosWindow()));
    QCOMPARE(InfosWindow()->pos(), QPoint(280, 152));
}

void TestMonitors::aboutFollowsTheActiveWindow() {
    ActivateMainAt(QPoint(1100, 50));
    QPoint aboutCorner;
    QTimer::singleShot(0, this, [&aboutCorner] {
        QVERIFY(QTest::qWaitForWindowActive(AboutWindow()));
        aboutCorner = AboutWindow()->pos();
        AboutWindow()->close();
    });
    TFrmPrincipale *principale = MainWindow();
    emit principale->aboutRequested();
    QCOMPARE(aboutCorner, QPoint(1024 + 308, 147));
}

int main(int argc, char **argv) {
    // As QTEST_MAIN does: QtTest finds its test data, a BLACKLIST among them, beside this file.
    QTEST_SET_MAIN_SOURCE_PATH
    FixedLocaleSource locale(",", " ");
    ValutixApplication application(argc, argv, locale);
    TestMonitors test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monitors.moc"
