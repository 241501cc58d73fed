#include "three_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "internal/quadruple.h"

namespace fuse {

void AppendThreeDigits(std::string& out, ThreeDigits value, Utf8Char separator) {
    char digits[3] = {static_cast<char>('0' + value.digits / 100),
                      static_cast<char>('0' + value.digits / 10 % 10),
                      static_cast<char>('0' + value.digits % 10)};
    const int count = digits[2] != '0' ? 3 : digits[1] != '0' ? 2 : 1;  // without trailing zeros
    const int first = value.exponent + 2;  // the first digit's power of ten
    if (first < -5 || first >= 15) {
        out += digits[0];
        if (count > 1) {
            out += separator.view();
            out.append(digits + 1, static_cast<std::size_t>(count - 1));
        }
        out += 'E';
        char exp[12];
        const auto r = std::to_chars(exp, exp + sizeof exp, first);
        out.append(exp, r.ptr);
        return;
    }
    if (first < 0) {
        out += '0';
        out += separator.view();
        out.append(static_cast<std::size_t>(-first - 1), '0');
        out.append(digits, static_cast<std::size_t>(count));
        return;
    }
    const int integerDigits = first + 1;
    if (integerDigits >= 3) {  // an integer: its zeros stay
        out.append(digits, 3);
        out.append(static_cast<std::size_t>(integerDigits - 3), '0');
        return;
    }
    out.append(digits, static_cast<std::size_t>(integerDigits));
    if (count > integerDigits) {
        out += separator.view();
        out.append(digits + integerDigits, static_cast<std::size_t>(count - integerDigits));
    }
}

namespace {

// The powers of ten that every binary format here holds exactly (5^22 < 2^53).
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;

// x * 10^q, by exact powers of ten, each step rounded once and counted in `roundings`. Every
// step goes towards the result, so nothing between x and it can overflow or underflow.
template <class T>
T ScaleByPowerOfTen(T x, int q, int& roundings) {
    for (; q > kLargestExactPower; q -= kLargestExactPower, ++roundings) {
        x *= static_cast<T>(kExactPowers[kLargestExactPower]);
    }
    for (; q < -kLargestExactPower; q += kLargestExactPower, ++roundings) {
        x /= static_cast<T>(kExactPowers[kLargestExactPower]);
    }
    if (q > 0) {
        x *= static_cast<T>(kExactPowers[q]);
        ++roundings;
    } else if (q < 0) {
        x /= static_cast<T>(kExactPowers[-q]);
        ++roundings;
    }
    return x;
}

// The power of ten n of the last of three digits of x^(1/power), and w = x / 10^(power n) in
// [100, 1000)^power as computed, with the roundings of w; the candidate m, 100 to 1000, the
// nearest whole number to w^(1/power) (1000 being 100 at the next power of ten).
template <class T>
struct Scaled {
    int exponent;
    T w;
    int roundings;
    long long digits;
};

template <class T>
T Power(T x, int power) {
    return power == 1 ? x : x * x;
}

template <class T>
Scaled<T> ScaleToThreeDigits(T x, int power) {
    // A first estimate of log10 x from its binary exponent (through long double, whose range
    // holds every x here), within one of the power of ten; the loop below corrects it.
    int binaryExponent = 0;
    if constexpr (std::is_same_v<T, double>) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &x, sizeof bits);
        binaryExponent = static_cast<int>((bits >> 52) & 0x7ff) - 1022;
    } else {
        std::frexp(static_cast<long double>(x), &binaryExponent);
    }
    // floor((e - 1/2) log10 2 / power) in integers, log10 2 as 1233 / 4096 (off by less than
    // 0.1 over long double's exponents); >> of a negative number rounds down.
    Scaled<T> s{};
    s.exponent = (((2 * binaryExponent - 1) * 1233) >> (power == 1 ? 13 : 14)) - 2;
    for (int attempt = 0; attempt < 4; ++attempt) {
        s.roundings = 0;
        s.w = ScaleByPowerOfTen(x, -power * s.exponent, s.roundings);
        if (s.w < Power(static_cast<T>(100), power)) {
            --s.exponent;
        } else if (s.w >= Power(static_cast<T>(1000), power)) {
            ++s.exponent;
        } else {
            break;
        }
    }
    // The nearest whole number to w^(1/power) for w as computed, found in T: a first guess
    // through double, then moved by exact comparisons with the half-way points' powers, so
    // that the rounding of w itself is never lost in the conversion.
    const double guess = static_cast<double>(s.w);
    // Positive and below 10^6: a rounding by truncation, without the library call.
    s.digits = static_cast<long long>((power == 1 ? guess : std::sqrt(guess)) + 0.5);
    const auto halfway = [power](long long m, int side) {
        return Power(static_cast<T>(m) + static_cast<T>(side) / 2, power);
    };
    while (s.w >= halfway(s.digits, 1)) ++s.digits;
    while (s.w < halfway(s.digits, -1)) --s.digits;
    return s;
}

