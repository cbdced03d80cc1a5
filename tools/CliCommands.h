#pragma once

#include "CliOptions.h"
#include "NumberSeparators.h"

#include <string>
#include <string_view>

// The output line for one input, without its newline, and whether the input succeeded.
struct CliLine {
    std::string text;
    bool succeeded;
};

CliLine RunCliCommand(const CliOptions &options, std::string_view input,
                      const NumberSeparators &separators);
