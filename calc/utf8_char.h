#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace fuse {

// One Unicode character, held as its UTF-8 bytes.
class Utf8Char {
public:
    // A code point that is not a character (a surrogate, or beyond U+10FFFF) gives ".".
    constexpr explicit Utf8Char(char32_t c = U'.') { Encode(c); }
    std::string_view view() const { return {bytes_, size_}; }

private:
    constexpr void Encode(char32_t c);
    char bytes_[4]{};
    std::size_t size_ = 0;
};

constexpr void Utf8Char::Encode(char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = U'.';
    const auto byte = [](char32_t v) { return static_cast<char>(static_cast<unsigned char>(v)); };
    if (c < 0x80) {
        bytes_[0] = byte(c);
        size_ = 1;
    } else if (c < 0x800) {
        bytes_[0] = byte(0xC0 | (c >> 6));
        bytes_[1] = byte(0x80 | (c & 0x3F));
        size_ = 2;
    } else if (c < 0x10000) {
        bytes_[0] = byte(0xE0 | (c >> 12));
        bytes_[1] = byte(0x80 | ((c >> 6) & 0x3F));
        bytes_[2] = byte(0x80 | (c & 0x3F));
        size_ = 3;
    } else {
        bytes_[0] = byte(0xF0 | (c >> 18));
        bytes_[1] = byte(0x80 | ((c >> 12) & 0x3F));
        bytes_[2] = byte(0x80 | ((c >> 6) & 0x3F));
        bytes_[3] = byte(0x80 | (c & 0x3F));
        size_ = 4;
    }
}

// A character read from the start of a text, and how many bytes it took.
struct Utf8Decoded {
    char32_t c;
    std::size_t size;
};

// The character that `text` starts with, when its first bytes are one in well-formed UTF-8:
// not an overlong form, a surrogate or beyond U+10FFFF, and not cut short.
//   "\x41..." -> U+0041, 1 byte   "\xD0\x9C..." -> U+041C, 2 bytes
//   "" "\x80" "\xC0\x80" "\xED\xA0\x80" "\xD0" -> nullopt
constexpr std::optional<Utf8Decoded> DecodeUtf8(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t size = 0;
    char32_t c = 0;
    if (lead < 0x80) return Utf8Decoded{lead, 1};
    if ((lead & 0xE0) == 0xC0) {
        size = 2, c = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3, c = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4, c = lead & 0x07u;
    } else {
        return std::nullopt;
    }
    if (text.size() < size) return std::nullopt;
    for (std::size_t i = 1; i < size; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3Fu);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[size] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return Utf8Decoded{c, size};
}

// How many characters `text` holds, as an aligned table counts them: each well-formed UTF-8
// character once, and each byte that is not part of one once too.
constexpr std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) {
        const std::optional<Utf8Decoded> d = DecodeUtf8(text);
        text.remove_prefix(d ? d->size : 1);
        ++count;
    }
    return count;
}

}  // namespace fuse
