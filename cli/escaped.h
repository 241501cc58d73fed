#pragma once

#include <string>
#include <string_view>

namespace fuse::cli {

// A text as the aligned table and the usage messages show it, on one line and with a known
// width, so that a word the user gave cannot move the cursor or garble the terminal: control
// characters as escapes (\t, \n, \r, or \xHH for each byte of any other, C1 controls such as
// U+0085 included), each byte that is not part of well-formed UTF-8 as \xHH, and a backslash
// doubled so that an escape is never ambiguous. Other characters stay as they are.
std::string Escaped(std::string_view text);

}  // namespace fuse::cli
