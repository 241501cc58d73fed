#pragma once

// The double that a three-digit number's text reads as (ReadDecimal, then StoreAsDouble): what
// fuse-wire computes with when it is given that text. Straight from the digits in double where
// that is the same value, which is nearly always; through the text where the reader's extended
// quotient rounds differently (near a half-way point between two doubles).

#include "three_digits.h"

namespace fuse {

// Raises the reader's faults for a value beyond double's range.
double ThreeDigitsAsRead(ThreeDigits value);

// The double nearest the three-digit number: what the heat balance computes with when it is
// given that text (nearest_double.h). FloatingPointOverflow beyond double's range.
double ThreeDigitsNearest(ThreeDigits value);

}  // namespace fuse
