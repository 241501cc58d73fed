#pragma once

#include <span>
#include <string>

#include "materials.h"
#include "option_table.h"

namespace fuse::cli {

// fuse-wire's completion scripts for bash, zsh and fish: the long options, the material names
// and captions after the material option, and nothing after an option whose value is typed.
std::string BashCompletion(std::span<const OptionRow> options, std::span<const Material> materials);
std::string ZshCompletion(std::span<const OptionRow> options, std::span<const Material> materials);
std::string FishCompletion(std::span<const OptionRow> options, std::span<const Material> materials);

}  // namespace fuse::cli
