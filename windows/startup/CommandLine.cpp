#include "CommandLine.h"

#include <QCoreApplication>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QStringList Arguments(int argc, char **argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// The exit status of an answer: 0 once the whole text is written, 1 with a message when standard
// output refuses it (a full disk, a terminal gone).
int Print(const QString &text) {
    if (std::fputs(text.toLocal8Bit().constData(), stdout) != EOF && std::fflush(stdout) == 0) {
        return 0;
    }
    // Standard error is the last place to tell anything; the exit status still does.
    static_cast<void>(std::fprintf(stderr,
                                   "valutix : impossible d’écrire sur la sortie standard (%s)\n",
                                   std::strerror(errno)));
    return 1;
}

} // namespace

CommandLine::CommandLine(int argc, char **argv)
    : m_help({QStringLiteral("h"), QStringLiteral("help")},
             QStringLiteral("Affiche cette aide et s’arrête."))
    , m_version({QStringLiteral("v"), QStringLiteral("version")},
                QStringLiteral("Affiche la version et s’arrête.")) {
    // The toolkit's options are single-dash words, so words after one dash are long options.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.setApplicationDescription(
        QStringLiteral("Convertisseur de devises : francs, dollars, livres et yens en euros, et "
                       "inversement."));
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    // Declared so that their values are not taken for arguments; QApplication applies them.
    m_parser.addOption({QStringLiteral("platform"),
                        QStringLiteral("Système de fenêtres : xcb, wayland, offscreen... (par "
                                       "défaut celui de la session)."),
                        QStringLiteral("nom")});
    m_parser.addOption({QStringLiteral("style"),
                        QStringLiteral("Style des contrôles : Fusion, Windows..."),
                        QStringLiteral("style")});
    m_parser.addOption({QStringLiteral("qwindowgeometry"),
                        QStringLiteral("Taille et position de la fenêtre principale, par exemple "
                                       "400x300+10+10."),
                        QStringLiteral("géométrie")});
    // Taken out of argv before parsing; declared for the help.
    m_parser.addOption({QStringLiteral("iconic"),
                        QStringLiteral("Démarre la fenêtre principale réduite en icône.")});
    // Options the toolkit reads but the parser does not know are no error: QApplication takes them.
    m_parser.parse(Arguments(argc, argv));
}

std::optional<int> CommandLine::Answer(int &argc, char **argv) const {
    if (m_parser.isSet(m_help)) {
        // The usage line names the program as it was started, which needs an application object;
        // a core one opens no display.
        const QCoreApplication application(argc, argv);
        return Print(
            m_parser.helpText() +
            QStringLiteral("\nCode de retour : 0 à la fin normale, 1 si aucun affichage ne "
                           "s’ouvre ou si la\nsortie standard ne peut pas être écrite.\n"));
    }
    if (m_parser.isSet(m_version)) {
        return Print(QStringLiteral("valutix %1\n").arg(QStringLiteral(VALUTIX_VERSION)));
    }
    return std::nullopt;
}
