#include "escaped.h"

#include <optional>

#include "character_classes.h"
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

// Appends the shown form of the character that `text` starts with, or of its first byte when
// that is not one; returns the bytes taken.
std::size_t AppendEscapedCharacter(std::string& shown, std::string_view text) {
    const std::optional<Utf8Decoded> d = DecodeUtf8(text);
    if (!d) {
        AppendHexBytes(shown, text.substr(0, 1));
        return 1;
    }
    const std::string_view bytes = text.substr(0, d->size);
    if (d->c == U'\\') {
        shown += "\\\\";
    } else if (d->c == U'\t') {
        shown += "\\t";
    } else if (d->c == U'\n') {
        shown += "\\n";
    } else if (d->c == U'\r') {
        shown += "\\r";
    } else if (IsHidden(d->c)) {
        AppendHexBytes(shown, bytes);
    } else {
        shown += bytes;
    }
    return d->size;
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string shown;
    while (!text.empty()) text.remove_prefix(AppendEscapedCharacter(shown, text));
    return shown;
}

std::string Quoted(std::string_view word) {
    std::string shown = "'";
    std::string piece;
    std::size_t count = 0;  // the characters shown, escapes counted by their characters
    for (std::string_view rest = word; !rest.empty();) {
        piece.clear();
        rest.remove_prefix(AppendEscapedCharacter(piece, rest));
        count += CountCharacters(piece);
        if (count > kQuotedCharacters) {
            return shown + "'... (" + std::to_string(word.size()) + " bytes)";
        }
        shown += piece;
    }
    return shown + "'";
}

}  // namespace fuse::cli
