#pragma once

#include <cstddef>
#include <optional>

// The process's standard streams below the C library's buffers.

// Reads what standard input has now, at most `size` bytes, waiting only while it has nothing, so
// that lines typed at a terminal are answered as they come; 0 at its end, nothing on a read error,
// with errno telling why.
std::optional<std::size_t> ReadStandardInput(char *buffer, std::size_t size);

// Whether standard output is a terminal, where a person waits for each line.
bool StandardOutputIsTerminal();
