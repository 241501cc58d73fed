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
#include <limits>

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

template <class T>
T AtanhOverZ(T w) {
    static constexpr SeriesCoefficients<T> kCoefficients;
    // j with w <= 2^-j, from w's binary exponent (through double, whose range holds w <= 1/9
    // down to 2^-1022; below that one term is plenty).
    int j = 0;
    std::frexp(static_cast<double>(w), &j);
    j = j < -1000 ? 1000 : -j;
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

template <class T>
T Magnitude(T x) {
    return x < 0 ? -x : x;
}

// Kept inline: each answer takes a dozen of these.
template <class T>
[[gnu::always_inline]] inline Bounded<T> operator+(Bounded<T> a, Bounded<T> b) {
    const T v = a.v + b.v;
    // Operands of one sign do not cancel: the larger bound and the rounding.
    if ((a.v >= 0) == (b.v >= 0) && v != 0) return {v, (a.e > b.e ? a.e : b.e) + 1};
    const T spread = Magnitude(a.v) * a.e + Magnitude(b.v) * b.e;
    // A zero that no error can reach is exact; one that an error reaches is known to nothing.
    if (v == 0) {
        return {v, spread == 0 ? T(0) : static_cast<T>(std::numeric_limits<double>::infinity())};
    }
    return {v, spread / Magnitude(v) + 1};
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
    // |z| <= 1/3 told by a product, so that the logarithm's branch takes no quotient for it.
    if (3 * Magnitude(difference.v) <= sum.v) {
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
        const Bounded<T> series{AtanhOverZ(w), static_cast<T>(4.6) + wError / 2 / u};
        return Bounded<T>{2 * series.v, series.e} / sum;
    }
    const bool above = difference.v > 0;
    const Bounded<T> ratio = above ? a / b : b / a;
    // Beyond the range (a zero or infinite operand where the caller has no use for the answer).
    if (!(ratio.v > 0 && ratio.v < static_cast<T>(std::numeric_limits<double>::infinity()))) {
        return {static_cast<T>(std::numeric_limits<double>::quiet_NaN()),
                static_cast<T>(std::numeric_limits<double>::infinity())};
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
