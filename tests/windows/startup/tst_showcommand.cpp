#include "ShowCommand.h"

#include <QTest>
#ifdef Q_OS_WIN
#include <QProcess>
#include <windows.h>
#endif
#include <string>
#include <vector>

Q_DECLARE_METATYPE(ShowCommand)

#ifdef Q_OS_WIN
namespace {

// The visible top-level window of process `pid` titled `title`, or none.
HWND WindowOf(qint64 pid, const wchar_t *title) {
    struct Search {
        DWORD pid;
        const wchar_t *title;
        HWND found;
    } search{static_cast<DWORD>(pid), title, nullptr};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto *wanted = reinterpret_cast<Search *>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t text[64] = {};
            GetWindowTextW(window, text, 64);
            if (owner == wanted->pid && IsWindowVisible(window) &&
                wcscmp(text, wanted->title) == 0) {
                wanted->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace
#endif

class TestShowCommand : public QObject {
    Q_OBJECT

private slots:
#ifdef Q_OS_WIN
    // The real program, started as a shortcut or "start /min" starts it, opens its main window as
    // asked, and ends with status 0 when the window is closed.
    void startupInformation_data() {
        QTest::addColumn<bool>("given");
        QTest::addColumn<int>("show");
        QTest::addColumn<ShowCommand>("expected");

        QTest::newRow("none given") << false << SW_SHOWMINNOACTIVE << ShowCommand::Normal;
        QTest::newRow("normal") << true << SW_SHOWNORMAL << ShowCommand::Normal;
        QTest::newRow("default") << true << SW_SHOWDEFAULT << ShowCommand::Normal;
        QTest::newRow("minimized, inactive")
            << true << SW_SHOWMINNOACTIVE << ShowCommand::Minimized;
        QTest::newRow("minimized") << true << SW_SHOWMINIMIZED << ShowCommand::Minimized;
        QTest::newRow("maximized") << true << SW_SHOWMAXIMIZED << ShowCommand::Maximized;
    }

    void startupInformation() {
        QFETCH(bool, given);
        QFETCH(int, show);
        QFETCH(ShowCommand, expected);

        QProcess program;
        program.setCreateProcessArgumentsModifier(
            [given, show](QProcess::CreateProcessArguments *arguments) {
                if (given) {
                    arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
                    arguments->startupInfo->wShowWindow = static_cast<WORD>(show);
                }
            });
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("windows"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VALUTIX_PATH), {});
        QVERIFY(program.waitForStarted());

        HWND window = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((window = WindowOf(program.processId(), L"Valutix v2")) != nullptr,
                                 30000);
        QTRY_COMPARE_WITH_TIMEOUT(IsIconic(window) != 0, expected == ShowCommand::Minimized, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(IsZoomed(window) != 0, expected == ShowCommand::Maximized, 10000);

        PostMessageW(window, WM_CLOSE, 0, 0);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
#else
    // "-iconic" or "--iconic" leaves the arguments wherever it stands; every other argument stays,
    // in its order.
    void takeIconicOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("iconic");
        QTest::addColumn<QStringList>("left");

        QTest::newRow("none") << QStringList{"valutix"} << false << QStringList{"valutix"};
        QTest::newRow("alone") << QStringList{"valutix", "-iconic"} << true
                               << QStringList{"valutix"};
        QTest::newRow("among others")
            << QStringList{"valutix", "-style", "Fusion", "-iconic", "--version"} << true
            << QStringList{"valutix", "-style", "Fusion", "--version"};
        QTest::newRow("twice") << QStringList{"valutix", "-iconic", "-iconic"} << true
                               << QStringList{"valutix"};
        QTest::newRow("two dashes") << QStringList{"valutix", "--iconic", "-style", "Fusion"}
                                    << true << QStringList{"valutix", "-style", "Fusion"};
        QTest::newRow("both spellings")
            << QStringList{"valutix", "--iconic", "-iconic"} << true << QStringList{"valutix"};
        QTest::newRow("program named so")
            << QStringList{"-iconic"} << false << QStringList{"-iconic"};
    }

    void takeIconicOption() {
        QFETCH(QStringList, arguments);
        std::vector<std::string> storage;
        for (const QString &argument : arguments) {
            storage.push_back(argument.toStdString());
        }
        std::vector<char *> argv;
        argv.reserve(storage.size() + 1);
        for (std::string &argument : storage) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        int argc = static_cast<int>(arguments.size());
        QFETCH(bool, iconic);

        QCOMPARE(TakeShowCommand(argc, argv.data()) == ShowCommand::Minimized, iconic);
        QStringList left;
        for (int i = 0; i < argc; ++i) {
            left << QString::fromLocal8Bit(argv.at(static_cast<size_t>(i)));
        }
        QTEST(left, "left");
        QCOMPARE(argv.at(static_cast<size_t>(argc)), nullptr);
    }
#endif
};

QTEST_GUILESS_MAIN(TestShowCommand)
#include "tst_showcommand.moc"
