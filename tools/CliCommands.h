#pragma once

#include "CliOptions.h"
#include "NumberSeparators.h"

#include <string>
#include <string_view>

// Appends the output line for one input, without its newline, to `line`, whose storage a caller
// can reuse from line to line; true when the input succeeded.
bool RunCliCommand(const CliOptions &options, std::string_view input,
                   const NumberSeparators &separators, std::string &line);
