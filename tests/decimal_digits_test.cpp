#include "internal/decimal_digits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <random>
#include <string>

#include "named_case.h"

namespace fuse {
namespace {

using testing::PrintTo;  // rows print as their names

// The digits and the exponent as one text, "digits e exponent".
std::string Text(const DecimalDigits& d) {
    return std::string(d.digits, static_cast<std::size_t>(d.count)) + "e" +
           std::to_string(d.exponent);
}

struct DigitsCase {
    std::string name;
    double value;
    int count;
    std::string text;
};

class RoundToDigitsTable : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(RoundToDigitsTable, RoundsTheExactValue) {
    EXPECT_EQ(Text(RoundToDigits(GetParam().value, GetParam().count)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundToDigitsTable,
    ::testing::Values(DigitsCase{"One", 1.0, 15, "100000000000000e0"},
                      DigitsCase{"TenthAboveItsDecimal", 0.1, 17, "10000000000000001e-1"},
                      DigitsCase{"TieToEvenUp", 123456789012345.5, 15, "123456789012346e14"},
                      DigitsCase{"TieToEvenDown", 123456789012344.5, 15, "123456789012344e14"},
                      DigitsCase{"CarryIntoANewDigit", 999999999999999.5, 15, "100000000000000e15"},
                      DigitsCase{"JustAboveATie", 0.125000000000001, 2, "13e-1"},
                      DigitsCase{"TwoDigitTie", 0.125, 2, "12e-1"},
                      DigitsCase{"Largest", DBL_MAX, 15, "179769313486232e308"},
                      DigitsCase{"SmallestSubnormal", 4.9406564584124654e-324, 15,
                                 "494065645841247e-324"},
                      DigitsCase{"SmallestNormal", DBL_MIN, 17, "22250738585072014e-308"}),
    testing::kCaseName);

// Against the C library's exact conversion, over doubles of every exponent.
TEST(RoundToDigits, AgreesWithPrintfOverTheWholeRange) {
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t bits = random() & 0x7fff'ffff'ffff'ffffu;
        if ((bits >> 52) == 0x7ff) bits &= ~(std::uint64_t{1} << 62);  // no infinity or NaN
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (value == 0) continue;
        const int count = 1 + i % 17;
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, value);
        const std::string printed(buffer);
        std::string digits;
        for (const char c : printed.substr(0, printed.find('e'))) {
            if (c != '.') digits += c;
        }
        const int exponent = std::stoi(printed.substr(printed.find('e') + 1));
        const std::string expected = digits + "e" + std::to_string(exponent);
        ASSERT_EQ(Text(RoundToDigits(value, count)), expected) << printed;
    }
}

}  // namespace
}  // namespace fuse
