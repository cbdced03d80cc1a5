#include "Companion.h"

#include "CliCommands.h"
#include "CliOptions.h"
#include "LineReader.h"
#include "LineWriter.h"
#include "StandardStreams.h"
#include "UserLocaleSource.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kAllSucceeded = 0;
constexpr int kSomeFailed = 1;
constexpr int kUsageError = 2;
constexpr int kStreamError = 3;

// The user's locale as the program reads it, then what the command line overrides. With every
// separator on the command line there is nothing to read.
NumberSeparators ChosenSeparators(const CliOptions &options) {
    NumberSeparators separators;
    if (!options.decimalMark || !options.groupMark) {
        separators = LoadNumberSeparators(UserLocaleSource());
    }
    if (options.decimalMark) {
        separators.DecimalMark = *options.decimalMark;
    }
    if (options.groupMark) {
        separators.GroupMark = *options.groupMark;
    }
    return separators;
}

void Complain(const char *what, int error) {
    // Standard error is the last place to tell anything; the exit status still does.
    static_cast<void>(std::fprintf(stderr, "valutix-cli: %s: %s\n", what, std::strerror(error)));
}

int Run(const CliOptions &options) {
    const NumberSeparators separators = ChosenSeparators(options);
    LineWriter output(StandardOutputIsTerminal());
    bool allSucceeded = true;
    std::string line; // its storage serves every line
    // False once the output takes no more, which ends the run.
    const auto answer = [&](std::string_view input) {
        line.clear();
        allSucceeded = RunCliCommand(options, input, separators, line) && allSucceeded;
        return output.WriteLine(line);
    };
    int readError = 0;
    if (options.inputs.empty()) {
        LineReader input([&readError](char *buffer, std::size_t size) {
            const std::optional<std::size_t> read = ReadStandardInput(buffer, size);
            readError = read ? 0 : errno;
            return read;
        });
        while (const std::optional<std::string_view> text = input.Next()) {
            if (!answer(*text)) {
                break;
            }
        }
    } else {
        for (const std::string &input : options.inputs) {
            if (!answer(input)) {
                break;
            }
        }
    }
    // The lines answered so far reach the output before the complaint about the input.
    if (!output.Flush()) {
        Complain("cannot write standard output", output.Error());
        return kStreamError;
    }
    if (readError != 0) {
        Complain("cannot read standard input", readError);
        return kStreamError;
    }
    return allSucceeded ? kAllSucceeded : kSomeFailed;
}

} // namespace

int RunCompanion(const std::vector<std::string> &arguments) {
    const CliRequest request = ParseCommandLine(arguments);
    if (std::holds_alternative<CliHelp>(request)) {
        if (std::fputs(kCliUsage, stdout) == EOF || std::fflush(stdout) != 0) {
            Complain("cannot write standard output", errno);
            return kStreamError;
        }
        return kAllSucceeded;
    }
    if (const auto *error = std::get_if<CliUsageError>(&request)) {
        // As above: nothing is left to tell a failure of standard error to.
        static_cast<void>(
            std::fprintf(stderr, "valutix-cli: %s\n%s", error->problem.c_str(), kCliUsage));
        return kUsageError;
    }
    return Run(std::get<CliOptions>(request));
}
