#pragma once

// Values with a bound of their relative error, carried through each step of a formula: the
// running error analysis of the heat balance's answers (heat_balance.cpp), in double, long
// double or quadruple precision. Only +, -, *, / enter, each rounded correctly to nearest, so
// that the bounds hold on every platform.
//
// A Bounded value v stands for an exact value V with |v - V| <= e u |V|, u the format's unit
// roundoff, to first order in u: a product or a quotient adds the operands' bounds and one
// rounding; a sum of two values of any sign gives (|a| ea + |b| eb) / |a + b| + 1, which
// measures the cancellation where there is one. The second-order terms are covered by taking
// 1.01 times the bound where it decides, and by deciding nothing where e u exceeds 2^-20.
// Infinities and NaNs come from double's: std::numeric_limits knows nothing of __float128.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "quadruple.h"

namespace fuse {

// π/4 and ln 2 as sums of three doubles, each the rounding of what the previous ones leave:
// exact in quadruple precision up to the last, so that the sum in any of the formats here is
// within one rounding of the constant.
template <class T>
T QuarterPi() {
    return static_cast<T>(0x1.921fb54442d18p-1) + static_cast<T>(0x1.1a62633145c07p-55) +
           static_cast<T>(-0x1.f1976b7ed8fbcp-111);
}

template <class T>
T Ln2() {
    return static_cast<T>(0x1.62e42fefa39efp-1) + static_cast<T>(0x1.abc9e3b39803fp-56) +
           static_cast<T>(0x1.7b57a079a1934p-111);
}

// atanh(z) / z for |z| <= 1/3: 1 + w/3 + w^2/5 + ..., w = z^2 <= 1/9, by Horner's rule in two
// chains (below), with enough terms that the rest stays below a hundredth of u (for w <= 2^-j,
// (bits + 7) / j of them), each coefficient rounded once from 1 / (2n + 1).
template <class T>
inline constexpr int kSeriesTerms = (kSignificandBits<T> + 7) / 3 + 1;

template <class T>
struct SeriesCoefficients {
    T values[kSeriesTerms<T> + 1];  // one more for the two chains' even count
    constexpr SeriesCoefficients() : values() {
        for (int n = 0; n <= kSeriesTerms<T>; ++n)
            values[n] = static_cast<T>(1) / static_cast<T>(2 * n + 1);
    }
};

// The exponent e of a positive normal double x = f 2^e, f in [1/2, 1), as std::frexp gives it,
// read from the bits without a library call (for a subnormal, -1022: still at most 2^e).
inline int BinaryExponent(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return static_cast<int>((bits >> 52) & 0x7ff) - 1022;
}

template <class T>
T AtanhOverZ(T w) {
    static constexpr SeriesCoefficients<T> kCoefficients;
    // j with w <= 2^-j, from w's binary exponent (through double, whose range holds w <= 1/9
    // down to 2^-1022; below that, and for 0, j = 1022 and one term is plenty).
    const int j = -BinaryExponent(static_cast<double>(w));
    int terms = j >= 3 ? (kSignificandBits<T> + 7 + j - 1) / j + 1 : kSeriesTerms<T>;
    if (terms > kSeriesTerms<T>) terms = kSeriesTerms<T>;
    terms += terms & 1;
    // Two chains in w^2, the even and the odd coefficients, for twice the speed; each step
    // still adds u to the coefficient and to its chain's sum, and the two are joined with two
    // roundings more: within 4.6 u.
    const T w2 = w * w;
    T even = 0;
    T odd = 0;
    for (int n = terms - 2; n >= 0; n -= 2) {
        even = kCoefficients.values[n] + w2 * even;
        odd = kCoefficients.values[n + 1] + w2 * odd;
    }
    return even + w * odd;
}

// atanh z for |z| <= 1/3.
template <class T>
T Atanh(T z) {
    return z * AtanhOverZ(z * z);
}

// AtanhOverZ in double for w <= 2^-14 (|z| <= 1/128), where six terms are the count above:
// the same two chains, unrolled, with no loop to leave.
inline double AtanhOverZSmall(double w) {
    static constexpr SeriesCoefficients<double> kCoefficients;
    const double* c = kCoefficients.values;
    const double w2 = w * w;
    const double even = c[0] + w2 * (c[2] + w2 * c[4]);
    const double odd = c[1] + w2 * (c[3] + w2 * c[5]);
    return even + w * odd;
}

// ln(1 + i/32), i = 0 to 32, each the double nearest the exact value (written from 60-digit
// logarithms; tests/bounded_log_test.cpp checks each against MPFR).
inline constexpr double kLnOfThirtySeconds[33] = {
    0x0.0p+0,               0x1.f829b0e783300p-6, 0x1.f0a30c01162a6p-5, 0x1.6f0d28ae56b4cp-4,
    0x1.e27076e2af2e6p-4,   0x1.29552f81ff523p-3, 0x1.5ff3070a793d4p-3, 0x1.9525a9cf456b4p-3,
    0x1.c8ff7c79a9a22p-3,   0x1.fb9186d5e3e2bp-3, 0x1.1675cababa60ep-2, 0x1.2e8e2bae11d31p-2,
    0x1.4618bc21c5ec2p-2,   0x1.5d1bdbf5809cap-2, 0x1.739d7f6bbd007p-2, 0x1.89a3386c1425bp-2,
    0x1.9f323ecbf984cp-2,   0x1.b44f77bcc8f63p-2, 0x1.c8ff7c79a9a22p-2, 0x1.dd46a04c1c4a1p-2,
    0x1.f128f5faf06edp-2,   0x1.02552a5a5d0ffp-1, 0x1.0be72e4252a83p-1, 0x1.154c3d2f4d5eap-1,
    0x1.1e85f5e7040d0p-1,   0x1.2795e1289b11bp-1, 0x1.307d7334f10bep-1, 0x1.393e0d3562a1ap-1,
    0x1.41d8fe84672aep-1,   0x1.4a4f85db03ebbp-1, 0x1.52a2d265bc5abp-1, 0x1.5ad404c359f2dp-1,
    0x1.62e42fefa39efp-1};

// ln r for a double r >= 1, within 10 u of it. r = 2^j s, s in [1, 2) read from the bits, and
// c = 1 + i/32 the nearest of the table's points to s: ln r = j ln 2 + ln c + 2 atanh(z),
// z = (s - c) / (s + c), where s - c is exact (c/2 <= s <= 2c) and |z| <= 1/128, so that the
// series needs three steps. The error: z within 2 roundings and the series within 4.6 u, so
// 2 atanh(z) within 7.7 u of itself, and |2 atanh(z)| <= 2^-6; ln c within u/2, j ln 2 within
// 2 u, and two sums of terms that do not cancel beyond this: for j >= 1 (ln r >= ln 2) the
// sum is within 4.3 u; for j = 0 and i = 0 it is 2 atanh(z) alone, within 7.7 u; for j = 0
// and i >= 1, s >= 1 + 1/64 and ln c <= 2.02 ln r, within 1.01 + 7.85 + 1 u.
struct LnOfRatio {
    double ln;
    double reciprocalBound;  // at least 1 / ln: the factor of the ratio's own relative error
};

inline LnOfRatio LnAtLeastOne(double r) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &r, sizeof bits);
    const int j = static_cast<int>(bits >> 52) - 1023;
    const std::uint64_t fraction = bits & 0x000f'ffff'ffff'ffffULL;
    const int i = static_cast<int>((fraction + (1ULL << 46)) >> 47);  // round((s - 1) * 32)
    double s = 0;
    bits = fraction | 0x3ff0'0000'0000'0000ULL;
    std::memcpy(&s, &bits, sizeof s);
    const double c = 1 + i * 0x1p-5;
    const double ln = j * Ln2<double>() + kLnOfThirtySeconds[i];
    const double z = (s - c) / (s + c);
    const double result = ln + 2 * z * AtanhOverZSmall(z * z);
    // 1 / ln r, without a quotient where it can: ln r >= j ln 2 >= 1 / 1.45 for j >= 1, and
    // ln 1.0157 > 1 / 65 (LnRatioOverDifference brings ratios from (1 + 1/128) / (1 - 1/128)
    // = 1.01575 here); below that, the quotient.
    return {result, j > 0 ? 1.45 : r >= 1.0157 ? 65.0 : 1.01 / result};
}

