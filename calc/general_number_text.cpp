#include "general_number_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <version>

#include "internal/decimal_digits.h"

namespace fuse {
namespace {

constexpr int kSignificantDigits = 15;

// The value rounded to at most 15 significant digits, from its exact binary value.
#if defined(__cpp_lib_to_chars)
// Parses scientific output "d[.ddd]e[+-]xx" into digits and exponent.
void Split(std::string_view sci, DecimalDigits& d) {
    const std::size_t e = sci.find('e');
    d.count = 0;
    for (std::size_t i = 0; i < e; ++i) {
        if (sci[i] >= '0' && sci[i] <= '9') d.digits[d.count++] = sci[i];
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    const char* p = sci.data() + e + 1;
    if (*p == '+') ++p;
    std::from_chars(p, sci.data() + sci.size(), d.exponent);
}

DecimalDigits RoundTo15(double magnitude) {
    DecimalDigits d;
    char buf[40];
    // The shortest text that reads back as the value: when it has 15 digits or fewer it is
    // also the value rounded to 15 digits, since normal doubles are spaced more finely than
    // that. Subnormal doubles are not, so they always take the exact rounding.
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    Split({buf, static_cast<std::size_t>(r.ptr - buf)}, d);
    if (d.count > kSignificantDigits || magnitude < DBL_MIN) {
        r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                          kSignificantDigits - 1);
        Split({buf, static_cast<std::size_t>(r.ptr - buf)}, d);
    }
    return d;
}
#else
// Without the floating to_chars (libc++ 14), the exact rounding to 15 digits in whole numbers,
// its trailing zeros dropped as above.
DecimalDigits RoundTo15(double magnitude) {
    DecimalDigits d = RoundToDigits(magnitude, kSignificantDigits);
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}
#endif

}  // namespace

void AppendGeneral(std::string& out, double value, Utf8Char separator) {
    if (value == 0.0) {
        out += '0';
        return;
    }
    // Whole hundredths, the values every diameter takes, straight from their digits.
    if (value >= 0.01 && value < 1e13) {
        // A candidate only: the test accepts it just when the value is its double.
        const auto h = static_cast<std::uint64_t>(value * 100.0 + 0.5);
        if (static_cast<double>(h) / 100.0 == value) {
            AppendHundredths(out, h, separator);
            return;
        }
    }
    const std::string_view sep = separator.view();
    const double magnitude = std::fabs(value);
    const DecimalDigits d = RoundTo15(magnitude);
    const std::string_view digits(d.digits, static_cast<std::size_t>(d.count));
    if (value < 0) out += '-';

    // The double nearest 0.00001 lies above it, so this is the exact comparison.
    if (magnitude < 0.00001 || d.exponent >= kSignificantDigits) {
        out += digits[0];
        if (digits.size() > 1) {
            out += sep;
            out += digits.substr(1);
        }
        out += 'E';
        char exp[8];
        const auto r = std::to_chars(exp, exp + sizeof exp, d.exponent);
        out.append(exp, r.ptr);
        return;
    }
    if (d.exponent < 0) {
        out += '0';
        out += sep;
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out += digits;
        return;
    }
    const std::size_t integerDigits = static_cast<std::size_t>(d.exponent) + 1;
    if (digits.size() <= integerDigits) {
        out += digits;
        out.append(integerDigits - digits.size(), '0');
        return;
    }
    out += digits.substr(0, integerDigits);
    out += sep;
    out += digits.substr(integerDigits);
}

void AppendHundredths(std::string& out, std::uint64_t h, Utf8Char separator) {
    // The digits of h, at least three, so that a value below 1 gets its "0" before the point.
    char buffer[24];
    char* const end = buffer + sizeof buffer;
    char* first = end;
    do {
        *--first = static_cast<char>('0' + h % 10);
        h /= 10;
    } while (h != 0 || end - first < 3);
    // Trailing zeros of the fraction go, and the separator with them when none is left.
    const std::size_t fractionDigits = end[-1] != '0' ? 2 : end[-2] != '0' ? 1 : 0;
    out.append(first, end - 2);
    if (fractionDigits > 0) {
        out += separator.view();
        out.append(end - 2, fractionDigits);
    }
}

std::string FormatGeneral(double value, Utf8Char separator) {
    std::string out;
    AppendGeneral(out, value, separator);
    return out;
}

}  // namespace fuse
