#pragma once

#include "ConversionDirection.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

enum class CliCommand { Parse, Format, Convert };

// What the command line asks for; separators left unset come from the user's locale.
struct CliOptions {
    CliCommand command = CliCommand::Parse;
    std::optional<std::string> decimalMark;
    std::optional<std::optional<std::string>> groupMark; // set to none by --no-group-mark
    ConversionDirection direction = ConversionDirection::EurosToFrancs;
    std::vector<std::string> inputs; // empty: one input per line of standard input
};

struct CliHelp {};

struct CliUsageError {
    std::string problem;
};

using CliRequest = std::variant<CliOptions, CliHelp, CliUsageError>;

CliRequest ParseCommandLine(const std::vector<std::string> &arguments);

extern const char *const kCliUsage;
