#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace fuse::cli {

// Turns currents into output lines: the result text, or "error: " and the fault's message.
// Output is gathered in a buffer and written in large blocks.
class LineFilter {
public:
    explicit LineFilter(std::FILE* out) : out_(out) { buffer_.reserve(kFlushSize + 256); }
    ~LineFilter() { Flush(); }
    LineFilter(const LineFilter&) = delete;
    LineFilter& operator=(const LineFilter&) = delete;

    void Process(std::string_view current);
    // Each line of `in`, its "\n" or "\r\n" removed; a last line without "\n" counts too.
    void ProcessLines(std::FILE* in);
    void Flush();

    bool errorsWritten() const { return errorsWritten_; }
    bool writeFailed() const { return writeFailed_; }

private:
    static constexpr std::size_t kFlushSize = 1 << 16;
    std::FILE* out_;
    std::string buffer_;
    bool errorsWritten_ = false;
    bool writeFailed_ = false;
};

}  // namespace fuse::cli
