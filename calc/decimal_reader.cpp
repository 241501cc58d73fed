#include "decimal_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "arithmetic_error.h"
#include "internal/extended_math.h"

namespace fuse {
namespace {

constexpr std::int64_t kPreScaleExponent = 4930;

// 10^0, 10^1, ... built by successive multiplications by 10 in extended precision, up to the
// last power that stays finite. Reading them from the table gives the same values as building
// each power anew, without the thousands of multiplications per text.
class PowersOfTen {
public:
    PowersOfTen() {
        const extended::ArithmeticScope scope;
        long double p = 1.0L;
        // Stops before the multiplication that would overflow, so that building the table
        // leaves no overflow flag behind for the rest of the program.
        for (;;) {
            powers_[size_++] = p;
            if (p > extended::kExtendedMax / 10.0L || size_ == powers_.size()) break;
            p = extended::Product(p, 10.0L);
        }
    }

    // 10^n for n >= 0, or FloatingPointOverflow where building it passes the extended maximum.
    long double operator()(std::int64_t n) const {
        if (n >= static_cast<std::int64_t>(size_)) throw FloatingPointOverflow();
        return powers_[static_cast<std::size_t>(n)];
    }

private:
    std::array<long double, 5000> powers_{};
    std::size_t size_ = 0;
};

const PowersOfTen& Powers() {
    static const PowersOfTen powers;
    return powers;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// sum = sum * 10 + digit in extended precision, digit by digit. While the sum stays below
// 10^18 each of these steps is exact (the extended significand holds 64 bits), so the sum is
// kept as an integer until then and converted once: the same value, without a dependent
// multiply and add per digit.
class DigitSum {
public:
    void Add(int digit) {
        if (!extended_) {
            if (exact_ < kExactBelow) {
                exact_ = exact_ * 10 + digit;
                return;
            }
            extended_ = true;
            sum_ = static_cast<long double>(exact_);
        }
        sum_ = extended::Sum(extended::Product(sum_, 10.0L), static_cast<long double>(digit));
    }
    long double value() const { return extended_ ? sum_ : static_cast<long double>(exact_); }

private:
    static constexpr std::int64_t kExactBelow = 100'000'000'000'000'000;  // 10^17
    std::int64_t exact_ = 0;
    long double sum_ = 0.0L;
    bool extended_ = false;
};

long double Scale(long double value, long double p, bool up) {
    if (!up) return extended::Quotient(value, p);  // |p| >= 1: can only underflow, silently
    const long double scaled = extended::Product(value, p);
    if (std::isinf(scaled)) throw FloatingPointOverflow();
    return scaled;
}

}  // namespace

DecimalReading ReadDecimal(std::string_view text) {
    if (text.size() > kMaxDecimalTextBytes) {
        return {0.0L, static_cast<std::int32_t>(kMaxDecimalTextBytes + 1)};
    }
    const extended::ArithmeticScope scope;
    const std::size_t len = text.size();
    std::size_t i = 0;  // index of the byte at position i + 1
    const auto rejected = [&i]() { return DecimalReading{0.0L, static_cast<std::int32_t>(i + 1)}; };

    while (i < len && (text[i] == '\t' || text[i] == ' ')) ++i;

    long double sign = 1.0L;
    if (i < len && text[i] == '+') {
        ++i;
    } else if (i < len && text[i] == '-') {
        sign = -1.0L;
        ++i;
    }

    DigitSum sum;
    bool digitsSeen = false;
    while (i < len && IsDigit(text[i])) {
        sum.Add(text[i] - '0');
        digitsSeen = true;
        ++i;
    }
    std::int64_t fractionDigits = 0;
    if (i < len && text[i] == '.') {
        ++i;
        while (i < len && IsDigit(text[i])) {
            sum.Add(text[i] - '0');
            ++fractionDigits;
            digitsSeen = true;
            ++i;
        }
    }
    if (!digitsSeen) return rejected();

    bool exponentNegative = false;
    std::int64_t exponent = 0;
    if (i < len && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < len && text[i] == '+') {
            ++i;
        } else if (i < len && text[i] == '-') {
            exponentNegative = true;
            ++i;
        }
        if (i >= len || !IsDigit(text[i])) return rejected();
        // Saturates rather than wraps: an exponent beyond 32 bits must not come back small.
        constexpr std::int64_t kMaxExponent = std::numeric_limits<std::int32_t>::max();
        while (i < len && IsDigit(text[i])) {
            exponent = std::min(exponent * 10 + (text[i] - '0'), kMaxExponent);
            ++i;
        }
    }

    // The net power of ten, in 64 bits so that no combination wraps.
    std::int64_t n = 0;
    if (!exponentNegative) {
        n = exponent - fractionDigits;
        if (n < 0) {
            exponentNegative = true;
            n = -n;
        }
    } else {
        n = exponent + fractionDigits;
    }

    const PowersOfTen& pow10 = Powers();
    long double value = sign * sum.value();
    if (n > kPreScaleExponent) {
        value = Scale(value, pow10(kPreScaleExponent), !exponentNegative);
        n -= kPreScaleExponent;
    }
    value = Scale(value, pow10(n), !exponentNegative);

    if (i < len) return rejected();
    return {value, 0};
}

}  // namespace fuse
