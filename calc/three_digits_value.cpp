#include "three_digits_value.h"

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

#include "decimal_reader.h"
#include "nearest_double.h"

namespace fuse {
namespace {

// The powers of ten that a double holds exactly.
constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// a b as hi + lo exactly (Dekker's product, by Veltkamp's split: no fused multiply-add).
void ExactProduct(double a, double b, double& hi, double& lo) {
    const auto split = [](double x, double& high, double& low) {
        const double c = 134217729.0 * x;  // 2^27 + 1
        high = c - (c - x);
        low = x - high;
    };
    double ah = 0, al = 0, bh = 0, bl = 0;
    split(a, ah, al);
    split(b, bh, bl);
    hi = a * b;
    lo = ((ah * bh - hi) + ah * bl + al * bh) + al * bl;
}

std::optional<double> Direct(ThreeDigits value) {
    const double digits = value.digits;
    // digits 10^n below 2^53: exact.
    if (value.exponent >= 0 && value.exponent <= 12) return digits * kPowers[value.exponent];
    if (value.exponent < 0 && value.exponent >= -22) {
        // The reader's quotient, rounded to 64 bits and then to double, is q unless the exact
        // quotient lies within 2^-11 of a unit in q's last place from a half-way point; its
        // distance from q is the remainder (exact, from the exact product) over the divisor.
        const double divisor = kPowers[-value.exponent];
        const double q = digits / divisor;
        double hi = 0, lo = 0;
        ExactProduct(q, divisor, hi, lo);
        const double distance = std::fabs(((digits - hi) - lo) / divisor);
        int e = 0;
        std::frexp(q, &e);
        const double halfUnit = std::ldexp(1.0, e - 54);
        if (std::fabs(distance - halfUnit) > halfUnit * 0x1p-6) return q;
    }
    return std::nullopt;
}

}  // namespace

double ThreeDigitsAsRead(ThreeDigits value) {
    if (const auto direct = Direct(value)) return *direct;
    std::string text;
    AppendThreeDigits(text, value, Utf8Char(U'.'));
    return StoreAsDouble(ReadDecimal(text).value);
}

double ThreeDigitsNearest(ThreeDigits value) {
    const double digits = value.digits;
    // Exact operands, one rounding (FLT_EVAL_METHOD 0 on every target but 32-bit x86).
#if FLT_EVAL_METHOD == 0
    if (value.exponent >= 0 && value.exponent <= 22) return digits * kPowers[value.exponent];
    if (value.exponent < 0 && value.exponent >= -22) return digits / kPowers[-value.exponent];
#endif
    std::string text;
    AppendThreeDigits(text, value, Utf8Char(U'.'));
    return NearestDouble(text);
}

}  // namespace fuse
