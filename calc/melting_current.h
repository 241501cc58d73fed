#pragma once

// The same law in the other direction: the current I = k * d^(3/2) in amperes at which a wire
// of diameter d millimetres melts, rounded to hundredths of an ampere.

#include <string>
#include <string_view>

#include "utf8_char.h"

namespace fuse {

// For diameter > 0 and k > 0, in extended precision through the same logarithm and exponential
// as the diameter: D = exp(ln(diameter) * 1.5), H = D * k * 100 rounded to a 64-bit integer
// (ties to even), result H / 100 as a double. InvalidFloatingPointOperation where H does not
// fit 64 bits; DivisionByZero or InvalidFloatingPointOperation for a diameter out of range.
double ComputeMeltingCurrent(double diameter, double k);

// Reads `text` as a diameter (the current field's syntax) and appends the current for material
// constant k, written like a diameter is, with `separator`, or "---" for text that is not read
// in full or a diameter that is not positive. Raises the reader's faults,
// FloatingPointOverflow for a diameter beyond the double range, and those of
// ComputeMeltingCurrent.
void AppendMeltingCurrent(std::string& out, std::string_view text, double k, Utf8Char separator);

}  // namespace fuse
