#include "ClipboardText.h"
#include "Control.h"
#include "Exception.h"
#include "UserLocaleSource.h"
#include "ValutixApplication.h"
#include "WindowSetFixture.h"

#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <string>
#include <thread>
#include <vector>
#include <windows.h>

namespace {

HWND Handle(const QWidget *window) {
    return reinterpret_cast<HWND>(window->winId());
}

// The clipboard's content in `format`, as bytes; empty when it has none.
QByteArray ClipboardBytes(UINT format) {
    QByteArray bytes;
    if (!OpenClipboard(nullptr)) {
        return bytes;
    }
    if (HANDLE data = GetClipboardData(format)) {
        if (const void *locked = GlobalLock(data)) {
            bytes = QByteArray(static_cast<const char *>(locked),
                               static_cast<qsizetype>(GlobalSize(data)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return bytes;
}

// A text up to its terminating zero.
QByteArray UpToZero(const QByteArray &bytes) {
    return bytes.left(bytes.indexOf('\0'));
}

QString UnicodeUpToZero(const QByteArray &bytes) {
    return QString::fromWCharArray(
        reinterpret_cast<const wchar_t *>(bytes.constData()),
        static_cast<qsizetype>(wcsnlen(reinterpret_cast<const wchar_t *>(bytes.constData()),
                                       static_cast<size_t>(bytes.size()) / sizeof(wchar_t))));
}

// Holds the clipboard open from a window of another thread, as another program would, for as long
// as it lives.
class ClipboardHolder {
public:
    ClipboardHolder()
        : m_thread([this] {
            HWND window = CreateWindowExW(0, L"STATIC", L"holder", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                          nullptr, nullptr, nullptr);
            m_open = OpenClipboard(window) != 0;
            m_ready = true;
            while (!m_release) {
                Sleep(1);
            }
            CloseClipboard();
            DestroyWindow(window);
        }) {
        while (!m_ready) {
            Sleep(1);
        }
    }
    ~ClipboardHolder() {
        m_release = true;
        m_thread.join();
    }
    bool Open() const { return m_open; }

private:
    std::atomic<bool> m_ready = false;
    std::atomic<bool> m_release = false;
    std::atomic<bool> m_open = false;
    std::thread m_thread;
};

// The user's decimal mark in the regional settings, changed for as long as it lives.
class UserDecimalMark {
public:
    explicit UserDecimalMark(const wchar_t *mark) {
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, m_saved, 8);
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, mark);
    }
    ~UserDecimalMark() { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, m_saved); }

private:
    wchar_t m_saved[8] = {};
};

// A setting of the activation context made from `program`'s manifest (null: this process's own),
// or "" where it names none.
QString ManifestSetting(const wchar_t *program, const wchar_t *nameSpace, const wchar_t *name) {
    HANDLE context = nullptr;
    if (program != nullptr) {
        ACTCTXW request = {};
        request.cbSize = sizeof(request);
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.lpSource = program;
        request.lpResourceName = MAKEINTRESOURCEW(1);
        context = CreateActCtxW(&request);
        if (context == INVALID_HANDLE_VALUE) {
            return {};
        }
    }
    wchar_t value[64] = {};
    SIZE_T written = 0;
    const bool found =
        QueryActCtxSettingsW(0, context, nameSpace, name, value, std::size(value), &written) != 0;
    if (context != nullptr) {
        ReleaseActCtx(context);
    }
    return found ? QString::fromWCharArray(value) : QString();
}

// A string of `program`'s version resource, from its French block.
QString VersionString(const wchar_t *program, const wchar_t *name) {
    const DWORD size = GetFileVersionInfoSizeW(program, nullptr);
    std::vector<char> data(size);
    if (size == 0 || !GetFileVersionInfoW(program, 0, size, data.data())) {
        return {};
    }
    void *value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040C04E4\\") + name;
    if (!VerQueryValueW(data.data(), path.c_str(), &value, &length) || length == 0) {
        return {};
    }
    return QString::fromWCharArray(static_cast<const wchar_t *>(value));
}

} // namespace

// What Windows itself decides, on its own platform: the clipboard's 8-bit text, which window has a
// taskbar entry, a close request while a modal window is open, and the settings-change broadcast.
class TestWindowsDesktop : public QObject {
    Q_OBJECT

public:
    explicit TestWindowsDesktop(ValutixApplication &application)
        : m_application(application) {}

private slots:
    void init();
    void cleanup();

