#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// The program's command line, run as a user runs it: the help and the version answer without a
// display, and a standard output that refuses them is an error; without a display to open the
// program says so in one line.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void toolkitOptionReachesQt();

private:
    // The program with no display, no Wayland compositor and no chosen platform, plus
    // `environment`, in a session with a runtime directory, as a desktop session has; its standard
    // input comes from `input` and its standard output goes to `output` when they are named.
    void Start(QProcess &process, const QStringList &arguments, const QStringList &environment = {},
               const QString &input = {}, const QString &output = {}) const;

    QTemporaryDir m_runtimeDir;
};

void TestCommandLine::Start(QProcess &process, const QStringList &arguments,
                            const QStringList &environment, const QString &input,
                            const QString &output) const {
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
    if (!input.isEmpty()) {
        process.setStandardInputFile(input);
    }
    if (!output.isEmpty()) {
        process.setStandardOutputFile(output);
    }
    process.start(QStringLiteral(VALUTIX_PATH), arguments);
}

void TestCommandLine::answers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // patterns for the whole of each stream
    QTest::addColumn<QString>("err");
    // Files for the standard streams instead of the test's pipes.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");

    const QString help = QStringLiteral(
        "Usage: \\S*valutix(\\.exe)? \\[options\\]\nConvertisseur de devises[^\n]*\n\nOptions:\n"
        "  -h, --help .*\n  -v, --version .*--platform <nom> .*--style <style> .*"
        "--qwindowgeometry <géométrie> .*\n\nCode de retour : 0 à la fin normale, 1 si aucun "
        "affichage ne s’ouvre ou si la\nsortie standard ne peut pas être écrite\\.\n");
    const QString version = QStringLiteral("valutix 2\\.1\\.0\\.2\n");

    QTest::newRow("help") << QStringList{"--help"} << QStringList{} << 0 << help << QString()
                          << QString() << QString();
    QTest::newRow("help, short") << QStringList{"-h"} << QStringList{} << 0 << help << QString()
                                 << QString() << QString();
    QTest::newRow("version") << QStringList{"--version"} << QStringList{} << 0 << version
                             << QString() << QString() << QString();
    QTest::newRow("version after toolkit options")
        << QStringList{"-style", "Fusion", "-platform", "xcb", "-v"} << QStringList{} << 0
        << version << QString() << QString() << QString();
#ifndef Q_OS_WIN
    // A full disk: nothing is written, and the program says so.
    const QString cannotWrite = QStringLiteral(
        "valutix : impossible d’écrire sur la sortie standard \\(No space left on device\\)\n");
    QTest::newRow("help to a full device") << QStringList{"--help"} << QStringList{} << 1
                                           << QString() << cannotWrite << QString() << "/dev/full";
    // The program reads nothing from standard input: one that cannot be read is no error.
    QTest::newRow("version beside an unreadable input")
        << QStringList{"--version"} << QStringList{} << 0 << version << QString() << "/"
        << QString();
    QTest::newRow("version to a full device")
        << QStringList{"-v"} << QStringList{} << 1 << QString() << cannotWrite << QString()
        << "/dev/full";
    // Windows has its one display, always there.
    const QString noDisplay = QStringLiteral("valutix : impossible d’ouvrir l’affichage \\(DISPLAY "
                                             "%1, WAYLAND_DISPLAY %2\\)\n");
    QTest::newRow("no display") << QStringList{} << QStringList{} << 1 << QString()
                                << noDisplay.arg("non défini", "non défini") << QString()
                                << QString();
    QTest::newRow("X server not there")
        << QStringList{"-platform", "xcb"} << QStringList{"DISPLAY=:4242"} << 1 << QString()
        << noDisplay.arg("\":4242\"", "non défini") << QString() << QString();
    QTest::newRow("Wayland compositor not there")
        << QStringList{"-platform", "wayland"} << QStringList{"WAYLAND_DISPLAY=valutix-none"} << 1
        << QString() << noDisplay.arg("non défini", "\"valutix-none\"") << QString() << QString();
#endif
}

void TestCommandLine::answers() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, input);
    QFETCH(QString, output);

    QProcess process;
    Start(process, arguments, environment, input, output);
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
