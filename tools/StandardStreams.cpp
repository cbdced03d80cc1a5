#include "StandardStreams.h"

#include <cerrno>

#ifdef _WIN32
#include <climits>
#include <cstdio>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
// _read accepts a count of at most INT_MAX, so a larger request is cut to that.
int ReadOnce(char *buffer, std::size_t size) {
    return _read(_fileno(stdin), buffer, static_cast<unsigned>(size < INT_MAX ? size : INT_MAX));
}
#else
long ReadOnce(char *buffer, std::size_t size) {
    return static_cast<long>(read(STDIN_FILENO, buffer, size));
}
#endif

} // namespace

std::optional<std::size_t> ReadStandardInput(char *buffer, std::size_t size) {
    for (;;) {
        const auto read = ReadOnce(buffer, size);
        if (read >= 0) {
            return static_cast<std::size_t>(read);
        }
        if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

bool StandardOutputIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stdout)) != 0;
#else
    return isatty(STDOUT_FILENO) != 0;
#endif
}
