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
// The decimal separator is a parameter; no thousands separator is ever written. The digits
// come from std::to_chars, or where the C++ library has no floating to_chars (libc++ 14) from
// the exact conversion of internal/decimal_digits.h.

#include <cstdint>
#include <string>

#include "utf8_char.h"

namespace fuse {

// Writes a finite double with `separator`; appends to `out` (so a caller can reuse its buffer).
void AppendGeneral(std::string& out, double value, Utf8Char separator);

std::string FormatGeneral(double value, Utf8Char separator);

// The largest whole number of hundredths that AppendHundredths takes: 10^15 - 1.
inline constexpr std::uint64_t kMaxWholeHundredths = 999'999'999'999'999;

// The text that AppendGeneral writes for the double nearest h / 100 (or within a unit in its
// last place), written from h itself, for h up to kMaxWholeHundredths: such a value has at
// most 15 significant digits, which the double keeps. 25 -> "0.25", 1182 -> "11.82",
// 100 -> "1", 0 -> "0".
void AppendHundredths(std::string& out, std::uint64_t h, Utf8Char separator);

}  // namespace fuse
