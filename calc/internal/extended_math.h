#pragma once

// Extended-precision primitives of the fuse calculation: internal to the calculation library,
// which alone includes this header (the benchmarks measure them as the calculation's floor).
//
// Every value here is a `long double`: on x86 the 80-bit x87 format with a 64-bit significand.
// Other processors (aarch64, WebAssembly) compute the same values in software, with the same
// faults found from the values themselves: portable_extended.h. The calculation goes through
// Product, Quotient and Sum for its basic operations, so that both paths round them alike.
// The logarithm and the exponential are composed from the x87 instructions exactly as the
// calculation is defined:
//   ln x  = ln 2 * log2 x                      (fldln2, fyl2x)
//   exp x = 2^y, y = x * log2 e                (fldl2e, fmul)
//           n = y rounded toward minus infinity, f = y - n
//           2^f = (2^f - 1) + 1, scaled by 2^n (f2xm1, fld1/fadd, fscale)
// so the rounding of each step is that of the hardware, whichever compiler or operating system
// built it: scripts/cross-test finds the Windows build's texts identical, byte for byte, to
// the Linux build's on two million inputs. Each primitive sits in one `asm volatile` block,
// which keeps the compiler from reordering, folding or contracting it, and reads the x87
// status word at its end.
//
// Faults are detected without touching the process's environment for anyone else: an
// ArithmeticScope makes sure of 64-bit precision, round-to-nearest and masked exceptions for
// its duration (putting back whatever control word it found); ClearFaults clears the sticky
// status flags; the checked primitives then test them (invalid operation, division by zero,
// overflow) and throw the matching ArithmeticError; underflow, denormal operands and inexact
// results stay silent.

#include <cstdint>
#include <limits>

#include "arithmetic_error.h"
#include "fault_flags.h"

#if !defined(__i386__) && !defined(__x86_64__)
#include "portable_extended.h"
#endif

namespace fuse::extended {

[[noreturn]] void RaiseFault(unsigned faults);

inline void ThrowOnFault(unsigned status) {
    if ((status & kFaults) != 0) [[unlikely]] {
        RaiseFault(status);
    }
}

#if defined(__i386__) || defined(__x86_64__)

// The largest finite value.
inline constexpr long double kExtendedMax = std::numeric_limits<long double>::max();

// The basic operations, which the x87 rounds to the 64-bit significand by itself.
inline long double Product(long double a, long double b) { return a * b; }
inline long double Quotient(long double a, long double b) { return a / b; }
inline long double Sum(long double a, long double b) { return a + b; }

class ArithmeticScope {
public:
    ArithmeticScope() {
        asm volatile("fnstcw %0" : "=m"(saved_));
        // All exceptions masked, 64-bit significand, round to nearest (ties to even). This is
        // the usual state, so the control word is only loaded when it differs.
        changed_ = (saved_ & kModeBits) != kExtendedNearestMasked;
        if (changed_) [[unlikely]] {
            const std::uint16_t wanted =
                static_cast<std::uint16_t>((saved_ & ~kModeBits) | kExtendedNearestMasked);
            asm volatile("fldcw %0" : : "m"(wanted));
        }
    }
    ~ArithmeticScope() {
        if (changed_) [[unlikely]] {
            asm volatile("fnclex\n\tfldcw %0" : : "m"(saved_));
        }
    }
    ArithmeticScope(const ArithmeticScope&) = delete;
    ArithmeticScope& operator=(const ArithmeticScope&) = delete;

private:
    static constexpr std::uint16_t kModeBits = 0x0F3F;  // rounding, precision, exception masks
    static constexpr std::uint16_t kExtendedNearestMasked = 0x033F;
    std::uint16_t saved_ = 0;
    bool changed_ = false;
};

// The checked primitives read sticky flags: this starts them from none.
inline void ClearFaults() {
    std::uint16_t sw;
    asm volatile("fnstsw %%ax" : "=a"(sw));
    if ((sw & kFaults) != 0) [[unlikely]] {
        asm volatile("fnclex");
    }
}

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

// Processors without the x87 unit: the same values computed in software
// (portable_extended.h), the faults found from the values. Nothing to set or clear.

// The largest finite value with a 64-bit significand in the x87's range.
inline constexpr long double kExtendedMax = 0xF.FFFFFFFFFFFFFFFp+16380L;

using portable::Exp;
using portable::Ln;
using portable::Product;
using portable::Quotient;
using portable::RoundToInt64;
using portable::Sum;

class ArithmeticScope {
public:
    ArithmeticScope() {}  // user-provided, so that a scope variable does not count as unused
    ArithmeticScope(const ArithmeticScope&) = delete;
    ArithmeticScope& operator=(const ArithmeticScope&) = delete;
};

inline void ClearFaults() {}

#endif

// The checked forms: the same operations, throwing the ArithmeticError of any fault since
// the last ClearFaults.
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

// A whole number of hundredths as the double nearest it: divided in extended precision, then
// rounded to double.
inline double StoreHundredths(std::int64_t h) {
    return static_cast<double>(Quotient(static_cast<long double>(h), 100.0L));
}

}  // namespace fuse::extended