template <class T>
struct Bounded {
    T v;  // the value as computed
    T e;  // the bound of its relative error, in units of u
};

template <class T>
Bounded<T> Exact(double x) {
    return {static_cast<T>(x), 0};
}

template <class T>
Bounded<T> operator*(Bounded<T> a, Bounded<T> b) {
    return {a.v * b.v, a.e + b.e + 1};
}

template <class T>
Bounded<T> operator/(Bounded<T> a, Bounded<T> b) {
    return {a.v / b.v, a.e + b.e + 1};
}

// 1 / a: a quotient that can be taken before the value it will multiply is known.
template <class T>
Bounded<T> Reciprocal(Bounded<T> a) {
    return {1 / a.v, a.e + 1};
}

template <class T>
T Magnitude(T x) {
    if constexpr (std::is_same_v<T, double> || std::is_same_v<T, long double>) {
        return std::fabs(x);  // one instruction rather than a branch
    } else {
        return x < 0 ? -x : x;
    }
}

// Kept inline: each answer takes a dozen of these.
template <class T>
[[gnu::always_inline]] inline Bounded<T> operator+(Bounded<T> a, Bounded<T> b) {
    const T v = a.v + b.v;
    // Operands of one sign do not cancel: the larger bound and the rounding.
    if ((a.v >= 0) == (b.v >= 0) && v != 0) return {v, (a.e > b.e ? a.e : b.e) + 1};
    // Exact operands (as the inputs and constants are) leave only the rounding: no quotient.
    // In double, where the attempt is inlined whole and the test folds away; in the other
    // formats, rare, it would only add code.
    if constexpr (std::is_same_v<T, double>) {
        if (a.e == 0 && b.e == 0 && v != 0) return {v, 1};
    }
    const T spread = Magnitude(a.v) * a.e + Magnitude(b.v) * b.e;
    // A zero that no error can reach is exact; one that an error reaches is known to nothing.
    if (v == 0) {
        return {v, spread == 0 ? T(0) : static_cast<T>(std::numeric_limits<double>::infinity())};
    }
    return {v, spread / Magnitude(v) + 1};
}

