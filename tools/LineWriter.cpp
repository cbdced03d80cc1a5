#include "LineWriter.h"

#include <cerrno>
#include <cstdio>

LineWriter::LineWriter(bool lineByLine)
    : m_lineByLine(lineByLine) {
    m_buffer.reserve(kBlockSize);
}

bool LineWriter::WriteLine(std::string_view text) {
    m_buffer += text;
    m_buffer += '\n';
    if (m_lineByLine || m_buffer.size() >= kBlockSize) {
        return Flush();
    }
    return m_error == 0;
}

bool LineWriter::Flush() {
    if (m_error != 0) {
        return false;
    }
    if (std::fwrite(m_buffer.data(), 1, m_buffer.size(), stdout) != m_buffer.size() ||
        std::fflush(stdout) != 0) {
        // A stream that fails without telling why is taken for a device's error.
        m_error = errno != 0 ? errno : EIO;
        return false;
    }
    m_buffer.clear();
    return true;
}
