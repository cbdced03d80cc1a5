#include "LineReader.h"

#include <cstring>
#include <utility>

LineReader::LineReader(ReadBlock read, std::size_t blockSize)
    : m_read(std::move(read))
    , m_buffer(blockSize) {
}

std::optional<std::string_view> LineReader::Next() {
    for (;;) {
        const char *from = m_buffer.data() + m_start + m_scanned;
        const auto *newline =
            static_cast<const char *>(std::memchr(from, '\n', m_end - m_start - m_scanned));
        if (newline != nullptr) {
            std::string_view line(m_buffer.data() + m_start,
                                  static_cast<std::size_t>(newline - m_buffer.data()) - m_start);
            m_start += line.size() + 1;
            m_scanned = 0;
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            return line;
        }
        m_scanned = m_end - m_start;
        if (!ReadMore()) {
            if (m_start == m_end || m_failed) {
                return std::nullopt;
            }
            const std::string_view last(m_buffer.data() + m_start, m_end - m_start);
            m_start = m_end;
            m_scanned = 0;
            return last;
        }
    }
}

bool LineReader::ReadMore() {
    if (m_ended) {
        return false;
    }
    std::memmove(m_buffer.data(), m_buffer.data() + m_start, m_end - m_start);
    m_end -= m_start;
    m_start = 0;
    if (m_end == m_buffer.size()) {
        m_buffer.resize(m_buffer.size() * 2);
    }
    const std::optional<std::size_t> read =
        m_read(m_buffer.data() + m_end, m_buffer.size() - m_end);
    m_failed = !read;
    m_end += read.value_or(0);
    m_ended = read.value_or(0) == 0;
    return !m_ended;
}
