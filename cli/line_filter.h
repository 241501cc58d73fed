#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "command_line.h"
#include "decimal_reader.h"
#include "melting_time.h"
#include "utf8_char.h"

namespace fuse::cli {

// Turns inputs into output lines, one each, gathered in a buffer and written in large blocks.
// The buffer is written whenever it fills, and before every read of more input, so that a user
// or a program that waits for an answer gets it as soon as its line has been read. After a
// failed write nothing more is written, and reading stops.
class LineFilter {
public:
    // With `gauges`, each diameter is followed by its gauges (AppendResultWithGauges); the
    // direction is then kDiameterForCurrent.
    // With a `wire`, the direction is kTimeToMelt or kCurrentToMelt (AppendMeltingResult).
    LineFilter(int out, Direction direction, double k, Utf8Char separator, bool gauges = false,
               std::optional<MeltingWire> wire = std::nullopt)
        : out_(out),
          direction_(direction),
          k_(k),
          separator_(separator),
          gauges_(gauges),
          wire_(wire) {
        buffer_.reserve(kFlushSize + 256);
        line_.reserve(kLineKept + 1);
    }
    LineFilter(const LineFilter&) = delete;
    LineFilter& operator=(const LineFilter&) = delete;

    // From now on, the heat balance's answers to `question` (AppendHeatBalanceResult).
    void AnswerHeatBalance(const HeatQuestion& question) { heat_ = question; }

    void Process(std::string_view input);
    // Each line of file descriptor `in`, its "\n" or "\r\n" removed; a last line without "\n"
    // counts too. Returns 0, or the errno of a read that failed; what was read before it has
    // been processed.
    int ProcessLines(int in);
    // Writes what the buffer holds; false when this or an earlier write failed.
    bool Flush();

    bool errorsWritten() const { return errorsWritten_; }
    int writeError() const { return writeError_; }  // 0, or the errno of the failed write

private:
    static constexpr std::size_t kFlushSize = 1 << 16;
    static constexpr std::size_t kReadSize = 1 << 16;
    // A text longer than the reader takes gets the same answer whatever it holds, so a longer
    // line is kept only as far as this: past the reader's limit even when a "\r" ends the line.
    static constexpr std::size_t kLineKept = kMaxDecimalTextBytes + 2;

    void EndLine(std::string_view line);

    int out_;
    Direction direction_;
    double k_;
    Utf8Char separator_;
    bool gauges_;
    std::optional<MeltingWire> wire_;
    std::optional<HeatQuestion> heat_;
    std::string buffer_;
    std::string line_;  // the start of a line that runs across reads, at most kLineKept + 1 bytes
    std::array<char, kReadSize> block_{};
    bool errorsWritten_ = false;
    int writeError_ = 0;
};

}  // namespace fuse::cli
