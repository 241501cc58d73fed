#pragma once

// A positive value rounded to three significant digits, and its text.
//
// The text follows the result text's general format (general_number_text.h): plain notation
// from 0.00001 up to below 10^15, the exponent form outside, trailing zeros of the fraction
// removed, then a separator left at the end; an integer keeps its zeros.
//   {123, -2} -> "1.23"   {250, -3} -> "0.25"   {100, -1} -> "10"   {450, 0} -> "450"
//   {123, 2} -> "12300"   {328, -7} -> "0.0000328"   {105, -8} -> "1.05E-6"   {999, 300} ->
//   "9.99E302"
//
// Deciding the digits of a value known only within an error bound: the rounding is taken where
// every value within the bound rounds alike, and declined otherwise (near a half-way point
// between two three-digit values), so that the caller can compute the value more closely.

#include <optional>
#include <string>

#include "internal/quadruple.h"
#include "utf8_char.h"

namespace fuse {

struct ThreeDigits {
    int digits;    // 100 to 999
    int exponent;  // the value is digits * 10^exponent
};

void AppendThreeDigits(std::string& out, ThreeDigits value, Utf8Char separator);

// The three-digit rounding of Y, where X = Y^power (power 1 or 2) is known as `x`, with
// |x - X| <= bound * X, for x positive and finite: the rounding when every such X gives the
// same one, and nothing otherwise. The bound must be far below 10^-3.
// Digits 0 stand for nothing in the forms below: a ThreeDigits comes back in one register, where
// an optional of it would be built in memory and read back whole, a stall on every answer.
ThreeDigits DecideThreeDigitsOrZero(double x, int power, double bound);
ThreeDigits DecideThreeDigitsOrZero(long double x, int power, long double bound);
#if !FUSE_QUADRUPLE_IS_LONG_DOUBLE
ThreeDigits DecideThreeDigitsOrZero(Quadruple x, int power, Quadruple bound);
#endif

template <class T>
std::optional<ThreeDigits> DecideThreeDigits(T x, int power, T bound) {
    const ThreeDigits d = DecideThreeDigitsOrZero(x, power, bound);
    if (d.digits == 0) return std::nullopt;
    return d;
}

// The three-digit rounding of x^(1/power) as computed (a value half-way goes up): for a value
// that no bound decides, even in quadruple precision.
ThreeDigits NearestThreeDigits(Quadruple x, int power);

}  // namespace fuse
