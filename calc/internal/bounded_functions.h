#pragma once

// exp and the power series of cosh, cos and their companions on Bounded values (bounded.h),
// with bounds of their own error, for the wire between terminals (terminal_wire_model.h). As
// everywhere in the decided answers, only +, -, *, / and exact scalings by powers of two enter.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "bounded.h"
#include "quadruple.h"

namespace fuse {

// 2^n exactly in T, within T's range: in double, from its bits where it is a normal number.
template <class T>
T PowerOfTwo(int n) {
    if constexpr (std::is_same_v<T, double>) {
        if (n >= -1022 && n <= 1023) {
            // By memcpy, not std::bit_cast, which Emscripten's C++ library lacks.
            const std::uint64_t bits = static_cast<std::uint64_t>(n + 1023) << 52;
            double p;
            std::memcpy(&p, &bits, sizeof p);
            return p;
        }
    }
    T p = 1;
    for (; n > 1000; n -= 1000) p *= static_cast<T>(0x1p1000);
    for (; n < -1000; n += 1000) p *= static_cast<T>(0x1p-1000);
    return p * static_cast<T>(std::ldexp(1.0, n));
}

// The series' coefficients in T, each from the one before by one quotient (so 1 / k! within
// k u of itself): 1 / k!, 1 / (2k)! and 1 / (2k + 1)!.
template <class T>
struct SeriesTables {
    static constexpr int kSize = 80;
    T factorial[kSize];      // 1 / k!
    T evenFactorial[kSize];  // 1 / (2k)!
    T oddFactorial[kSize];   // 1 / (2k + 1)!
    constexpr SeriesTables() : factorial(), evenFactorial(), oddFactorial() {
        factorial[0] = evenFactorial[0] = oddFactorial[0] = 1;
        for (int k = 1; k < kSize; ++k) {
            factorial[k] = factorial[k - 1] / static_cast<T>(k);
            evenFactorial[k] = evenFactorial[k - 1] / static_cast<T>((2 * k - 1) * (2 * k));
            oddFactorial[k] = oddFactorial[k - 1] / static_cast<T>((2 * k) * (2 * k + 1));
        }
    }
};

template <class T>
inline constexpr SeriesTables<T> kSeriesTables{};

// exp(x). x = n ln 2 + r with |r| <= 0.35 and exp(r) by Horner's rule on the coefficients 1 / k!
// (the terms beyond it below u / 64). The bound: x's own error is an absolute error |x| e u of
// the exponent; r is within (2 |n| ln 2 + |r|) u (ln 2 within u, the product and the difference
// one rounding each); Horner's rule within 5 u (each step adds at most 2 u, and its coefficient's
// k u, weighted by r^k / k!). Beyond
// the range of T's exponents, nothing can be decided (an infinite bound); an exponent below
// -700 (-11000 in the wider formats) gives an exact 0, an error below 10^-304 of 1 that no
// answer here can see.
template <class T>
Bounded<T> ExpOf(Bounded<T> x) {
    // The exponents whose result T holds as a normal number: double's, or the wider ones'.
    constexpr T kLimit = std::is_same_v<T, double> ? 700 : 11000;
    if (!(x.v < kLimit)) {
        return {static_cast<T>(std::numeric_limits<double>::infinity()),
                static_cast<T>(std::numeric_limits<double>::infinity())};
    }
    if (x.v < -kLimit) return {static_cast<T>(0.0), static_cast<T>(0.0)};
    const double xd = static_cast<double>(x.v);
    // n nearest x / ln 2, rounding half away from 0 (a sum a tie away from .5 may round to the
    // next n: r is then still within ln 2 / 2 of 0, below 0.35).
    const double ratio = xd * 1.4426950408889634;
    const int n = static_cast<int>(ratio + (ratio >= 0 ? 0.5 : -0.5));
    const T r = x.v - static_cast<T>(n) * Ln2<T>();
    constexpr int kTerms = kSignificandBits<T> > 64 ? 26 : kSignificandBits<T> > 53 ? 17 : 15;
    const T* c = kSeriesTables<T>.factorial;
    T sum = c[kTerms];
    for (int k = kTerms - 1; k >= 0; --k) sum = c[k] + r * sum;
    const T scaled = sum * PowerOfTwo<T>(n);
    const T e = Magnitude(x.v) * x.e + static_cast<T>(1.5) * std::abs(n) + 6;
    return {scaled, e};
}

// The even series of w, f(w) = sum of w^k / (2k + first)! for k >= 0: with first 0 it is
// cosh(sqrt(w)) for w >= 0 and cos(sqrt(-w)) for w < 0; with first 1, sinh(z) / z and
// sin(z) / z of the same z. Summed term by term until the terms fall below u / 64 of the sum;
// each term (its coefficient within 2k u, w^k within k u) is within 3k u of itself and each
// partial sum adds u, so that the sum is within
// (4K + 4) u times the sum of the terms' sizes, K terms. w's own error moves f by at most
// |w f'(w)| e u, where |w f'| is at most the sum of k |w^k| / (2k + first)!, summed alongside.
// For w from -400 to 16.
template <class T>
Bounded<T> EvenSeries(Bounded<T> w, int first) {
    const T u = kUnitRoundoff<T>;
    const T* c = first == 0 ? kSeriesTables<T>.evenFactorial : kSeriesTables<T>.oddFactorial;
    T power = 1;
    T sum = 1;
    T sizes = 1;
    T slope = 0;  // sum of k |term_k|
    const T size0 = Magnitude(w.v);
    int k = 1;
    for (; k < SeriesTables<T>::kSize; ++k) {
        power *= w.v;
        const T term = c[k] * power;
        sum += term;
        const T size = Magnitude(term);
        sizes += size;
        slope += static_cast<T>(k) * size;
        if (size < u / 64 * Magnitude(sum) && static_cast<T>(k) * static_cast<T>(k) > size0) break;
    }
    if (sum == 0) {
        return {sum, static_cast<T>(std::numeric_limits<double>::infinity())};
    }
    const T e = ((4 * k + 4) * sizes + slope * w.e * static_cast<T>(1.01)) / Magnitude(sum) + 1;
    return {sum, e};
}

// sqrt(x) for x > 0: the double (or long double) root, then two of Newton's steps in T (each
// doubles the correct bits, to beyond T's), within 2 u of the root besides half x's error.
template <class T>
Bounded<T> SqrtOf(Bounded<T> x) {
    // The start in double, or in long double for the wider formats' range.
    T s = std::is_same_v<T, double> ? static_cast<T>(std::sqrt(static_cast<double>(x.v)))
                                    : static_cast<T>(std::sqrt(static_cast<long double>(x.v)));
    if constexpr (!std::is_same_v<T, double>) {
        s = (s + x.v / s) / 2;
        s = (s + x.v / s) / 2;
    }
    return {s, x.e / 2 + 2};
}

}  // namespace fuse
