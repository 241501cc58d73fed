#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "command_line.h"

namespace fuse::cli {

// Turns inputs into output lines, one each, gathered in a buffer and written in large blocks.
class LineFilter {
public:
    LineFilter(std::FILE* out, Direction direction, double k)
        : out_(out), direction_(direction), k_(k) {
        buffer_.reserve(kFlushSize + 256);
    }
    ~LineFilter() { Flush(); }
    LineFilter(const LineFilter&) = delete;
    LineFilter& operator=(const LineFilter&) = delete;

    void Process(std::string_view input);
    // Each line of `in`, its "\n" or "\r\n" removed; a last line without "\n" counts too.
    void ProcessLines(std::FILE* in);
    void Flush();

    bool errorsWritten() const { return errorsWritten_; }
    bool writeFailed() const { return writeFailed_; }

private:
    static constexpr std::size_t kFlushSize = 1 << 16;
    std::FILE* out_;
    Direction direction_;
    double k_;
    std::string buffer_;
    bool errorsWritten_ = false;
    bool writeFailed_ = false;
};

}  // namespace fuse::cli
