#pragma once

#include <string>
#include <string_view>

// Writes lines to standard output through a buffer of its own: a block at a time, or each line as
// it ends when a person reads the output at a terminal.
class LineWriter {
public:
    explicit LineWriter(bool lineByLine);
    ~LineWriter();
    LineWriter(const LineWriter &) = delete;
    LineWriter &operator=(const LineWriter &) = delete;

    // Writes the text and a newline.
    void WriteLine(std::string_view text);
    void Flush();

private:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    std::string m_buffer;
    bool m_lineByLine;
};