    void copiedTextInBothForms_data();
    void copiedTextInBothForms();
    void clipboardHeldElsewhere();
    void oneTaskbarEntry();
    void separatorsFollowTheSettings_data();
    void separatorsFollowTheSettings();
    void closeRequestWhileAboutIsOpen_data();
    void closeRequestWhileAboutIsOpen();
    void frames_data();
    void frames();
    void classIconIsTheProgramIcon();
    void manifest();
    void programFiles_data();
    void programFiles();

private:
    ValutixApplication &m_application;
    std::unique_ptr<WindowSet> m_windows;
};

// The windows on the application's own separators, as at start-up.
void TestWindowsDesktop::init() {
    m_windows = std::make_unique<WindowSet>(m_application.Separators());
    m_windows->ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
}

void TestWindowsDesktop::cleanup() {
    m_windows.reset();
}

void TestWindowsDesktop::copiedTextInBothForms_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("eightBit");

    QTest::newRow("euros") << QString("655,96 €") << QByteArray("655,96 \x80");
    QTest::newRow("pounds") << QString("1 234,50 £") << QByteArray("1 234,50 \xA3");
    QTest::newRow("yen") << QString("12,00 Y") << QByteArray("12,00 Y");
    // A character that Windows-1252 lacks becomes its question mark; the Unicode text keeps it.
    QTest::newRow("narrow no-break space")
        << QString("1\u202F234,50 FRF") << QByteArray("1?234,50 FRF");
}

