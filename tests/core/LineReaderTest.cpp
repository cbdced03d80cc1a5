#include "LineReader.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// A stream that hands out at most `chunk` bytes a read, as a pipe or a terminal may.
LineReader::ReadBlock ChunkedStream(std::string text, std::size_t chunk, int *readsAfterEnd) {
    return [text = std::move(text), chunk, readsAfterEnd, position = std::size_t{0},
            ended = false](char *buffer, std::size_t size) mutable {
        if (ended) {
            ++*readsAfterEnd;
        }
        const std::size_t count = std::min({size, chunk, text.size() - position});
        std::copy_n(text.data() + position, count, buffer);
        position += count;
        ended = count == 0;
        return count;
    };
}

std::vector<std::string> AllLines(const std::string &text, std::size_t chunk, std::size_t blockSize,
                                  int *readsAfterEnd) {
    LineReader reader(ChunkedStream(text, chunk, readsAfterEnd), blockSize);
    std::vector<std::string> lines;
    while (const std::optional<std::string_view> line = reader.Next()) {
        lines.emplace_back(*line);
    }
    // Asking again after the end must give the end again, without another read of the stream.
    EXPECT_EQ(reader.Next(), std::nullopt);
    return lines;
}

struct LinesCase {
    std::string name;
    std::string text;
    std::vector<std::string> lines;
};

class LineReaderTest : public testing::TestWithParam<LinesCase> {};

TEST_P(LineReaderTest, SameLinesWhateverTheReadAndBlockSizes) {
    // Reads of one byte deliver the CR and the newline of "1\r\n" separately; the largest size
    // leaves only the block size as a limit.
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{1} << 20}) {
        for (const std::size_t blockSize : {std::size_t{2}, std::size_t{5}, std::size_t{65536}}) {
            int readsAfterEnd = 0;
            EXPECT_EQ(AllLines(GetParam().text, chunk, blockSize, &readsAfterEnd), GetParam().lines)
                << "reads of " << chunk << ", block of " << blockSize;
            // A terminal would wait for more input after its end.
            EXPECT_EQ(readsAfterEnd, 0);
        }
    }
}

// A newline ends a line and does not start another, so "\n" is one empty line and "" is none. The
// NUL row needs std::string literals, as a plain literal would be cut at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Texts, LineReaderTest,
    testing::Values(LinesCase{"Empty", "", {}}, LinesCase{"OneNewline", "\n", {""}},
                    LinesCase{"NewlineEnds", "12,5\n-3\n", {"12,5", "-3"}},
                    LinesCase{"LastLineWithoutEnd", "1\n 2 ", {"1", " 2 "}},
                    LinesCase{"EmptyLinesKept", "\n\n1\n\n", {"", "", "1", ""}},
                    LinesCase{"WindowsLineEnds", "1\r\n2\r\n\r\n", {"1", "2", ""}},
                    LinesCase{"MixedLineEnds", "1\r\n2\n3\r\n4", {"1", "2", "3", "4"}},
                    // Only the one CR just before the newline belongs to the line's end.
                    LinesCase{"TwoCarriageReturns", "1\r\r\n", {"1\r"}},
                    LinesCase{"CarriageReturnInside", "1\r2\n", {"1\r2"}},
                    LinesCase{"CarriageReturnAtTheEnd", "1\r\n2\r", {"1", "2\r"}},
                    LinesCase{"NulBytesKept", "1\0"s + "2\n", {"1\0"s + "2"}},
                    LinesCase{"LineLongerThanTheBlock",
                              std::string(100, '7') + "\n8",
                              {std::string(100, '7'), "8"}}),
    [](const testing::TestParamInfo<LinesCase> &row) { return row.param.name; });

// A stream that hands out `text` in reads of at most `chunk` bytes and then fails; counts the
// reads after the failure.
LineReader::ReadBlock FailingStream(std::string text, std::size_t chunk, int *readsAfterFailure) {
    return [text = std::move(text), chunk, readsAfterFailure, position = std::size_t{0},
            failed = false](char *buffer, std::size_t size) mutable -> std::optional<std::size_t> {
        if (failed) {
            ++*readsAfterFailure;
        }
        if (position == text.size()) {
            failed = true;
            return std::nullopt;
        }
        const std::size_t count = std::min({size, chunk, text.size() - position});
        std::copy_n(text.data() + position, count, buffer);
        position += count;
        return count;
    };
}

class LineReaderFailureTest : public testing::TestWithParam<LinesCase> {};

// The lines before a read error come whole; the one it cuts short does not come at all.
TEST_P(LineReaderFailureTest, ReadErrorEndsTheLines) {
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{1} << 20}) {
        int readsAfterFailure = 0;
        LineReader reader(FailingStream(GetParam().text, chunk, &readsAfterFailure), 4);
        std::vector<std::string> lines;
        while (const std::optional<std::string_view> line = reader.Next()) {
            lines.emplace_back(*line);
        }
        EXPECT_EQ(reader.Next(), std::nullopt);
        EXPECT_EQ(lines, GetParam().lines) << "reads of " << chunk;
        EXPECT_EQ(readsAfterFailure, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineReaderFailureTest,
    testing::Values(LinesCase{"AtOnce", "", {}},
                    LinesCase{"AfterWholeLines", "1\n2\r\n", {"1", "2"}},
                    LinesCase{"InsideALine", "1\n23", {"1"}},
                    LinesCase{"AfterACarriageReturn", "1\r", {}},
                    LinesCase{"InsideALongLine", "1\n" + std::string(100, '7'), {"1"}}),
    [](const testing::TestParamInfo<LinesCase> &row) { return row.param.name; });

} // namespace
