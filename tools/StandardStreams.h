#pragma once

#include <cstddef>

// The process's standard streams below the C library's buffers.

// Reads what standard input has now, at most `size` bytes, waiting only while it has nothing, so
// that lines typed at a terminal are answered as they come; 0 at its end or on a read error.
std::size_t ReadStandardInput(char *buffer, std::size_t size);

// Whether standard output is a terminal, where a person waits for each line.
bool StandardOutputIsTerminal();
