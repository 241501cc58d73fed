#pragma once

// The reader of the current field.
//
// Syntax, byte by byte (positions count bytes from 1; the user's locale plays no part):
//
//   text     := blank* sign? digits? ( "." digits? )? exponent?      at least one digit
//   blank    := TAB | SPACE                                          only at the front
//   sign     := "+" | "-"                                            at most one
//   exponent := ( "E" | "e" ) ( "+" | "-" )? digit+
//
// Accepted:  "12"  "  12"  "+1.5"  "-3"  ".5"  "5."  "1e3"  "2.5E-1"  "1e-5000" (reads as 0)
// Rejected, with the position of the byte where reading stopped:
//   ""  -> 1     "12 " -> 3    "1,5" -> 2    "." -> 2    "-" -> 2    "+-1" -> 2
//   "1e" -> 3    "1e+" -> 4    "x1" -> 1     any text longer than 255 bytes -> 256
//
// The value is built in extended precision: every digit as sum = sum * 10 + digit, then the
// sign, then the net power of ten n (exponent minus fraction digits) applied by multiplying or
// dividing by 10^n, itself the product of n factors of 10 taken one after another; above 4930
// a first factor 10^4930 is applied on its own. The trailing-byte test comes after that
// scaling, so "1e5000x" overflows while "1e400x" is rejected.
//
// Faults: FloatingPointOverflow when the value passes the extended range, or when the power of
// ten itself does (net exponents beyond 9862, either sign: "1e-10000", "0e9863"). An exponent
// too long for 32 bits saturates at 2^31 - 1 and therefore overflows too. Values too small
// for the extended range become 0 silently.

#include <cmath>
#include <cstdint>
#include <string_view>

#include "arithmetic_error.h"

namespace fuse {

struct DecimalReading {
    long double value;      // 0 whenever errorPos != 0
    std::int32_t errorPos;  // 0: the whole text was read
};

inline constexpr std::size_t kMaxDecimalTextBytes = 255;

DecimalReading ReadDecimal(std::string_view text);

// A value read, stored as a double (rounded to nearest); FloatingPointOverflow when it lies
// beyond the double range.
inline double StoreAsDouble(long double value) {
    const double stored = static_cast<double>(value);
    if (std::isinf(stored)) [[unlikely]] {
        throw FloatingPointOverflow();
    }
    return stored;
}

}  // namespace fuse
