#pragma once

#include <string>
#include <string_view>

#include "command_line.h"

namespace fuse::cli {

// Appends the result text for one input with material constant k: the diameter for a current,
// or the current for a diameter, or "---"; for an arithmetic fault, "error: " and its message.
// Returns true for a fault.
bool AppendResult(std::string& out, std::string_view input, Direction direction, double k);

}  // namespace fuse::cli
