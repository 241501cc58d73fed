#pragma once

// A positive finite double rounded to a number of significant decimal digits, exactly: from its
// binary value in whole-number arithmetic, ties to even, as printf's "%.*e" rounds. For C++
// libraries without the floating std::to_chars (libc++ 14, Emscripten's), where printf's
// conversion would bring its whole formatter along.

namespace fuse {

struct DecimalDigits {
    char digits[24];  // the significant digits, '0' to '9'; trailing zeros kept
    int count = 0;
    int exponent = 0;  // the first digit's power of ten
};

// `count` from 1 to 24.
DecimalDigits RoundToDigits(double magnitude, int count);

}  // namespace fuse
