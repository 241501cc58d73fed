#pragma once

// The window's calculate action: the diameter text for the current field's text, recorded in
// the calculator state (calculator_state.h). The command-line tool, the benchmarks and the
// fuzz target use the pure functions of fuse_calculation.h instead.

#include <string>
#include <string_view>

namespace fuse {

// Reads `text` as the current, updates the calculator state and returns the result text: the
// diameter for MaterialConstant written with DecimalSeparator, or "---" for text that is not
// read in full or a current that is not positive. FloatingPointOverflow for a current beyond
// the double range (also a negative one), and the faults of ReadDecimal and
// ComputeWireDiameter, leave the state as far as it was updated and WireDiameter unchanged.
std::string CalculateFuse(std::string_view text);

}  // namespace fuse
