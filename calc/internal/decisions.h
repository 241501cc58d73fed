#pragma once

// The decisions that every heat-balance answer takes from a Bounded value (bounded.h): its three
// digits, a comparison with an exact limit, its sign, and whether a time lies outside the
// adiabatic law's published range. Each returns nothing where the bound cannot tell, except at
// the last attempt (decide.h), which takes the computed value.

#include <cmath>
#include <cstdint>
#include <optional>

#include "../heat_balance.h"
#include "../three_digits.h"
#include "../three_digits_value.h"
#include "bounded.h"
#include "quadruple.h"

namespace fuse {

inline constexpr double kLongestInRange = 10.0;    // s: the adiabatic law's published range ends here
inline constexpr double kShortestInRange = 0.001;  // and starts here (Onderdonk's 1 ms to 10 s)

// The three digits of x^(1/power), or digits 0 where the bound cannot tell (not an optional:
// see DecideThreeDigitsOrZero).
template <class T>
ThreeDigits DigitsOrZero(Bounded<T> x, int power, bool last) {
    const T bound = RelativeBound(x);
    if (bound < static_cast<T>(1e-4)) {
        const ThreeDigits d = DecideThreeDigitsOrZero(x.v, power, bound);
        if (d.digits != 0) return d;
    }
    if (!last) return ThreeDigits{0, 0};
    return NearestThreeDigits(static_cast<Quadruple>(x.v), power);
}

template <class T>
std::optional<ThreeDigits> DigitsOf(Bounded<T> x, int power, bool last) {
    const ThreeDigits d = DigitsOrZero(x, power, last);
    if (d.digits == 0) return std::nullopt;
    return d;
}

// Whether x is above the exact `limit` (nothing where the bound cannot tell); `last` takes the
// computed comparison.
template <class T>
std::optional<bool> Above(Bounded<T> x, Bounded<T> limit, bool last) {
    // Compared by products, which round once each: no quotient.
    const T margin = RelativeBound(x) + RelativeBound(limit) + 4 * kUnitRoundoff<T>;
    if (x.v >= limit.v * (1 + margin)) return true;
    if (x.v <= limit.v * (1 - margin)) return false;
    if (!last) return std::nullopt;
    return x.v > limit.v;
}

// Whether a time in s lies outside 1 ms to 10 s.
template <class T>
std::optional<bool> OutOfRange(Bounded<T> seconds, bool last) {
    // Well inside, as nearly every time is: one comparison each way.
    if (seconds.v > static_cast<T>(0.0011) && seconds.v < static_cast<T>(9.9) &&
        RelativeBound(seconds) < static_cast<T>(0.01)) {
        return false;
    }
    const std::optional<bool> above = Above(seconds, Exact<T>(kLongestInRange), last);
    if (!above || *above) return above;
    const std::optional<bool> atLeast = Above(seconds * Exact<T>(1000.0), Exact<T>(1.0), last);
    if (!atLeast) return std::nullopt;
    return !*atLeast;
}

// The sign of x: where the bound cannot tell, nothing, or at the last step the computed one
// (zero counts as not positive).
template <class T>
std::optional<bool> Positive(Bounded<T> x, bool last) {
    if (SignKnown(x) || last) return x.v > 0;
    return std::nullopt;
}

// 10^0 to 10^22, each exact in double.
inline constexpr double kTenToThe[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// 10^n as a Bounded value, by exact powers of ten up to 10^22.
template <class T>
Bounded<T> PowerOfTen(int n) {
    Bounded<T> p = Exact<T>(1.0);
    for (; n > 22; n -= 22) p = p * Exact<T>(1e22);
    for (; n < -22; n += 22) p = p / Exact<T>(1e22);
    if (n > 0) p = p * Exact<T>(kTenToThe[n]);
    if (n < 0) p = p / Exact<T>(kTenToThe[-n]);
    return p;
}

// The decimal places of the melting point (2 for 231.93, 0 for 1538).
inline int MeltingPointPlaces(double meltingPoint) {
    double scale = 1;
    for (int places = 0; places < 6; ++places, scale *= 10) {
        if (std::nearbyint(meltingPoint * scale) / scale == meltingPoint) return places;
    }
    return 6;
}

// A positive x rounded to a whole number of 10^-places, or nothing where the bound cannot tell
// (at the last attempt, the computed rounding).
template <class T>
std::optional<std::int64_t> RoundedAtPlaces(Bounded<T> x, int places, bool last) {
    const Bounded<T> scaled = x * PowerOfTen<T>(places);
    const T v = scaled.v;
    const T bound = RelativeBound(scaled) * v;
    const auto n = static_cast<std::int64_t>(v + static_cast<T>(0.5));
    const T below = static_cast<T>(n) - static_cast<T>(0.5);
    if ((v - below > bound && below + 1 - v > bound) || last) return n;
    return std::nullopt;
}

// A steady temperature that does not melt the wire, into `c` for its answer: three digits, or
// where those would read above the melting point, the melting point's own places
// (heat_balance.h). False where the bound cannot tell. Written field by field into the caller's
// answer: a Celsius built apart and copied costs more than the decision.
template <class T>
bool SteadyCelsiusInto(Celsius& c, Bounded<T> x, double meltingPoint, bool last) {
    if (x.v == 0 && x.e == 0) {
        c.zero = true;
        return true;
    }
    c.negative = x.v < 0;
    c.magnitude = DigitsOrZero(Bounded<T>{Magnitude(x.v), x.e}, 1, last);
    if (c.magnitude.digits == 0) return false;
    if (!c.negative && ThreeDigitsNearest(c.magnitude) > meltingPoint) {
        c.finePlaces = MeltingPointPlaces(meltingPoint);
        const std::optional<std::int64_t> fine = RoundedAtPlaces(x, c.finePlaces, last);
        if (!fine) return false;
        c.fine = *fine;
    }
    return true;
}

}  // namespace fuse