void TestWindowsDesktop::copiedTextInBothForms() {
    QFETCH(QString, text);
    QFETCH(QByteArray, eightBit);

    SetClipboardText(text, MainWindow());
    QCOMPARE(UnicodeUpToZero(ClipboardBytes(CF_UNICODETEXT)), text);
    QCOMPARE(UpToZero(ClipboardBytes(CF_TEXT)), eightBit);
    const QByteArray locale = ClipboardBytes(CF_LOCALE);
    QVERIFY(locale.size() >= qsizetype(sizeof(LCID)));
    QCOMPARE(*reinterpret_cast<const LCID *>(locale.constData()), LCID(0x040C));
    // Qt's own clipboard reads the same text.
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

// The copy command's error then reaches the error box; the clipboard keeps what it had.
void TestWindowsDesktop::clipboardHeldElsewhere() {
    SetClipboardText(QStringLiteral("avant"), MainWindow());
    {
        const ClipboardHolder holder;
        QVERIFY(holder.Open());
        QString message;
        try {
            SetClipboardText(QStringLiteral("après"), MainWindow());
        } catch (const Exception &error) {
            message = QString::fromStdString(error.Message());
        }
        QCOMPARE(message, "Cannot open clipboard");
    }
    QCOMPARE(UpToZero(ClipboardBytes(CF_TEXT)), QByteArray("avant"));
}

// Windows gives a taskbar entry to each shown window that no other window owns: the main window
// alone. The secondary windows are owned by a hidden window rather than by the main window, which
// can therefore cover them.
void TestWindowsDesktop::oneTaskbarEntry() {
    QCOMPARE(GetWindow(Handle(MainWindow()), GW_OWNER), nullptr);
    QVERIFY((GetWindowLongPtrW(Handle(MainWindow()), GWL_EXSTYLE) & WS_EX_TOOLWINDOW) == 0);

    Control<QPushButton>(MainWindow(), "BtnInfos")->click();
    QVERIFY(QTest::qWaitForWindowActive(InfosWindow()));
    const HWND infosOwner = GetWindow(Handle(InfosWindow()), GW_OWNER);
    QVERIFY(infosOwner != nullptr);
    QVERIFY(infosOwner != Handle(MainWindow()));
    QVERIFY(!IsWindowVisible(infosOwner));
    QVERIFY((GetWindowLongPtrW(Handle(InfosWindow()), GWL_EXSTYLE) & WS_EX_APPWINDOW) == 0);

    HWND aboutOwner = nullptr;
    QTimer::singleShot(0, this, [&] {
        if (QTest::qWaitForWindowActive(AboutWindow())) {
            aboutOwner = GetWindow(Handle(AboutWindow()), GW_OWNER);
        }
        AboutWindow()->hide();
    });
    Control<QPushButton>(MainWindow(), "BtnApropos")->click();
    QVERIFY(aboutOwner != nullptr);
    QVERIFY(aboutOwner != Handle(MainWindow()));
    QVERIFY(!IsWindowVisible(aboutOwner));
}

void TestWindowsDesktop::separatorsFollowTheSettings_data() {
    QTest::addColumn<bool>("taskbarCreated");
    QTest::newRow("settings changed") << false;
    QTest::newRow("taskbar created") << true;
}

// The user sets another decimal mark; after the system's word, the next conversion reads and writes
// amounts with it.
void TestWindowsDesktop::separatorsFollowTheSettings() {
    QFETCH(bool, taskbarCreated);
    const auto tell = [&] {
        if (taskbarCreated) {
            SendMessageW(Handle(MainWindow()), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
        } else {
            SendMessageW(Handle(MainWindow()), WM_SETTINGCHANGE, 0,
                         reinterpret_cast<LPARAM>(L"intl"));
        }
    };
    const auto decimalMark = [&] {
        return QString::fromStdString(m_application.Separators().DecimalMark);
    };

    // The French settings' comma, then the point, then the comma again.
    QCOMPARE(decimalMark(), ",");
    {
        const UserDecimalMark changed(L".");
        QCOMPARE(decimalMark(), ",");
        tell();
        QCOMPARE(decimalMark(), ".");
        Control<QLineEdit>(MainWindow(), "EditMontantInitial")->setText("100.5");
        Control<QPushButton>(MainWindow(), "BtnConvertir")->click();
        QCOMPARE(Control<QLineEdit>(MainWindow(), "EditMontantConverti2")->text(), "659.24");
    }
    tell();
    QCOMPARE(decimalMark(), ",");
}

void TestWindowsDesktop::closeRequestWhileAboutIsOpen_data() {
    QTest::addColumn<UINT>("message");
    QTest::addColumn<WPARAM>("command");
    QTest::newRow("close") << UINT(WM_CLOSE) << WPARAM(0);
    QTest::newRow("close from the taskbar") << UINT(WM_SYSCOMMAND) << WPARAM(SC_CLOSE);
}

// The about window's showing ends, then the loop, with status 0.
void TestWindowsDesktop::closeRequestWhileAboutIsOpen() {
    QFETCH(UINT, message);
    QFETCH(WPARAM, command);
    bool aboutShown = false;
    bool hiddenAfter = false;
    QTimer fallback;
    fallback.setSingleShot(true);
    connect(&fallback, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    fallback.start(20000);
    QTimer::singleShot(0, qApp, [&] {
        QTimer::singleShot(0, qApp, [&] {
            aboutShown = QTest::qWaitForWindowActive(AboutWindow());
            PostMessageW(Handle(MainWindow()), message, command, 0);
        });
        Control<QPushButton>(MainWindow(), "BtnApropos")->click();
        hiddenAfter = !AboutWindow()->isVisible() && QApplication::activeModalWidget() == nullptr;
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(aboutShown);
    QVERIFY(hiddenAfter);
}

void TestWindowsDesktop::frames_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("sizeable");
    QTest::newRow("main") << "main" << false;
    QTest::newRow("about") << "about" << false;
    QTest::newRow("infos") << "infos" << true;
}

// A window of fixed size has the thin fixed frame: no resizing frame, no "Size" in its system
// menu. The information window alone can be resized.
void TestWindowsDesktop::frames() {
    QFETCH(QString, window);
    QFETCH(bool, sizeable);
    WindowSetFixture::BuildOthers();
    const QWidget *widget = window == "main"    ? static_cast<QWidget *>(MainWindow())
                            : window == "about" ? static_cast<QWidget *>(AboutWindow())
                                                : static_cast<QWidget *>(InfosWindow());
    const LONG_PTR style = GetWindowLongPtrW(Handle(widget), GWL_STYLE);
    QCOMPARE((style & WS_CAPTION) == WS_CAPTION, true);
    QCOMPARE((style & WS_THICKFRAME) != 0, sizeable);
}

// The window class's icon, which Windows shows where a window has none of its own, is the picture
// of "MAINICON", not Windows' default one.
void TestWindowsDesktop::classIconIsTheProgramIcon() {
    const auto classIcon =
        reinterpret_cast<HICON>(GetClassLongPtrW(Handle(MainWindow()), GCLP_HICON));
    QVERIFY(classIcon != nullptr);
    const auto mainIcon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, 32, 32, 0));
    QVERIFY(mainIcon != nullptr);
    const QImage expected = QImage::fromHICON(mainIcon);
    QCOMPARE(expected.size(), QSize(32, 32));
    QCOMPARE(QImage::fromHICON(classIcon).convertToFormat(expected.format()), expected);
    DestroyIcon(mainIcon);
}

// What the program file tells Windows before the program starts, as Windows reads it: per-monitor
// DPI awareness and the common controls of version 6. This test carries the same resources.
void TestWindowsDesktop::manifest() {
    QCOMPARE(ManifestSetting(nullptr, L"http://schemas.microsoft.com/SMI/2016/WindowsSettings",
                             L"dpiAwareness"),
             "PerMonitorV2, PerMonitor");
    QCOMPARE(ManifestSetting(nullptr, L"http://schemas.microsoft.com/SMI/2005/WindowsSettings",
                             L"dpiAware"),
             "true/pm");
    // As the process got it: per monitor, which Qt also asks for at run time.
    QCOMPARE(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()),
             DPI_AWARENESS_PER_MONITOR_AWARE);
    ACTCTX_SECTION_KEYED_DATA redirection = {};
    redirection.cbSize = sizeof(redirection);
    QVERIFY(FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION,
                                     L"comctl32.dll", &redirection));
}

