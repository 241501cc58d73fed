#pragma once

// The result text: a double written in general format with at most 15 significant digits.
//
// The value is rounded to 15 significant digits from its exact binary value (ties to even).
// Plain notation is used from 0.00001 up to the last value whose rounding stays below 10^15;
// below that (zero excepted) and from there up, the exponent form. Trailing zeros of the
// fraction are removed, and then a separator left at the end; an integer keeps its zeros.
//
//   0 -> "0"   0.3 -> "0.3"   11.29 -> "11.29"   100 -> "100"   1e15 -> "1E15"
//   12345678901234.57 -> "12345678901234.6"   1.5e20 -> "1.5E20"   1.5e-7 -> "1.5E-7"
//
// The separator is DecimalSeparator; no thousands separator is ever written. The digits come
// from std::to_chars, which does not depend on the C locale.

#include <string>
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

// The process-wide decimal separator of result texts: "." until start-up sets the user's.
extern Utf8Char DecimalSeparator;

// Writes a finite double; appends to `out` (so a caller can reuse its buffer).
void AppendGeneral(std::string& out, double value);

std::string FormatGeneral(double value);

}  // namespace fuse
