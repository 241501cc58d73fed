#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "general_number_text.h"
#include "materials.h"

namespace fuse::cli {

struct Options {
    Material material = kDefaultMaterial;
    Utf8Char separator{U'.'};
    std::vector<std::string_view> currents;  // empty: read standard input
};

struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
    std::string message;  // names the bad word and what is valid
};

using Command = std::variant<Options, ShowHelp, ShowVersion, UsageError>;

// args excludes the program name.
Command ParseCommandLine(std::span<const char* const> args);

std::string HelpText();

}  // namespace fuse::cli
