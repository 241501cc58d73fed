#include "hundredths_in_double.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace fuse {

// Why the decision is safe. Let X be the exact value 100 (I / k)^(2/3) or 100 k d^(3/2), V the
// extended chain's value of it before rounding, and n the candidate. H = n whenever
// n - 0.5 < V < n + 0.5. Two bounds give that:
//
// 1. The chain: |V - X| <= rho X. With e = 2^-64, each x87 transcendental instruction (fyl2x,
//    f2xm1) taken as within 2 units in its last place (Intel documents less than 1; AMD
//    publishes no figure), constants, +, *, / within e, and floor, y - floor(y), fscale
//    exact:
//      ln x comes out as ln x (1 + 5e);
//      exp x as e^x (1 + 2e|x| + 3e): the error of y = x log2 e, times ln 2, plus 2^f's own.
//    Following the diameter chain's steps as errors in logarithms: ln A carries
//    14e |ln I| + 3e, ln B the same in k, A / B one e more, and a third of all that reaches
//    ln R; ln(A / B) and its product by t (1/3 within e) add 7e |ln(A / B)| / 3 <= 4.7e S,
//    the last exp 2e (2 S / 3) + 3e, and R * 100 one e. With S = |ln I| + |ln k|:
//      rho = e (11 S + 7)   (the sum is 10.7 S + 6.4, first order).
//    The melting current's chain, exp(ln d * 1.5) * k * 100, likewise:
//      rho = e (13 |ln d| + 6).
//    |ln x| is bounded from the binary exponent: |ln x| <= ln 2 (|exponent| + 1).
//
// 2. The double evaluation, with u = 2^-53 and every operation correctly rounded to nearest
//    (IEEE +, -, *, /, sqrt; no contraction, as the build sets -ffp-contract=off):
//    - Diameter: q = I / k, C = 1e6 q q (X^3 = 1e6 (I / k)^2), and the ratio G = C / (U U U)
//      to the cube of U = n + 0.5 (or n - 0.5; exact for n < 2^52) take 7 roundings, so the
//      computed G is within 7.01u of the exact ratio. V < U holds when X < U (1 - rho), that
//      is when the exact ratio is below 1 - 3 rho; the computed G <= 1 - m with
//      m = 7 rho + 9u gives that, with the rounding of 1 - m (u/2) included. V > n - 0.5
//      holds when the exact ratio exceeds (1 + 2 rho)^3 <= 1 + 7 rho; G >= 1 + m gives that,
//      with the rounding of 1 + m (u) included.
//    - Melting current: X^ = (k d) sqrt(d) 100 and its ratio to U take 5 roundings (5.01u),
//      and V within rho of X: G <= 1 - m and G >= 1 + m with m = rho + 7u.
// The candidate n itself may come from anywhere (its accuracy only decides how often the check
// declines), since the check alone decides.

namespace {

constexpr double kDoubleRoundoff = 0x1p-53;
constexpr double kExtendedRoundoff = 0x1p-64;

// The largest candidate: n +- 0.5 and its cube stay exact enough (n < 2^52), and H fits
// 64 bits far beyond it.
constexpr double kLargestCandidate = 0x1p51;

// A double's bits and back (std::bit_cast is missing from the C++ library of Emscripten 3.1.6).
std::uint64_t BitsOf(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

double DoubleOf(std::uint64_t bits) {
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// A double that is positive, finite and not subnormal.
bool IsOrdinary(double x) { return x > 0 && std::isnormal(x); }

// The cube root of an ordinary w, within 1e-14: w's bits divided by three give the exponent's
// third and a first value within 3.3%; two Halley steps y (y^3 + 2w) / (2y^3 + w) each cube
// the error. A third step would reach the last few bits, but only a candidate is needed: its
// error stays below 0.01 up to 10^12 hundredths, and the check declines a wrong one.
double CubeRootEstimate(double w) {
    double y = DoubleOf(BitsOf(w) / 3 + 0x2A9F7893782DA1CE);
    for (int step = 0; step < 2; ++step) {
        const double y3 = y * y * y;
        y *= (y3 + 2.0 * w) / (2.0 * y3 + w);
    }
    return y;
}

// An upper bound of |ln x| for an ordinary x = m 2^e, 1 <= m < 2: ln 2 (|e| + 1).
double LnMagnitudeBound(double x) {
    const int e = static_cast<int>((BitsOf(x) >> 52) & 0x7ff) - 1023;
    return 0.7 * (std::abs(e) + 1);
}

// Whether n is the rounding of every value within the bounds, given the computed ratios of the
// value (or its power) to n + 0.5 and n - 0.5, and the margin m of the bounds above.
bool RatiosDecide(double n, double toUpper, double toLower, double margin) {
    return toUpper <= 1.0 - margin && (n == 0 || toLower >= 1.0 + margin);
}

}  // namespace

std::optional<std::int64_t> DiameterHundredthsInDouble(double current, double k) {
#if FLT_EVAL_METHOD != 0
    return std::nullopt;  // doubles evaluated wider: the bounds above do not hold
#else
    if (!IsOrdinary(current) || !IsOrdinary(k)) return std::nullopt;
    const double q = current / k;
    // Tiny quotients: X < 100 * 2^-333, so V is far below half a hundredth.
    if (q < 0x1p-500) return 0;
    if (q > 0x1p64) return std::nullopt;
    const double cube = 1e6 * q * q;
    const double estimate = CubeRootEstimate(cube);
    if (!(estimate <= kLargestCandidate)) return std::nullopt;
    const double n = std::floor(estimate + 0.5);
    const double upper = n + 0.5;
    const double lower = n - 0.5;
    const double rho =
        kExtendedRoundoff * (11.0 * (LnMagnitudeBound(current) + LnMagnitudeBound(k)) + 7.0);
    const double margin = 7.0 * rho + 9.0 * kDoubleRoundoff;
    if (!RatiosDecide(n, cube / (upper * upper * upper), cube / (lower * lower * lower), margin)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(n);
#endif
}

std::optional<std::int64_t> MeltingCurrentHundredthsInDouble(double diameter, double k) {
#if FLT_EVAL_METHOD != 0
    return std::nullopt;
#else
    // Keeps k d, its product with sqrt(d) and X^ normal.
    if (!IsOrdinary(diameter) || diameter > 0x1p60 || !(k >= 0x1p-100 && k <= 0x1p100)) {
        return std::nullopt;
    }
    // Tiny diameters: X < 100 * 2^100 * 2^-900, far below half a hundredth.
    if (diameter < 0x1p-600) return 0;
    const double value = k * diameter * std::sqrt(diameter) * 100.0;
    if (!(value <= kLargestCandidate)) return std::nullopt;
    const double n = std::floor(value + 0.5);
    const double rho = kExtendedRoundoff * (13.0 * LnMagnitudeBound(diameter) + 6.0);
    const double margin = rho + 7.0 * kDoubleRoundoff;
    if (!RatiosDecide(n, value / (n + 0.5), value / (n - 0.5), margin)) return std::nullopt;
    return static_cast<std::int64_t>(n);
#endif
}

}  // namespace fuse
