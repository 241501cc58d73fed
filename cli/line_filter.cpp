#include "line_filter.h"

#include <vector>

#include "results.h"

namespace fuse::cli {

void LineFilter::Process(std::string_view input) {
    if (AppendResult(buffer_, input, direction_, k_)) errorsWritten_ = true;
    buffer_ += '\n';
    if (buffer_.size() >= kFlushSize) Flush();
}

void LineFilter::ProcessLines(std::FILE* in) {
    std::vector<char> block(1 << 16);
    std::string partial;  // a line that runs across blocks
    const auto line = [this](std::string_view text) {
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        Process(text);
    };
    for (;;) {
        const std::size_t got = std::fread(block.data(), 1, block.size(), in);
        if (got == 0) break;
        std::string_view rest(block.data(), got);
        for (std::size_t nl; (nl = rest.find('\n')) != std::string_view::npos;
             rest.remove_prefix(nl + 1)) {
            if (partial.empty()) {
                line(rest.substr(0, nl));
            } else {
                partial.append(rest.substr(0, nl));
                line(partial);
                partial.clear();
            }
        }
        partial.append(rest);
    }
    if (!partial.empty()) line(partial);
}

void LineFilter::Flush() {
    if (buffer_.empty()) return;
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), out_) != buffer_.size()) writeFailed_ = true;
    buffer_.clear();
}

}  // namespace fuse::cli
