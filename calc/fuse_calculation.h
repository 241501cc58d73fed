#pragma once

// The fuse wire formula d = (I / k)^(2/3): the diameter d in millimetres of a wire of material
// constant k that melts at the current I in amperes, rounded to hundredths of a millimetre.

#include <string>
#include <string_view>

#include "arithmetic_error.h"
#include "calculator_state.h"
#include "decimal_reader.h"
#include "general_number_text.h"
#include "materials.h"

namespace fuse {

// The rounded diameter, for current > 0 and k > 0. All intermediates are extended:
//   A = exp(2 ln current), B = exp(2 ln k), R = exp(ln(A / B) * t) with t the extended nearest
//   1/3, H = R * 100 rounded to a 64-bit integer (ties to even), result H / 100 as a double.
// Throws InvalidFloatingPointOperation where H does not fit 64 bits (copper above about
// 2.24e27 A), and DivisionByZero or InvalidFloatingPointOperation for arguments out of range.
double ComputeWireDiameter(double current, double k);

// The calculate action: reads `text` as the current, updates the calculator state and returns
// the result text: the diameter for MaterialConstant, or "---" for text that is not read in
// full or a current that is not positive. FloatingPointOverflow for a current beyond the double
// range (also a negative one), and the faults of ReadDecimal and ComputeWireDiameter, leave the
// state as far as it was updated and WireDiameter unchanged.
std::string CalculateFuse(std::string_view text);

// The same, appending the result to `out` (for callers that reuse a buffer).
void AppendCalculateFuse(std::string& out, std::string_view text);

inline constexpr std::string_view kRejectedText = "---";

}  // namespace fuse
