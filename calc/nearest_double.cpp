#include "nearest_double.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "arithmetic_error.h"
#include "decimal_reader.h"

namespace fuse {
namespace {

// A whole number of any size, as 32-bit limbs, the lowest first; only what the rounding needs.
class Natural {
public:
    explicit Natural(std::uint32_t v = 0) {
        if (v != 0) limbs_.push_back(v);
    }

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t t = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void MultiplyByPowerOfTen(int n) {
        for (; n >= 9; n -= 9) MultiplyAdd(1'000'000'000, 0);
        std::uint32_t rest = 1;
        for (; n > 0; --n) rest *= 10;
        MultiplyAdd(rest, 0);
    }

    void ShiftLeft(int bits) {
        if (limbs_.empty() || bits == 0) return;
        const int words = bits / 32;
        const int shift = bits % 32;
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(words), 0u);
        if (shift == 0) return;
        std::uint32_t carry = 0;
        for (std::size_t i = static_cast<std::size_t>(words); i < limbs_.size(); ++i) {
            const std::uint32_t limb = limbs_[i];
            limbs_[i] = (limb << shift) | carry;
            carry = limb >> (32 - shift);
        }
        if (carry != 0) limbs_.push_back(carry);
    }

    int Bits() const {
        if (limbs_.empty()) return 0;
        int bits = static_cast<int>(limbs_.size() - 1) * 32;
        for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1) ++bits;
        return bits;
    }

    bool IsZero() const { return limbs_.empty(); }

    // this >= other << shift (in limbs of 32 bits: `words`).
    int CompareShifted(const Natural& other, int words) const {
        const std::size_t otherSize = other.limbs_.size() + static_cast<std::size_t>(words);
        if (limbs_.size() != otherSize) return limbs_.size() < otherSize ? -1 : 1;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            const std::uint32_t o = i >= static_cast<std::size_t>(words)
                                        ? other.limbs_[i - static_cast<std::size_t>(words)]
                                        : 0u;
            if (limbs_[i] != o) return limbs_[i] < o ? -1 : 1;
        }
        return 0;
    }

    // this -= other, for this >= other.
    void Subtract(const Natural& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t t = static_cast<std::int64_t>(limbs_[i]) - borrow -
                             (i < other.limbs_.size() ? other.limbs_[i] : 0);
            borrow = t < 0 ? 1 : 0;
            if (t < 0) t += std::int64_t{1} << 32;
            limbs_[i] = static_cast<std::uint32_t>(t);
        }
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

    // The quotient by `divisor`, which must be below 2^63; the remainder stays here.
    std::uint64_t DivideSmallQuotient(Natural divisor) {
        std::uint64_t quotient = 0;
        const int top = Bits() - divisor.Bits() + 1;
        if (top < 0) return 0;
        divisor.ShiftLeft(top);
        for (int bit = top; bit >= 0; --bit) {
            quotient <<= 1;
            if (CompareShifted(divisor, 0) >= 0) {
                Subtract(divisor);
                quotient |= 1;
            }
            divisor.ShiftRightOne();
        }
        return quotient;
    }

private:
    void ShiftRightOne() {
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            limbs_[i] >>= 1;
            if (i + 1 < limbs_.size()) limbs_[i] |= limbs_[i + 1] << 31;
        }
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// digits * 10^exponent rounded to the nearest double, ties to even, for digits without leading
// or trailing zeros.
double Nearest(std::string_view digits, int exponent, bool& underflow) {
    const int count = static_cast<int>(digits.size());
#if FLT_EVAL_METHOD == 0
    // Both operands exact, so one correctly rounded operation (Clinger's fast path); not where
    // double arithmetic is carried out wider and rounded twice (x87).
    if (count <= 15 && exponent >= -22 && exponent <= 22) {
        double d = 0;
        for (char c : digits) d = d * 10 + (c - '0');
        return exponent < 0 ? d / kExactPowersOfTen[-exponent] : d * kExactPowersOfTen[exponent];
    }
#endif
    // Beyond 10^309 it overflows, below 10^-324 (under half the least subnormal) it is 0.
    if (count + exponent > 310) throw FloatingPointOverflow();
    if (count + exponent < -324) {
        underflow = true;
        return 0;
    }
    // value = numerator / denominator exactly, scaled by 2^shift so that the whole quotient q has
    // 55 to 57 bits: value = (q + remainder / denominator) * 2^-shift.
    Natural numerator;
    for (char c : digits) numerator.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
    Natural denominator(1);
    if (exponent > 0) numerator.MultiplyByPowerOfTen(exponent);
    if (exponent < 0) denominator.MultiplyByPowerOfTen(-exponent);
    const int shift = 55 + denominator.Bits() - numerator.Bits();
    if (shift > 0) numerator.ShiftLeft(shift);
    if (shift < 0) denominator.ShiftLeft(-shift);
    const std::uint64_t q = numerator.DivideSmallQuotient(denominator);
    const bool sticky = !numerator.IsZero();
    int bits = 0;
    for (std::uint64_t t = q; t != 0; t >>= 1) ++bits;
    // Bits dropped: down to 53 significant ones, and no lower than the least subnormal 2^-1074.
    const int drop = std::max(bits - 53, shift - 1074);
    if (drop > 63) {
        underflow = true;
        return 0;
    }
    std::uint64_t kept = q >> drop;
    const std::uint64_t rest = drop == 0 ? 0 : q & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = drop == 0 ? 0 : std::uint64_t{1} << (drop - 1);
    if (drop > 0 && (rest > half || (rest == half && (sticky || (kept & 1) != 0)))) ++kept;
    // kept <= 2^53 and the scale keeps it a multiple of the least subnormal: exact.
    const double value = std::ldexp(static_cast<double>(kept), drop - shift);
    if (std::isinf(value)) throw FloatingPointOverflow();
    if (value == 0) underflow = true;
    return value;
}

}  // namespace

double NearestDouble(std::string_view text, bool* underflow) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // The significant digits, without leading zeros: a text has at most 255 bytes.
    char digitBuffer[kMaxDecimalTextBytes + 1];
    std::size_t count = 0;
    int exponent = 0;  // of the last digit kept
    bool fraction = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            fraction = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        if (fraction) --exponent;
        if (c == '0' && count == 0) continue;
        if (count < sizeof digitBuffer) digitBuffer[count++] = c;
    }
    if (i < text.size()) {  // the exponent: 'e' or 'E', a sign, digits; saturated far out
        ++i;
        bool minus = false;
        if (text[i] == '+' || text[i] == '-') minus = text[i++] == '-';
        long e = 0;
        for (; i < text.size(); ++i) e = std::min(e * 10 + (text[i] - '0'), 100'000L);
        exponent += static_cast<int>(minus ? -e : e);
    }
    while (count > 0 && digitBuffer[count - 1] == '0') {
        --count;
        ++exponent;
    }
    bool tiny = false;
    const double magnitude =
        count == 0 ? 0.0 : Nearest(std::string_view(digitBuffer, count), exponent, tiny);
    if (underflow != nullptr) *underflow = tiny;
    return negative ? -magnitude : magnitude;
}

NearestReading ReadNearestDouble(std::string_view text) {
    const DecimalReading reading = ReadDecimal(text);
    if (reading.errorPos != 0) return {0, reading.errorPos, false};
    NearestReading result;
    result.value = NearestDouble(text, &result.underflow);
    return result;
}

}  // namespace fuse
