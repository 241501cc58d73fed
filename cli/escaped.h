#pragma once

#include <string>
#include <string_view>

namespace fuse::cli {

// A text as the aligned table and the usage messages show it, on one line and with a known
// width, so that a word the user gave cannot move the cursor, garble the terminal or hide in
// it: \t, \n and \r for those controls, \xHH for each byte of any other character that is not
// seen as itself (character_classes.h: controls, C1 ones such as U+0085 included, format
// characters such as the BOM or a bidi override, line and paragraph separators, and spaces
// other than U+0020), each byte that is not part of well-formed UTF-8 as \xHH, and a
// backslash doubled so that an escape is never ambiguous. Other characters stay as they are.
std::string Escaped(std::string_view text);

// A word the user gave, for a message: escaped and in single quotes, 'like this'. A word whose
// escaped form is longer than kQuotedCharacters is cut there, at a character, and its length
// follows the quotes: '0000...0000'... (131000 bytes).
std::string Quoted(std::string_view word);

inline constexpr std::size_t kQuotedCharacters = 48;

}  // namespace fuse::cli
