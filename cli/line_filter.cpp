#include "line_filter.h"

#include <algorithm>
#include <cerrno>

#include "file_io.h"
#include "results.h"

namespace fuse::cli {

void LineFilter::Process(std::string_view input) {
    const bool fault =
        heat_   ? AppendHeatBalanceResult(buffer_, input, direction_, *heat_, separator_)
        : wire_ ? AppendMeltingResult(buffer_, input, direction_, *wire_, separator_)
        : gauges_ ? AppendResultWithGauges(buffer_, input, k_, separator_)
                  : AppendResult(buffer_, input, direction_, k_, separator_);
    if (fault) errorsWritten_ = true;
    buffer_ += '\n';
    if (buffer_.size() >= kFlushSize) Flush();
}

void LineFilter::EndLine(std::string_view line) {
    if (line.size() > kLineKept) {
        // Still too long for the reader without a "\r" at its end, as the whole line is.
        line = line.substr(0, kLineKept);
    } else if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    Process(line);
}

int LineFilter::ProcessLines(int in) {
    for (;;) {
        // The next read may wait for the user: the answers so far go out first.
        if (!Flush()) return 0;
        const std::ptrdiff_t got = ReadSome(in, block_.data(), block_.size());
        if (got < 0) return errno;
        if (got == 0) break;
        std::string_view rest(block_.data(), static_cast<std::size_t>(got));
        for (std::size_t nl; (nl = rest.find('\n')) != std::string_view::npos;
             rest.remove_prefix(nl + 1)) {
            if (line_.empty()) {
                EndLine(rest.substr(0, nl));
            } else {
                line_.append(rest.substr(0, std::min(nl, kLineKept + 1 - line_.size())));
                EndLine(line_);
                line_.clear();
            }
            if (writeError_ != 0) return 0;
        }
        line_.append(rest.substr(0, kLineKept + 1 - std::min(line_.size(), kLineKept + 1)));
    }
    if (!line_.empty()) {
        EndLine(line_);
        line_.clear();
    }
    return 0;
}

bool LineFilter::Flush() {
    if (writeError_ != 0) return false;
    if (buffer_.empty()) return true;
    writeError_ = WriteAll(out_, buffer_);
    buffer_.clear();
    return writeError_ == 0;
}

}  // namespace fuse::cli
