// The companion's entry on Windows, its one piece of Windows glue: the arguments come as UTF-16
// (main's would be in the ANSI code page, which has no U+202F), the standard streams carry bytes
// unchanged, as elsewhere, and a console shows the UTF-8 output as such.

#include "Companion.h"
#include "Utf8.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

// The console's output code page, UTF-8 while the companion runs, then as it was.
class ConsoleUtf8 {
public:
    ConsoleUtf8()
        : m_codePage(GetConsoleOutputCP()) {
        SetConsoleOutputCP(CP_UTF8);
    }
    ~ConsoleUtf8() { SetConsoleOutputCP(m_codePage); }
    ConsoleUtf8(const ConsoleUtf8 &) = delete;
    ConsoleUtf8 &operator=(const ConsoleUtf8 &) = delete;

private:
    UINT m_codePage;
};

} // namespace

int wmain(int argc, wchar_t *argv[]) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        const std::wstring_view argument(argv[i]);
        arguments.push_back(Utf8FromUtf16(std::u16string(argument.begin(), argument.end())));
    }
    // No translation of line ends nor stop at Ctrl+Z: lines end as they do on every system.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    const ConsoleUtf8 console;
    return RunCompanion(arguments);
}
