#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "utf8_char.h"

namespace fuse {

// The calculator window's state and its calculate action, a thin layer over the pure
// functions of fuse_calculation.h. The window owns one; its handlers set MaterialConstant,
// the application's start sets DecimalSeparator, and CalculateFuse keeps the rest.
struct CalculatorState {
    // Reads `text` as the current, updates the state and returns the result text: the
    // diameter for MaterialConstant written with DecimalSeparator, or "---" for text that is
    // not read in full or a current that is not positive. FloatingPointOverflow for a current
    // beyond the double range (also a negative one), and the faults of ReadDecimal and
    // ComputeWireDiameter, leave the state as far as it was updated and WireDiameter unchanged.
    std::string CalculateFuse(std::string_view text);

    // k of the selected material; 0.0 until a material is chosen or the copper rule sets it.
    double MaterialConstant = 0.0;
    // The text last taken from the current field, as UTF-8 bytes.
    std::string FuseCurrentText;
    // The current last read, in amperes; 0.0 after text the reader rejects.
    double FuseCurrent = 0.0;
    // The reader's error position for the last text (0: read in full).
    std::int32_t ReadErrorPos = 0;
    // The last diameter computed, in millimetres; kept when a text is rejected.
    double WireDiameter = 0.0;
    // The decimal separator of the result texts: "." unless the owner sets another.
    Utf8Char DecimalSeparator;
};

}  // namespace fuse
