#pragma once

// The whole hundredths of the fuse wire law decided in double precision, where that provably
// gives the hundredths of the extended chain (internal/extended_hundredths.h), and declined
// otherwise: near a half-way point between hundredths, and wherever the chain might fault or
// the doubles leave their ordinary range. A declined case goes to the chain, which decides it
// and raises its faults as always. Only IEEE multiplication, division and square root decide;
// see the .cpp file for the error bounds.

#include <cstdint>
#include <optional>

namespace fuse {

// H = 100 * (current / k)^(2/3) rounded to a whole number (ties to even), as the extended chain
// rounds it, or nothing where it cannot be decided here.
std::optional<std::int64_t> DiameterHundredthsInDouble(double current, double k);

// H = 100 * k * diameter^(3/2) rounded likewise, or nothing.
std::optional<std::int64_t> MeltingCurrentHundredthsInDouble(double diameter, double k);

}  // namespace fuse
