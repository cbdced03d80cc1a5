#pragma once

#include <string>
#include <string_view>

// Writes lines to standard output through a buffer of its own: a block at a time, or each line as
// it ends when a person reads the output at a terminal. Once a write fails, it writes nothing more.
class LineWriter {
public:
    explicit LineWriter(bool lineByLine);

    // Writes the text and a newline; false once a write has failed.
    bool WriteLine(std::string_view text);
    // Writes what the buffer holds; false once a write has failed.
    bool Flush();
    // The errno of the write that failed; 0 while none has.
    int Error() const { return m_error; }

private:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    std::string m_buffer;
    bool m_lineByLine;
    int m_error = 0;
};
