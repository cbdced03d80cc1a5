// Starts a program with its standard error on a pipe, its standard output discarded, and prints,
// once the program has logged the first flush of a window to the screen (Qt's "qt.widgets.painting"
// category), the microseconds since its start and its process id. Then reads the pipe to its end,
// so that the program's later log lines never block it. A stamp taken here, on the monotonic clock,
// as the line arrives is finer than the milliseconds of Qt's own log time, and it costs every
// program measured the same. Usage: first-paint COMMAND [ARGUMENT...]; exits 1 if the program ends
// without painting.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::string_view kFlushLine = "Flushing top level";

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 2) {
        std::fputs("usage: first-paint COMMAND [ARGUMENT...]\n", stderr);
        return 2;
    }
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("first-paint: pipe");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("first-paint: fork");
        return 2;
    }
    if (child == 0) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(nowhere);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execvp(argv[1], argv + 1);
        std::perror("first-paint: exec");
        _exit(127);
    }
    close(pipeEnds[1]);

    bool painted = false;
    std::string unread; // the log since the last whole line, while the flush is awaited
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        if (painted)
            continue;
        unread.append(buffer, static_cast<size_t>(got));
        if (unread.find(kFlushLine) != std::string::npos) {
            const auto elapsed = std::chrono::steady_clock::now() - start;
            std::printf("%lld %d\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count()),
                        static_cast<int>(child));
            std::fflush(stdout);
            painted = true;
            unread.clear();
        } else {
            unread.erase(0, unread.rfind('\n') + 1);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return painted ? 0 : 1;
}
