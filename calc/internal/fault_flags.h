#pragma once

// The arithmetic faults that the calculation reports, with the x87 status word's bit values.

namespace fuse::extended {

inline constexpr unsigned kInvalid = 0x01;
inline constexpr unsigned kDivByZero = 0x04;
inline constexpr unsigned kOverflow = 0x08;
inline constexpr unsigned kFaults = kInvalid | kDivByZero | kOverflow;

}  // namespace fuse::extended
