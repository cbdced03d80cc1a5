#include "CliCommands.h"
#include "CliOptions.h"
#include "LineReader.h"
#include "LineWriter.h"
#include "LocaleModule.h"
#include "StandardStreams.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kAllSucceeded = 0;
constexpr int kSomeFailed = 1;
constexpr int kUsageError = 2;
constexpr int kNoLocale = 2; // an installation without the locale module cannot run as asked

// The user's locale as the program reads it, then what the command line overrides. With every
// separator on the command line there is nothing to read, and Qt is never loaded.
std::optional<NumberSeparators> ChosenSeparators(const CliOptions &options, std::string &problem) {
    NumberSeparators separators;
    if (!options.decimalMark || !options.groupMark) {
        const std::optional<NumberSeparators> user = ReadUserSeparators(problem);
        if (!user) {
            return std::nullopt;
        }
        separators = *user;
    }
    if (options.decimalMark) {
        separators.DecimalMark = *options.decimalMark;
    }
    if (options.groupMark) {
        separators.GroupMark = *options.groupMark;
    }
    return separators;
}

int Run(const CliOptions &options) {
    std::string problem;
    const std::optional<NumberSeparators> chosen = ChosenSeparators(options, problem);
    if (!chosen) {
        std::fprintf(stderr, "valutix-cli: cannot read the user's locale: %s\n", problem.c_str());
        return kNoLocale;
    }
    const NumberSeparators &separators = *chosen;
    LineWriter output(StandardOutputIsTerminal());
    bool allSucceeded = true;
    std::string line; // its storage serves every line
    const auto runOne = [&](std::string_view input) {
        line.clear();
        allSucceeded = RunCliCommand(options, input, separators, line) && allSucceeded;
        output.WriteLine(line);
    };
    if (options.inputs.empty()) {
        LineReader input(ReadStandardInput);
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

int main(int argc, char *argv[]) {
    const CliRequest request = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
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
