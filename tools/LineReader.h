#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// Splits a byte stream into lines, reading it a block at a time. A line ends at "\n", or at
// "\r\n" as files written on Windows end theirs; the last line needs no end. A read error ends
// the lines there, without the one it cut short.
class LineReader {
public:
    // Fills the buffer with what the stream has, at most `size` bytes; 0 at its end, nothing on
    // a read error.
    using ReadBlock = std::function<std::optional<std::size_t>(char *buffer, std::size_t size)>;

    explicit LineReader(ReadBlock read, std::size_t blockSize = kBlockSize);

    // The next line without its end, valid until the next call; std::nullopt after the last.
    std::optional<std::string_view> Next();

private:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    // Moves the unread bytes to the front and reads more after them; false at the stream's end
    // and after a read error.
    bool ReadMore();

    ReadBlock m_read;
    std::vector<char> m_buffer; // grows only for a line longer than itself
    std::size_t m_start = 0;    // the first byte not yet returned
    std::size_t m_end = 0;      // the end of the bytes read
    std::size_t m_scanned = 0;  // from m_start, the bytes known to hold no "\n"
    bool m_ended = false;       // a terminal would wait for more input after its end
    bool m_failed = false;      // the bytes after the last line's end are not a whole line
};
