#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <optional>

// The program's own options, read before the application object exists, so that --help and
// --version answer without a display. The toolkit's options (-platform, -style, -qwindowgeometry,
// ...) stay in argv for QApplication, which reads them; the help lists those a user may want.
class CommandLine {
public:
    CommandLine(int argc, char **argv);

    // Prints the help or the version when asked for one, and then gives the exit status; gives
    // nothing when the program is to start.
    std::optional<int> Answer(int &argc, char **argv) const;

private:
    QCommandLineParser m_parser;
    const QCommandLineOption m_help;
    const QCommandLineOption m_version;
};
