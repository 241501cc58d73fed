#pragma once

#include <string>
#include <string_view>

#include "command_line.h"
#include "utf8_char.h"

namespace fuse::cli {

// Appends the result text for one input with material constant k: the diameter for a current,
// or the current for a diameter, written with `separator`, or "---"; for an arithmetic fault,
// "error: " and its message. Returns true for a fault.
bool AppendResult(std::string& out, std::string_view input, Direction direction, double k,
                  Utf8Char separator);

}  // namespace fuse::cli
