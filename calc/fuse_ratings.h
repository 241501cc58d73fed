#pragma once

#include <array>
#include <string_view>

namespace fuse {

// The rows of the handbook table when no inputs are given. Texts, as a user would type them,
// so that each row goes through the same reading as typed input.

// The ratings of common fuses, in amperes.
inline constexpr auto kFuseRatings =
    std::to_array<std::string_view>({"1", "2", "3", "4", "5", "6", "8", "10", "13", "16", "20",
                                     "25", "32", "40", "50", "63", "80", "100"});

// Common fuse wire diameters, in millimetres.
inline constexpr auto kWireDiameters =
    std::to_array<std::string_view>({"0.1", "0.15", "0.2", "0.25", "0.3", "0.35", "0.4", "0.5",
                                     "0.6", "0.8", "1", "1.2", "1.5", "2"});

}  // namespace fuse
