#pragma once

// Extended-precision primitives of the fuse calculation.
//
// Every value here is a `long double`: on x86 the 80-bit x87 format with a 64-bit significand.
// The logarithm and the exponential are composed from the x87 instructions exactly as the
// calculation is defined:
//   ln x  = ln 2 * log2 x                      (fldln2, fyl2x)
//   exp x = 2^y, y = x * log2 e                (fldl2e, fmul)
//           n = y rounded toward minus infinity, f = y - n
//           2^f = (2^f - 1) + 1, scaled by 2^n (f2xm1, fld1/fadd, fscale)
// so the rounding of each step is that of the hardware, and the results agree with the
// reference to the last bit. Each primitive sits in one `asm volatile` block, which keeps the
// compiler from reordering, folding or contracting it, and reads the x87 status word at its end.
//
// Faults are detected without touching the process's environment for anyone else: an
// ArithmeticScope saves the control word, selects 64-bit precision, round-to-nearest and masked
// exceptions, clears the status flags, and restores the control word when it ends. The checked
// primitives then test the sticky flags (invalid operation, division by zero, overflow) and throw
// the matching ArithmeticError; underflow, denormal operands and inexact results stay silent.

#include <cstdint>

#include "arithmetic_error.h"

#if !defined(__i386__) && !defined(__x86_64__)
#include <cfenv>
#include <cmath>
#endif

namespace fuse::extended {

// The fault flags, with the x87 status word's bit values.
inline constexpr unsigned kInvalid = 0x01;
inline constexpr unsigned kDivByZero = 0x04;
inline constexpr unsigned kOverflow = 0x08;
inline constexpr unsigned kFaults = kInvalid | kDivByZero | kOverflow;

[[noreturn]] void RaiseFault(unsigned faults);

inline void ThrowOnFault(unsigned status) {
    if ((status & kFaults) != 0) [[unlikely]] {
        RaiseFault(status);
    }
}

#if defined(__i386__) || defined(__x86_64__)

class ArithmeticScope {
public:
    ArithmeticScope() {
        // 0x037F: all exceptions masked, 64-bit significand, round to nearest (ties to even).
        const std::uint16_t extended = 0x037F;
        asm volatile("fnstcw %0\n\tfldcw %1\n\tfnclex" : "=m"(saved_) : "m"(extended));
    }
    ~ArithmeticScope() { asm volatile("fnclex\n\tfldcw %0" : : "m"(saved_)); }
    ArithmeticScope(const ArithmeticScope&) = delete;
    ArithmeticScope& operator=(const ArithmeticScope&) = delete;

private:
    std::uint16_t saved_ = 0;
};

// ln x, and the status word after it.
inline long double Ln(long double x, unsigned& status) {
    long double r;
    std::uint16_t sw;
    asm volatile(
        "fldln2\n\t"
        "fxch %%st(1)\n\t"
        "fyl2x\n\t"
        "fnstsw %%ax"
        : "=t"(r), "=a"(sw)
        : "0"(x));
    status = sw;
    return r;
}

// e^x, and the status word after it.
inline long double Exp(long double x, unsigned& status) {
    long double y;
    long double n;
    asm volatile(
        "fldl2e\n\t"
        "fmulp\n\t"
        "fld %%st(0)\n\t"
        "frndint"
        : "=t"(n), "=u"(y)
        : "0"(x));
    // frndint rounded to nearest; stepping down where that went up gives the floor exactly.
    if (n > y) n -= 1;
    const long double f = y - n;
    long double r;
    std::uint16_t sw;
    asm volatile(
        "f2xm1\n\t"
        "fld1\n\t"
        "faddp\n\t"
        "fscale\n\t"
        "fstp %%st(1)\n\t"
        "fnstsw %%ax"
        : "=t"(r), "=a"(sw)
        : "0"(f), "u"(n)
        : "st(1)");
    status = sw;
    return r;
}

// x rounded to the nearest 64-bit integer (ties to even), and the status word after it.
// A value outside the integer range sets the invalid-operation flag.
inline std::int64_t RoundToInt64(long double x, unsigned& status) {
    std::int64_t h;
    std::uint16_t sw;
    asm volatile(
        "fistpll %0\n\t"
        "fnstsw %%ax"
        : "=m"(h), "=a"(sw)
        : "t"(x)
        : "st");
    status = sw;
    return h;
}

#else

// Portable fallback for processors without the x87 unit: the C library's logl and expl, the
// C floating-point environment's flags. These agree with the x87 composition except where
// R * 100 lies within a few units in the last place of a half-way point.
class ArithmeticScope {
public:
    ArithmeticScope() { std::feclearexcept(FE_ALL_EXCEPT); }
    ~ArithmeticScope() { std::feclearexcept(FE_ALL_EXCEPT); }
    ArithmeticScope(const ArithmeticScope&) = delete;
    ArithmeticScope& operator=(const ArithmeticScope&) = delete;
};

inline unsigned Status() {
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    return ((raised & FE_INVALID) ? kInvalid : 0u) | ((raised & FE_DIVBYZERO) ? kDivByZero : 0u) |
           ((raised & FE_OVERFLOW) ? kOverflow : 0u);
}

inline long double Ln(long double x, unsigned& status) {
    const long double r = std::log(x);
    status = Status();
    return r;
}

inline long double Exp(long double x, unsigned& status) {
    const long double r = std::exp(x);
    status = Status();
    return r;
}

inline std::int64_t RoundToInt64(long double x, unsigned& status) {
    const long double r = std::nearbyint(x);
    if (!(r >= -0x1p63L && r < 0x1p63L)) {
        status = Status() | kInvalid;
        return INT64_MIN;
    }
    status = Status();
    return static_cast<std::int64_t>(r);
}

#endif

// The checked forms: the same operations, throwing the ArithmeticError of any fault so far
// in the enclosing ArithmeticScope.
inline long double CheckedLn(long double x) {
    unsigned status;
    const long double r = Ln(x, status);
    ThrowOnFault(status);
    return r;
}

inline long double CheckedExp(long double x) {
    unsigned status;
    const long double r = Exp(x, status);
    ThrowOnFault(status);
    return r;
}

inline std::int64_t CheckedRoundToInt64(long double x) {
    unsigned status;
    const std::int64_t r = RoundToInt64(x, status);
    ThrowOnFault(status);
    return r;
}

}  // namespace fuse::extended