template <class T>
Bounded<T> operator-(Bounded<T> a) {
    return {-a.v, a.e};
}

template <class T>
[[gnu::always_inline]] inline Bounded<T> operator-(Bounded<T> a, Bounded<T> b) {
    return a + Bounded<T>{-b.v, b.e};
}

// The bound as a relative error, padded for the second-order terms; nothing (infinity) where
// the first-order analysis no longer holds.
template <class T>
T RelativeBound(Bounded<T> x) {
    const T bound = static_cast<T>(1.01) * x.e * kUnitRoundoff<T>;
    return bound <= static_cast<T>(0x1p-20)
               ? bound
               : static_cast<T>(std::numeric_limits<double>::infinity());
}

// The sign of the exact value: +1 or -1 where the bound decides it, 0 for an exact zero, and
// nothing where it cannot tell.
template <class T>
bool SignKnown(Bounded<T> x) {
    return x.v == 0 ? x.e == 0 : RelativeBound(x) < 1;
}

// ln(A / B) / (A - B) for A, B > 0, with A - B given as `difference` (computed without the
// cancellation of A - B where the caller can). Where z = (A - B) / (A + B) is at most 1/3 in
// size, 2 atanh(z) / z / (A + B): the series in z^2, so that neither a small A - B nor its
// error (multiplied by about 2 z^2 / 3) costs anything. Above, the logarithm by exact halvings
// of the ratio into 2^j s, s in [√½, √2): ln r = j ln 2 + 2 atanh((s - 1) / (s + 1)), within
// 7 u of ln r >= ln 2 besides the ratio's own error (r's bound, divided by ln r).
template <class T>
Bounded<T> LnRatioOverDifference(Bounded<T> a, Bounded<T> b, Bounded<T> difference) {
    constexpr T u = kUnitRoundoff<T>;
    const Bounded<T> sum = a + b;
    // |z| <= 1/3 told by a product, so that the logarithm's branch takes no quotient for it;
    // in double, where the logarithm's branch is short (LnAtLeastOne), |z| <= 1/128.
    constexpr T kSeriesLimit = std::is_same_v<T, double> ? 128 : 3;
    if (kSeriesLimit * Magnitude(difference.v) <= sum.v) {
        const T z = difference.v / sum.v;
        // The absolute error of z: from the difference's (or, for a zero difference, the
        // operands' own) and the sum's, and its rounding.
        const T differenceError = difference.v == 0 ? (a.e + b.e) * u * Magnitude(sum.v) / 2
                                                    : Magnitude(difference.v) * difference.e * u;
        const T zError =
            static_cast<T>(1.01) * (differenceError / sum.v + Magnitude(z) * (sum.e + 1) * u);
        const T w = z * z;
        const T wError = 2 * Magnitude(z) * zError + zError * zError + w * u;
        // d/dw of the series is below 1/2 for w <= 1/9 (and z a rounding above 1/3 at most
        // changes that by nothing that counts), and the series is at least 1.
        const T atanhOverZ = [w] {
            if constexpr (std::is_same_v<T, double>) return AtanhOverZSmall(w);
            return AtanhOverZ(w);
        }();
        const Bounded<T> series{atanhOverZ, static_cast<T>(4.6) + wError / 2 / u};
        if constexpr (std::is_same_v<T, double>) {
            // The sum's reciprocal is taken while the series is summed: a product at the end.
            return Bounded<T>{2 * series.v, series.e} * Reciprocal(sum);
        }
        return Bounded<T>{2 * series.v, series.e} / sum;
    }
    const bool above = difference.v > 0;
    const Bounded<T> ratio = above ? a / b : b / a;
    // Beyond the range (a zero or infinite operand where the caller has no use for the answer).
    if (!(ratio.v > 0 && ratio.v < static_cast<T>(std::numeric_limits<double>::infinity()))) {
        return {static_cast<T>(std::numeric_limits<double>::quiet_NaN()),
                static_cast<T>(std::numeric_limits<double>::infinity())};
    }
    if constexpr (std::is_same_v<T, double>) {
        // A ratio below 1 here has a difference of the wrong sign, which its bound cannot
        // hold: nothing to decide.
        if (!(ratio.v >= 1 && ratio.v <= std::numeric_limits<double>::max())) {
            return {std::numeric_limits<double>::quiet_NaN(),
                    std::numeric_limits<double>::infinity()};
        }
        const Bounded<T> reciprocal = Reciprocal(difference);  // while the logarithm runs
        const LnOfRatio ln = LnAtLeastOne(ratio.v);
        return Bounded<T>{above ? ln.ln : -ln.ln, 10 + ratio.e * ln.reciprocalBound} * reciprocal;
    }
    int j = 0;
    T s = ratio.v;
    constexpr T kBig = static_cast<T>(0x1p60);
    constexpr T kSmall = static_cast<T>(0x1p-60);
    for (; s >= kBig; s *= kSmall) j += 60;  // exact scalings by powers of two
    for (; s >= 2; s *= static_cast<T>(0.5)) ++j;
    if (s > static_cast<T>(1.4142135623730950488)) {
        s *= static_cast<T>(0.5);
        ++j;
    }
    const T ln = static_cast<T>(j) * Ln2<T>() + 2 * Atanh((s - 1) / (s + 1));
    const Bounded<T> lnRatio{above ? ln : -ln, 7 + ratio.e / ln};
    return lnRatio / difference;
}

}  // namespace fuse
