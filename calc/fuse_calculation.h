#pragma once

// The fuse wire formula d = (I / k)^(2/3): the diameter d in millimetres of a wire of material
// constant k that melts at the current I in amperes, rounded to hundredths of a millimetre.

#include <cstdint>
#include <string>
#include <string_view>

#include "utf8_char.h"

namespace fuse {

// The rounded diameter, for current > 0 and k > 0. All intermediates are extended:
//   A = exp(2 ln current), B = exp(2 ln k), R = exp(ln(A / B) * t) with t the extended nearest
//   1/3, H = R * 100 rounded to a 64-bit integer (ties to even), result H / 100 as a double.
// B depends on k alone and comes out the same every time; for the named materials it is
// worked out once. Throws InvalidFloatingPointOperation where H does not fit 64 bits (copper
// above about 2.24e27 A), and DivisionByZero or InvalidFloatingPointOperation for a k out of
// range.
double ComputeWireDiameter(double current, double k);

// The same diameter, returned, and appended to `out` written with `separator` as AppendGeneral
// writes it (general_number_text.h), for current > 0 and k > 0; the same faults.
double AppendWireDiameter(std::string& out, double current, double k, Utf8Char separator);

// The values a current text passes through on its way to its result text, for a caller that
// keeps them. Each is written as soon as it exists, so that after a fault those before it are
// written and the others keep what they held.
struct DiameterTextSteps {
    std::int32_t errorPos = 0;  // the reader's error position (0: the text was read in full)
    double current = 0.0;       // the value read, rounded to double (0.0 for rejected text)
    double diameter = 0.0;      // written only for a text that gives a diameter
};

// The diameter text for `text` read as a current (decimal_reader.h) with material constant k:
// the diameter written with `separator` (general_number_text.h), or "---" for text that is not
// read in full or a current that is not positive. Throws FloatingPointOverflow for a current
// beyond the double range (also a negative one), and the faults of ReadDecimal and
// ComputeWireDiameter. Appends to `out`, so that a caller can reuse its buffer, and records
// the steps in `steps`.
void AppendDiameterText(std::string& out, std::string_view text, double k, Utf8Char separator,
                        DiameterTextSteps& steps);

// The same, for a caller that needs only the text.
void AppendDiameterText(std::string& out, std::string_view text, double k, Utf8Char separator);

std::string DiameterText(std::string_view text, double k, Utf8Char separator);

inline constexpr std::string_view kRejectedText = "---";

}  // namespace fuse
