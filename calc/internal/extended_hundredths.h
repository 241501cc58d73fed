#pragma once

// The whole hundredths of the fuse wire law through the extended chain alone, as it is
// defined step by step: what every answer must equal. The calculation asks the double
// decision (hundredths_in_double.h) first and these where it declines; tests and the fuzz
// target call these directly to compare the two. The caller holds an
// extended::ArithmeticScope; the faults are those of ComputeWireDiameter and
// ComputeMeltingCurrent.

#include <cstdint>

namespace fuse {

// R * 100 rounded to a 64-bit integer, R = exp(ln(exp(2 ln I) / exp(2 ln k)) * t).
std::int64_t ExtendedDiameterHundredths(double current, double k);

// exp(ln(d) * 1.5) * k * 100 rounded to a 64-bit integer.
std::int64_t ExtendedMeltingCurrentHundredths(double diameter, double k);

}  // namespace fuse
