/*
 * Gathers lines in one string and passes it to stdout when each line must show at once, when 64
 * KiB have gathered, or at destruction.
 */
#include "LineWriter.h"

#include <cstdio>

LineWriter::LineWriter(bool lineByLine)
    : m_lineByLine(lineByLine) {
    m_buffer.reserve(kBlockSize);
}

LineWriter::~LineWriter() {
    Flush();
}

void LineWriter::WriteLine(std::string_view text) {
    m_buffer += text;
    m_buffer += '\n';
    if (m_lineByLine || m_buffer.size() >= kBlockSize) {
        Flush();
    }
}

void LineWriter::Flush() {
    std::fwrite(m_buffer.data(), 1, m_buffer.size(), stdout);
    std::fflush(stdout);
    m_buffer.clear();
}
