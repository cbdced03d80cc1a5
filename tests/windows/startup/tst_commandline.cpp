#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// The program's command line, run as a user runs it: the help and the version answer without a
// display; without a display to open the program says so in one line.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void toolkitOptionReachesQt();

private:
    // The program with no display, no Wayland compositor and no chosen platform, plus
    // `environment`, in a session with a runtime directory, as a desktop session has.
    void Start(QProcess &process, const QStringList &arguments,
               const QStringList &environment = {}) const;

    QTemporaryDir m_runtimeDir;
};

void TestCommandLine::Start(QProcess &process, const QStringList &arguments,
                            const QStringList &environment) const {
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        variables.remove(QString::fromLatin1(name));
    }
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir.path());
    for (const QString &assignment : environment) {
        const qsizetype equals = assignment.indexOf(u'=');
        variables.insert(assignment.left(equals), assignment.mid(equals + 1));
    }
    process.setProcessEnvironment(variables);
    process.start(QStringLiteral(VALUTIX_PATH), arguments);
}

void TestCommandLine::answers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // patterns for the whole of each stream
    QTest::addColumn<QString>("err");

    const QString help = QStringLiteral(
        "Usage: \\S*valutix(\\.exe)? \\[options\\]\nConvertisseur de devises[^\n]*\n\nOptions:\n"
        "  -h, --help .*\n  -v, --version .*--platform <nom> .*--style <style> .*"
        "--qwindowgeometry <géométrie> .*");
    const QString version = QStringLiteral("valutix 2\\.1\\.0\\.2\n");

    QTest::newRow("help") << QStringList{"--help"} << QStringList{} << 0 << help << QString();
    QTest::newRow("help, short") << QStringList{"-h"} << QStringList{} << 0 << help << QString();
    QTest::newRow("version") << QStringList{"--version"} << QStringList{} << 0 << version
                             << QString();
    QTest::newRow("version after toolkit options")
        << QStringList{"-style", "Fusion", "-platform", "xcb", "-v"} << QStringList{} << 0
        << version << QString();
#ifndef Q_OS_WIN
    // Windows has its one display, always there.
    const QString noDisplay = QStringLiteral("valutix : impossible d’ouvrir l’affichage \\(DISPLAY "
                                             "%1, WAYLAND_DISPLAY %2\\)\n");
    QTest::newRow("no display") << QStringList{} << QStringList{} << 1 << QString()
                                << noDisplay.arg("non défini", "non défini");
    QTest::newRow("X server not there")
        << QStringList{"-platform", "xcb"} << QStringList{"DISPLAY=:4242"} << 1 << QString()
        << noDisplay.arg("\":4242\"", "non défini");
    QTest::newRow("Wayland compositor not there")
        << QStringList{"-platform", "wayland"} << QStringList{"WAYLAND_DISPLAY=valutix-none"} << 1
        << QString() << noDisplay.arg("non défini", "\"valutix-none\"");
#endif
}

void TestCommandLine::answers() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcess process;
    Start(process, arguments, environment);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QString stdOut = QString::fromLocal8Bit(process.readAllStandardOutput());
    QString stdErr = QString::fromLocal8Bit(process.readAllStandardError());
#ifdef Q_OS_WIN
    // Windows' text streams end their lines in CR LF.
    stdOut.remove(u'\r');
    stdErr.remove(u'\r');
#endif
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out),
                                QRegularExpression::DotMatchesEverythingOption)
                 .match(stdOut)
                 .hasMatch(),
             qPrintable(stdOut));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(stdErr).hasMatch(),
             qPrintable(stdErr));
    QCOMPARE(process.exitCode(), status);
}

void TestCommandLine::toolkitOptionReachesQt() {
    // With no display, only the platform named on the command line lets the program start and
    // paint its main window, which Qt's painting log reports.
    QProcess process;
    Start(process, {"-platform", "offscreen"}, {"QT_LOGGING_RULES=qt.widgets.painting=true"});
    QByteArray err;
    QTRY_VERIFY_WITH_TIMEOUT((err += process.readAllStandardError()).contains("Flushing top level"),
                             20000);
    QCOMPARE(process.state(), QProcess::Running);
    process.kill();
    QVERIFY(process.waitForFinished(20000));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
