#include "internal/decimal_digits.h"

#include <cmath>
#include <cstdint>

namespace fuse {
namespace {

// A whole number below 2^1280, in 32-bit limbs from the lowest: room for a double's value times
// the power of ten that brings its smallest (2^-1074) to 17 digits before the point.
class Big {
public:
    explicit Big(std::uint64_t v) {
        limbs_[0] = static_cast<std::uint32_t>(v);
        limbs_[1] = static_cast<std::uint32_t>(v >> 32);
        size_ = limbs_[1] != 0 ? 2 : 1;
    }

    void Multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            carry += static_cast<std::uint64_t>(limbs_[i]) * factor;
            limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }

    void MultiplyByPowerOfTen(int power) {
        for (; power >= 9; power -= 9) Multiply(1'000'000'000);
        std::uint32_t rest = 1;
        for (; power > 0; --power) rest *= 10;
        Multiply(rest);
    }

    void ShiftLeft(int bits) {
        const int whole = bits / 32;
        const int part = bits % 32;
        limbs_[size_] = 0;
        for (int i = size_; i >= 0; --i) {
            const std::uint64_t wide =
                (static_cast<std::uint64_t>(limbs_[i]) << 32) | (i > 0 ? limbs_[i - 1] : 0u);
            limbs_[i + whole] = static_cast<std::uint32_t>(wide >> (32 - part));
        }
        for (int i = 0; i < whole; ++i) limbs_[i] = 0;
        size_ += whole + 1;
        while (size_ > 1 && limbs_[size_ - 1] == 0) --size_;
    }

    // -1, 0 or 1 as *this is below, equal to or above `other`.
    int Compare(const Big& other) const {
        if (size_ != other.size_) return size_ < other.size_ ? -1 : 1;
        for (int i = size_ - 1; i >= 0; --i) {
            if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

    // *this - other, for other not above *this.
    void Subtract(const Big& other) {
        std::int64_t borrow = 0;
        for (int i = 0; i < size_; ++i) {
            borrow +=
                static_cast<std::int64_t>(limbs_[i]) - (i < other.size_ ? other.limbs_[i] : 0);
            limbs_[i] = static_cast<std::uint32_t>(borrow);
            borrow = borrow < 0 ? -1 : 0;
        }
        while (size_ > 1 && limbs_[size_ - 1] == 0) --size_;
    }

private:
    std::uint32_t limbs_[41] = {};
    int size_ = 1;
};

}  // namespace

DecimalDigits RoundToDigits(double magnitude, int count) {
    // magnitude = m 2^e exactly, then the quotient r / s with r / s in [1, 10) times 10^exponent.
    int e = 0;
    const auto m = static_cast<std::uint64_t>(std::ldexp(std::frexp(magnitude, &e), 53));
    e -= 53;
    Big r(m);
    Big s(1);
    if (e > 0) r.ShiftLeft(e);
    if (e < 0) s.ShiftLeft(-e);
    // A guess from log10(2), off by one at most, then corrected.
    DecimalDigits d;
    d.exponent = static_cast<int>(std::floor((e + 52) * 0.30102999566398));
    if (d.exponent > 0) s.MultiplyByPowerOfTen(d.exponent);
    if (d.exponent < 0) r.MultiplyByPowerOfTen(-d.exponent);
    while (r.Compare(s) < 0) {
        r.Multiply(10);
        --d.exponent;
    }
    for (Big tenS =
             [&] {
                 Big t = s;
                 t.Multiply(10);
                 return t;
             }();
         r.Compare(tenS) >= 0; tenS.Multiply(10)) {
        s.Multiply(10);
        ++d.exponent;
    }
    // A digit each: r / s is below 10, so nine subtractions at most.
    for (d.count = 0; d.count < count; ++d.count) {
        char digit = '0';
        while (r.Compare(s) >= 0) {
            r.Subtract(s);
            ++digit;
        }
        d.digits[d.count] = digit;
        if (d.count + 1 < count) r.Multiply(10);
    }
    // The rest, r / s below 1, rounds up above a half, and at a half to an even last digit.
    r.ShiftLeft(1);
    const int half = r.Compare(s);
    if (half > 0 || (half == 0 && (d.digits[count - 1] - '0') % 2 == 1)) {
        int i = count - 1;
        for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits[0] = '1';
            ++d.exponent;
        }
    }
    return d;
}

}  // namespace fuse
