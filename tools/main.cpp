#include "CliCommands.h"
#include "CliOptions.h"
#include "SystemLocaleSource.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kAllSucceeded = 0;
constexpr int kSomeFailed = 1;
constexpr int kUsageError = 2;

// The user's locale as the program reads it, then what the command line overrides.
NumberSeparators ChosenSeparators(const CliOptions &options) {
    NumberSeparators separators = ReadNumberSeparators(SystemLocaleSource());
    if (options.decimalMark) {
        separators.decimalMark = *options.decimalMark;
    }
    if (options.groupMark) {
        separators.groupMark = *options.groupMark;
    }
    return separators;
}

int Run(const CliOptions &options) {
    const NumberSeparators separators = ChosenSeparators(options);
    bool allSucceeded = true;
    const auto runOne = [&](const std::string &input) {
        const CliLine line = RunCliCommand(options, input, separators);
        std::cout << line.text << '\n';
        allSucceeded = allSucceeded && line.succeeded;
    };
    if (options.inputs.empty()) {
        std::string input;
        while (std::getline(std::cin, input)) {
            runOne(input);
        }
    } else {
        for (const std::string &input : options.inputs) {
            runOne(input);
        }
    }
    std::cout.flush();
    return allSucceeded ? kAllSucceeded : kSomeFailed;
}

} // namespace

int main(int argc, char *argv[]) {
    const CliRequest request = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (std::holds_alternative<CliHelp>(request)) {
        std::cout << kCliUsage;
        return kAllSucceeded;
    }
    if (const auto *error = std::get_if<CliUsageError>(&request)) {
        std::cerr << "valutix-cli: " << error->problem << '\n' << kCliUsage;
        return kUsageError;
    }
    return Run(std::get<CliOptions>(request));
}
