#include "escaped.h"

#include <optional>

#include "utf8_char.h"

namespace fuse::cli {
namespace {

void AppendHexBytes(std::string& out, std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += "\\x";
        out += kHex[b >> 4];
        out += kHex[b & 0xF];
    }
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        const std::optional<Utf8Decoded> d = DecodeUtf8(text);
        const std::size_t size = d ? d->size : 1;
        const char32_t c = d ? d->c : 0;
        if (!d) {
            AppendHexBytes(shown, text.substr(0, 1));
        } else if (c == U'\\') {
            shown += "\\\\";
        } else if (c == U'\t') {
            shown += "\\t";
        } else if (c == U'\n') {
            shown += "\\n";
        } else if (c == U'\r') {
            shown += "\\r";
        } else if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            AppendHexBytes(shown, text.substr(0, size));
        } else {
            shown += text.substr(0, size);
        }
        text.remove_prefix(size);
    }
    return shown;
}

}  // namespace fuse::cli
