#pragma once

#include <string>
#include <string_view>

namespace fuse::cli {

// Texts written into the completion scripts, quoted so that each shell reads back exactly the
// given bytes. Bytes of 0x80 and above (the captions' Cyrillic) are ordinary characters to
// every shell, so a word of those, letters, digits and -_.,+/@% stays unquoted.

// For bash and zsh source: the word, or '...' with a quote inside written '\''.
std::string PosixQuoted(std::string_view word);

// The word as a user types it on a command line: each other character after a backslash.
std::string BackslashQuoted(std::string_view word);

// For fish source: the word, or '...' with \ and ' inside written \\ and \'.
std::string FishQuoted(std::string_view word);

// An option's help on one line, for the shells that show it beside the option.
std::string HelpLine(std::string_view help);

}  // namespace fuse::cli