// The three digits of a candidate: 1000 at one power of ten is 100 at the next.
ThreeDigits DigitsOf(long long m, int exponent) {
    if (m >= 1000) return {100, exponent + 1};
    return {static_cast<int>(std::clamp(m, 100LL, 999LL)), exponent};
}

// Why a decision holds. Let u be the format's unit roundoff and X the exact value. x = X (1 + a)
// with |a| <= bound; w is x scaled by r roundings, so w = W (1 + b), W = X / 10^(power n), with
// |b| <= 1.01 (bound + r u) while that is small. The values of Y = X^(1/power) / 10^n from
// m - 1/2 to m + 1/2 round to the candidate m (for 100 and 1000, a value just outside, from
// 99.95 or up to 1005, rounds to the same three digits at the next power of ten, so the
// narrower interval is safe). Their powers L and U are exact, and w lies between them, within
// a factor of 2 of each, so that the distances from w to them are exact (Sterbenz). Were W at
// or above U, w = W (1 + b) would be at least U (1 - |b|): U - w at most U |b|; were W at or
// below L, w - L would be at most L |b|. With M = 1.01 (bound + (r + 2) u), the products U M and L
// M round to more than U |b| and L |b|: distances of at least those put W, and with it Y, strictly
// between L and U. No quotient is taken.
// Digits 0 where it cannot decide.
template <class T>
ThreeDigits Decide(T x, int power, T bound) {
    constexpr ThreeDigits kUndecided{0, 0};
    // Positive and finite in long double (for a double, finite or infinite: the conversion of
    // long double's largest would round to infinity, at run time).
    if constexpr (std::is_same_v<T, double>) {
        if (!(x > 0) || !(x <= std::numeric_limits<double>::infinity())) return kUndecided;
    } else {
        if (!(x > 0) || !(x <= static_cast<T>(std::numeric_limits<long double>::max()))) {
            return kUndecided;
        }
    }
    const Scaled<T> s = ScaleToThreeDigits(x, power);
    if (s.digits < 100 || s.digits > 1000) return kUndecided;
    constexpr T unit = kUnitRoundoff<T>;
    const T margin = static_cast<T>(1.01) * (bound + static_cast<T>(s.roundings + 2) * unit);
    const T m = static_cast<T>(s.digits);
    const T upper = Power(m + static_cast<T>(0.5), power);
    const T lower = Power(m - static_cast<T>(0.5), power);
    if (upper - s.w >= upper * margin && s.w - lower >= lower * margin) {
        return DigitsOf(s.digits, s.exponent);
    }
    return kUndecided;
}

}  // namespace

ThreeDigits DecideThreeDigitsOrZero(double x, int power, double bound) {
    return Decide(x, power, bound);
}

ThreeDigits DecideThreeDigitsOrZero(long double x, int power, long double bound) {
    return Decide(x, power, bound);
}

#if !FUSE_QUADRUPLE_IS_LONG_DOUBLE
ThreeDigits DecideThreeDigitsOrZero(Quadruple x, int power, Quadruple bound) {
    return Decide(x, power, bound);
}
#endif

ThreeDigits NearestThreeDigits(Quadruple x, int power) {
    const Scaled<Quadruple> s = ScaleToThreeDigits(x, power);
    return DigitsOf(s.digits, s.exponent);
}

}  // namespace fuse
