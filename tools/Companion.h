#pragma once

#include <string>
#include <vector>

// The whole companion, from its arguments (UTF-8, without the program's name) to its exit status.
int RunCompanion(const std::vector<std::string> &arguments);
