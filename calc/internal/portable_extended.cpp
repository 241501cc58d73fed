#include "portable_extended.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "fault_flags.h"

// 32-bit x86 has no 128-bit integers; it takes the x87 path and needs none of this.
#if defined(__SIZEOF_INT128__)

namespace fuse::portable {
namespace {

using extended::kDivByZero;
using extended::kInvalid;
using extended::kOverflow;

// The working precision of the logarithm and the exponential: IEEE quadruple precision.
#if LDBL_MANT_DIG == 113
using Wide = long double;
#else
using Wide = __float128;
#endif
using U128 = unsigned __int128;

constexpr int kQuadFractionBits = 112;
constexpr int kQuadBias = 16383;
// The x87's range: the smallest denormal is 2^-16445, and values reach 2^16384 only by
// overflowing.
constexpr int kMinQuantumExponent = -16445;
constexpr int kRangeExponent = 16384;

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// The x87's constants as fldln2 and fldl2e load them: rounded to nearest, 64 bits.
constexpr long double kLn2Rounded = 0xB.17217F7D1CF79ACp-4L;
constexpr long double kLog2eRounded = 0xB.8AA3B295C17F0BCp-3L;

int BitLength(U128 v) {
    int n = 0;
    if (v >> 64) {
        v >>= 64;
        n = 64;
    }
    while (v != 0) {
        v >>= 1;
        ++n;
    }
    return n;
}

// A finite nonzero value on the 64-bit grid: ±significand * 2^exponent, top bit set.
struct Unpacked {
    bool negative;
    std::uint64_t significand;
    int exponent;
};

Unpacked Unpack(long double x) {
    int e = 0;
    const long double m = std::frexp(std::fabs(x), &e);  // [0.5, 1)
    return {std::signbit(x), static_cast<std::uint64_t>(std::ldexp(m, 64)), e - 64};
}

// ±(mag + sticky's fraction) * 2^exponent rounded to the 64-bit grid in the x87's range,
// ties to even; `sticky` stands for a part strictly between 0 and one unit of mag, and
// callers that set it give mag at least 66 bits. Overflow gives an infinity and kOverflow.
long double RoundToGrid(bool negative, U128 mag, int exponent, bool sticky, unsigned& status) {
    int drop = BitLength(mag) - 64;
    if (exponent + drop < kMinQuantumExponent) drop = kMinQuantumExponent - exponent;
    std::uint64_t significand = 0;
    if (drop <= 0) {
        significand = static_cast<std::uint64_t>(mag);
    } else if (drop > 127) {
        significand = 0;  // far below the smallest denormal
    } else {
        const U128 half = U128{1} << (drop - 1);
        const U128 rest = mag & ((half << 1) - 1);
        U128 kept = mag >> drop;
        if (rest > half || (rest == half && (sticky || (kept & 1) != 0))) ++kept;
        significand = static_cast<std::uint64_t>(kept);
        if ((kept >> 64) != 0) {  // rounded up to 2^64
            significand = std::uint64_t{1} << 63;
            ++drop;
        }
        exponent += drop;
    }
    const long double sign = negative ? -1.0L : 1.0L;
    if (significand == 0) return sign * 0.0L;
    if (exponent + BitLength(significand) > kRangeExponent) {
        status |= kOverflow;
        return sign * kInfinity;
    }
    return sign * std::ldexp(static_cast<long double>(significand), exponent);
}

// A quadruple-precision value rounded to the 64-bit grid.
long double RoundWide(Wide w, unsigned& status) {
    const U128 bits = __builtin_bit_cast(U128, w);
    const bool negative = (bits >> 127) != 0;
    const int biased = static_cast<int>((bits >> kQuadFractionBits) & 0x7FFF);
    const U128 fraction = bits & ((U128{1} << kQuadFractionBits) - 1);
    if (biased == 0x7FFF) return static_cast<long double>(w);  // infinity or NaN
    if (biased == 0) {
        return RoundToGrid(negative, fraction, 1 - kQuadBias - kQuadFractionBits, false, status);
    }
    return RoundToGrid(negative, fraction | (U128{1} << kQuadFractionBits),
                       biased - kQuadBias - kQuadFractionBits, false, status);
}

bool IsSpecial(long double x) { return x == 0 || !std::isfinite(x); }

// ln 2 to quadruple precision: the 64 leading bits and the double nearest the rest.
const Wide kLn2 =
    static_cast<Wide>(0xB.17217F7D1CF79ABp-4L) + static_cast<Wide>(0x1.93c7673007e5fp-65);

// fldln2 / ln 2: the logarithm's factor for ln m.
const Wide kLn2RoundedOverLn2 = static_cast<Wide>(kLn2Rounded) / kLn2;

// Coefficients 1/1, 1/2, 1/3, ... in quadruple precision.
constexpr int kReciprocals = 48;
const std::array<Wide, kReciprocals> kReciprocal = [] {
    std::array<Wide, kReciprocals> r{};
    for (int i = 1; i < kReciprocals; ++i) r[static_cast<std::size_t>(i)] = Wide(1) / Wide(i);
    return r;
}();
Wide Reciprocal(int i) { return kReciprocal[static_cast<std::size_t>(i)]; }

// ln m for m in [sqrt(1/2), sqrt(2)), as 2 atanh s with s = (m - 1) / (m + 1), |s| < 0.172:
// 2 (s + s^3/3 + s^5/5 + ...), 22 terms for the 113 bits. Relative error a few 2^-113.
Wide LnNearOne(Wide m) {
    const Wide s = (m - 1) / (m + 1);
    const Wide z = s * s;
    Wide p = Reciprocal(45);
    for (int k = 43; k >= 3; k -= 2) p = Reciprocal(k) + z * p;
    return 2 * s + 2 * s * (z * p);
}

// 2^f - 1 for f in (0, 1): expm1(f ln 2) by its series at a 256th of the argument, then
// doubled back eight times through expm1(2a) = expm1(a) (expm1(a) + 2).
Wide ExpMinusOneOfFraction(Wide f) {
    const Wide g = f * kLn2;
    if (g < Wide(0x1p-100)) return g + g * g / 2;
    constexpr int kHalvings = 8;
    const Wide a = g * Wide(1.0 / (1 << kHalvings));
    Wide p = 1;
    for (int k = 16; k >= 2; --k) p = 1 + a * p * Reciprocal(k);
    Wide e = a * p;
    for (int i = 0; i < kHalvings; ++i) e = e * (e + 2);
    return e;
}

}  // namespace

long double Product(long double a, long double b) {
    if (IsSpecial(a) || IsSpecial(b)) return a * b;
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    unsigned status = 0;
    return RoundToGrid(x.negative != y.negative, U128{x.significand} * y.significand,
                       x.exponent + y.exponent, false, status);
}

long double Quotient(long double a, long double b) {
    if (IsSpecial(a) || IsSpecial(b)) return a / b;
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    // 66 or 67 quotient bits and the remainder: enough for the rounding.
    const U128 numerator = U128{x.significand} << 64;
    U128 q = numerator / y.significand;
    U128 r = numerator % y.significand;
    q = (q << 2) | ((r << 2) / y.significand);
    r = (r << 2) % y.significand;
    unsigned status = 0;
    return RoundToGrid(x.negative != y.negative, q, x.exponent - y.exponent - 66, r != 0, status);
}

long double Sum(long double a, long double b) {
    if (IsSpecial(a) || IsSpecial(b)) return a + b;
    Unpacked hi = Unpack(a);
    Unpacked lo = Unpack(b);
    if (std::fabs(b) > std::fabs(a)) std::swap(hi, lo);
    // hi's significand high in 128 bits; lo aligned to it, the bits shifted out kept as sticky.
    constexpr int kRoom = 62;
    const int exponent = hi.exponent - kRoom;
    const U128 top = U128{hi.significand} << kRoom;
    const int shift = exponent - lo.exponent;
    U128 low = 0;
    bool sticky = false;
    if (shift <= 0) {
        low = U128{lo.significand} << -shift;
    } else if (shift < 64) {
        low = lo.significand >> shift;
        sticky = (lo.significand & ((std::uint64_t{1} << shift) - 1)) != 0;
    } else {
        sticky = true;
    }
    unsigned status = 0;
    if (hi.negative == lo.negative)
        return RoundToGrid(hi.negative, top + low, exponent, sticky, status);
    // A difference: a sticky part below makes the true magnitude just under top - low.
    U128 mag = top - low;
    if (sticky) --mag;
    if (mag == 0 && !sticky) return 0.0L;
    return RoundToGrid(hi.negative, mag, exponent, sticky, status);
}

long double Ln(long double x, unsigned& status) {
    status = 0;
    if (std::isnan(x)) return x;
    if (x == 0) {
        status = kDivByZero;
        return -kInfinity;
    }
    if (x < 0) {
        status = kInvalid;
        return kNaN;
    }
    if (std::isinf(x)) return x;
    // x = m * 2^e with m near 1, so that e * ln 2 and ln m never cancel.
    int e = 0;
    Wide m = static_cast<Wide>(std::frexp(x, &e));
    if (m < Wide(0.70710678118654752)) {
        m *= 2;
        --e;
    }
    // fyl2x's product fldln2 * (e + ln m / ln 2), rounded once.
    return RoundWide(Wide(e) * static_cast<Wide>(kLn2Rounded) + LnNearOne(m) * kLn2RoundedOverLn2,
                     status);
}

long double Exp(long double x, unsigned& status) {
    status = 0;
    if (std::isnan(x)) {  // the x87 path's floor compares y, which is invalid for a NaN
        status = kInvalid;
        return x;
    }
    if (std::isinf(x)) {  // f = y - n is infinity minus infinity
        status = kInvalid;
        return kNaN;
    }
    const long double y = Product(x, kLog2eRounded);
    if (std::isinf(y)) {
        status = kOverflow | kInvalid;
        return kNaN;
    }
    const long double n = std::floor(y);
    const long double f = Sum(y, -n);
    const long double t =
        f == 0 ? 0.0L : RoundWide(ExpMinusOneOfFraction(static_cast<Wide>(f)), status);
    const long double u = Sum(t, 1.0L);  // in [1, 2]
    // fscale: 2^n times u, rounded into the range (denormals silently, overflow reported).
    if (n > 2 * kRangeExponent) {
        status |= kOverflow;
        return kInfinity;
    }
    if (n < -2 * kRangeExponent) return 0.0L;
    const Unpacked v = Unpack(u);
    return RoundToGrid(false, v.significand, v.exponent + static_cast<int>(n), false, status);
}

std::int64_t RoundToInt64(long double x, unsigned& status) {
    status = 0;
    const long double r = std::nearbyint(x);
    if (!(r >= -0x1p63L && r < 0x1p63L)) {  // NaN too
        status = kInvalid;
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(r);
}

}  // namespace fuse::portable

#endif
