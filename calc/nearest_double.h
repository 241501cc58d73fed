#pragma once

// The heat balance's reading of a number: the syntax and the faults of ReadDecimal
// (decimal_reader.h), with the value taken as the double nearest the decimal text (ties to
// even), not as ReadDecimal's extended value rounded a second time to double.
//
// The two differ for about one six-digit decimal in 10 000 (196 of two million, with exponents
// -3 to 3): "218.418964742" reads as the double below 218.418964742 here, and as the one above
// it through the extended value. The heat balance works in double, so its answers are the
// model's on the double nearest each input.
//
// The window's current and the diameter's reading keep ReadDecimal's own value.
//
//   "10" -> 10    "  +2.5e-1" -> 0.25    "1e-400" -> 0 with `underflow`    "1e309" -> overflow
//   "1,5" -> errorPos 2 (as ReadDecimal)

#include <cstdint>
#include <string_view>

namespace fuse {

struct NearestReading {
    double value = 0;           // 0 whenever errorPos != 0
    std::int32_t errorPos = 0;  // 0: the whole text was read
    bool underflow = false;     // the text is not zero, but its value rounds to 0
};

// FloatingPointOverflow where ReadDecimal raises it, and where the value lies beyond the double
// range (it would round to infinity).
NearestReading ReadNearestDouble(std::string_view text);

// The double nearest the decimal of `text`, which ReadDecimal has read in full; `underflow`
// as above. FloatingPointOverflow beyond the double range.
double NearestDouble(std::string_view text, bool* underflow = nullptr);

}  // namespace fuse
