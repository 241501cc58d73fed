#pragma once

#include <cstddef>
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

}  // namespace fuse
