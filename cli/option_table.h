#pragma once

#include <string_view>
#include <vector>

namespace fuse::cli {

// What an option's value is, as far as a shell completing it needs to know.
enum class OptionValue {
    kNone,      // a flag
    kMaterial,  // a material's name or caption (kMaterials)
    kText,      // a number or a character, typed by the user
};

// One option of fuse-wire, read from the table that its parser and --help are made from.
struct OptionRow {
    char shortName;
    std::string_view longName;
    std::string_view valueName;  // empty for a flag
    OptionValue value;
    std::string_view help;  // lines of the help's second column
};

// The options in the order of --help.
std::vector<OptionRow> OptionTable();

}  // namespace fuse::cli
