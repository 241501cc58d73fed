#pragma once

#include <cstdint>
#include <string>

#include "utf8_char.h"

namespace fuse {

// The calculator's state: one set per process, shared by the window's handlers and
// CalculateFuse, touched only from the GUI thread.

// k of the selected material; 0.0 until a material is chosen or the copper rule sets it.
extern double MaterialConstant;
// The text last taken from the current field, as UTF-8 bytes.
extern std::string FuseCurrentText;
// The current last read, in amperes; 0.0 after text the reader rejects.
extern double FuseCurrent;
// The reader's error position for the last text (0: read in full).
extern std::int32_t ReadErrorPos;
// The last diameter computed, in millimetres; kept when a text is rejected.
extern double WireDiameter;

// The decimal separator of the result texts: "." until start-up sets the user's.
extern Utf8Char DecimalSeparator;

}  // namespace fuse