void TestWindowsDesktop::programFiles_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("internalName");
    QTest::addColumn<QString>("activeCodePage");
    QTest::newRow("valutix") << QString(VALUTIX_PATH) << "Valutix"
                             << "";
    QTest::newRow("valutix-cli") << QString(VALUTIX_CLI_PATH) << "valutix-cli"
                                 << "UTF-8";
}

// Both programs carry the version resource that Explorer's properties show, and their manifests:
// the companion's makes UTF-8 its ANSI code page.
void TestWindowsDesktop::programFiles() {
    QFETCH(QString, program);
    QFETCH(QString, internalName);
    QFETCH(QString, activeCodePage);
    const std::wstring file = QDir::toNativeSeparators(program).toStdWString();
    QCOMPARE(VersionString(file.c_str(), L"FileVersion"), "2.1.0.2");
    QCOMPARE(VersionString(file.c_str(), L"ProductName"), "Valutix 2.1");
    QCOMPARE(VersionString(file.c_str(), L"InternalName"), internalName);
    QCOMPARE(ManifestSetting(file.c_str(), L"http://schemas.microsoft.com/SMI/2019/WindowsSettings",
                             L"activeCodePage"),
             activeCodePage);
}

int main(int argc, char **argv) {
    // As QTEST_MAIN does: QtTest finds its test data, a BLACKLIST among them, beside this file.
    QTEST_SET_MAIN_SOURCE_PATH
    UserLocaleSource locale;
    ValutixApplication application(argc, argv, locale);
    TestWindowsDesktop test(application);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowsdesktop.moc"
