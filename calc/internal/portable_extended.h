#pragma once

// The extended arithmetic of the calculation for processors without the x87 unit, in software.
//
// Every result is the value the x87 gives with a 64-bit significand and its exponent range
// (denormals down to 2^-16445, overflow from 2^16384), carried in a long double of any format
// that holds such values exactly: IEEE quadruple precision on aarch64 and WebAssembly, the x87
// format itself on x86, where the tests compare these functions with the x87 instructions.
//
// Products, quotients and sums are exact integer operations on the significands, rounded once
// to nearest, ties to even. The logarithm and the exponential follow the x87's steps, each
// computed in quadruple precision (113 bits) and then rounded where the x87 rounds:
//   ln x  = fldln2 * log2 x       one rounding, fldln2 being ln 2 rounded to 64 bits
//   exp x = y = x * fldl2e        rounded; n = floor(y); f = y - n, rounded
//           (2^f - 1), rounded;  + 1, rounded;  scaled by 2^n, rounded into the range
// so a result differs from the x87's only where the exact value lies within about 2^-110 of
// a rounding boundary, or where the x87's own error in fyl2x or f2xm1 decides one.
//
// Faults are found from the values (there are no status flags to read in WebAssembly) and
// reported in `status` with the bits of fault_flags.h, in the cases where the x87 raises them.
// The operands are values of this arithmetic: on the 64-bit grid, as every long double of the
// calculation is. Needs 128-bit integers (not on 32-bit x86, which has the x87).

#include <cstdint>

namespace fuse::portable {

// a * b, a / b and a + b, rounded to the 64-bit significand; infinite beyond the range. Their
// operands in the calculation keep them far inside it, so they report no faults.
long double Product(long double a, long double b);
long double Quotient(long double a, long double b);
long double Sum(long double a, long double b);

long double Ln(long double x, unsigned& status);
long double Exp(long double x, unsigned& status);
std::int64_t RoundToInt64(long double x, unsigned& status);

}  // namespace fuse::portable
