#include "general_number_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace fuse {
namespace {

constexpr int kSignificantDigits = 15;

struct DecimalDigits {
    char digits[24];  // significant digits, no leading or trailing zeros
    int count = 0;
    int exponent = 0;  // the first digit's power of ten
};

// Parses to_chars' scientific output "d[.ddd]e[+-]xx" into digits and exponent.
void Split(std::string_view sci, DecimalDigits& d) {
    const std::size_t e = sci.find('e');
    d.count = 0;
    for (std::size_t i = 0; i < e; ++i) {
        if (sci[i] != '.') d.digits[d.count++] = sci[i];
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    const char* p = sci.data() + e + 1;
    if (*p == '+') ++p;
    std::from_chars(p, sci.data() + sci.size(), d.exponent);
}

// The value rounded to at most 15 significant digits, from its exact binary value.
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

// Whole hundredths, the values every diameter takes: when the value is the double nearest
// h / 100 for a whole h below 10^15, its rounding to 15 digits is h / 100 itself, because
// normal doubles are spaced more finely than 15 digits.
bool AppendHundredths(std::string& out, double value, std::string_view sep) {
    if (!(value >= 0.01 && value < 1e13)) return false;
    // A candidate only: the test below accepts it just when it is the value's hundredths.
    const auto h = static_cast<long long>(value * 100.0 + 0.5);
    if (static_cast<double>(h) / 100.0 != value) return false;
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, h);
    std::string_view text(digits, static_cast<std::size_t>(r.ptr - digits));
    if (text.size() < 3) {
        out += '0';
        out += sep;
        if (text.size() == 1) out += '0';
        out += text.back() == '0' ? text.substr(0, text.size() - 1) : text;
        return true;
    }
    out += text.substr(0, text.size() - 2);
    std::string_view fraction = text.substr(text.size() - 2);
    if (fraction.back() == '0') fraction.remove_suffix(1);
    if (fraction.back() == '0') fraction.remove_suffix(1);
    if (!fraction.empty()) {
        out += sep;
        out += fraction;
    }
    return true;
}

}  // namespace

void AppendGeneral(std::string& out, double value, Utf8Char separator) {
    if (value == 0.0) {
        out += '0';
        return;
    }
    const std::string_view sep = separator.view();
    if (AppendHundredths(out, value, sep)) return;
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

std::string FormatGeneral(double value, Utf8Char separator) {
    std::string out;
    AppendGeneral(out, value, separator);
    return out;
}

}  // namespace fuse
