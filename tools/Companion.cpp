/*
 * Runs the command-line tool from its arguments to its exit status. RunCompanion handles help and
 * usage errors itself and passes valid options to Run, which settles the separators once and then
 * sends each input through RunCliCommand to the buffered output. Inputs come from the arguments
 * or, when there are none, from standard input.
 */
#include "Companion.h"

#include "CliCommands.h"
#include "CliOptions.h"
#include "LineReader.h"
#include "LineWriter.h"
#include "StandardStreams.h"
#include "UserLocaleSource.h"

#include <cstdio>

namespace {

constexpr int kAllSucceeded = 0;
constexpr int kSomeFailed = 1;
constexpr int kUsageError = 2;

// The user's locale as the program reads it, then what the command line overrides. With every
// separator on the command line there is nothing to read.
NumberSeparators ChosenSeparators(const CliOptions &options) {
    NumberSeparators separators;
    if (!options.decimalMark || !options.groupMark) {
        separators = ReadNumberSeparators(UserLocaleSource());
    }
    if (options.decimalMark) {
        separators.decimalMark = *options.decimalMark;
    }
    if (options.groupMark) {
        // The value may itself be an empty optional, which then replaces a group mark read from
        // the locale.
        separators.groupMark = *options.groupMark;
    }
    return separators;
}

int Run(const CliOptions &options) {
    const NumberSeparators separators = ChosenSeparators(options);
    LineWriter output(StandardOutputIsTerminal());
    bool allSucceeded = true;
    std::string line; // its storage serves every line
    const auto runOne = [&](std::string_view input) {
        line.clear();
        // The call stands left of &&, so later inputs still run after a failure, while the flag
        // stays false once it is false.
        allSucceeded = RunCliCommand(options, input, separators, line) && allSucceeded;
        output.WriteLine(line);
    };
    if (options.inputs.empty()) {
        LineReader input(ReadStandardInput);
        // The view is used up before the next call to Next, which may move the reader's buffer.
        while (const std::optional<std::string_view> text = input.Next()) {
            runOne(*text);
        }
    } else {
        for (const std::string &input : options.inputs) {
            runOne(input);
        }
    }
    output.Flush();
    return allSucceeded ? kAllSucceeded : kSomeFailed;
}

} // namespace

int RunCompanion(const std::vector<std::string> &arguments) {
    const CliRequest request = ParseCommandLine(arguments);
    if (std::holds_alternative<CliHelp>(request)) {
        std::fputs(kCliUsage, stdout);
        return kAllSucceeded;
    }
    if (const auto *error = std::get_if<CliUsageError>(&request)) {
        std::fprintf(stderr, "valutix-cli: %s\n%s", error->problem.c_str(), kCliUsage);
        return kUsageError;
    }
    return Run(std::get<CliOptions>(request));
}
