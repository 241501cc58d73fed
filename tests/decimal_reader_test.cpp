#include "decimal_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "arithmetic_error.h"
#include "named_case.h"

namespace fuse {
namespace {

using testing::PrintTo;  // rows print as their names

struct ReadCase {
    std::string name;
    std::string text;
    long double value;
    std::int32_t errorPos;
};

class ReadDecimalTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadDecimalTable, ValueAndErrorPosition) {
    const ReadCase& c = GetParam();
    const DecimalReading r = ReadDecimal(c.text);
    EXPECT_EQ(r.errorPos, c.errorPos);
    EXPECT_EQ(r.value, c.value);
    EXPECT_EQ(std::signbit(r.value), std::signbit(c.value));
}

const std::string k255Digits(255, '9');

// Every digit rounds twice (times ten, plus the digit), each time to the 64-bit significand,
// whatever the long double format; worked out with exact rationals.
constexpr long double k255DigitsValue = 0x1.10cb132c2ff630e8p+847L;

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadDecimalTable,
    ::testing::Values(ReadCase{"Twelve", "12", 12.0L, 0},
                      ReadCase{"TwoSpacesTwelve", "  12", 12.0L, 0},
                      ReadCase{"TabsAndSpaces", "\t \t7", 7.0L, 0},
                      ReadCase{"PlusOnePointFive", "+1.5", 1.5L, 0},
                      ReadCase{"MinusThree", "-3", -3.0L, 0}, ReadCase{"PointFive", ".5", 0.5L, 0},
                      ReadCase{"FivePoint", "5.", 5.0L, 0}, ReadCase{"OneE3", "1e3", 1000.0L, 0},
                      ReadCase{"TwoPointFiveEMinus1", "2.5E-1", 0.25L, 0},
                      ReadCase{"OneE2SameAsHundred", "1e2", 100.0L, 0},
                      ReadCase{"Zero", "0", 0.0L, 0}, ReadCase{"MinusZero", "-0", -0.0L, 0},
                      ReadCase{"FractionMovesExponentDown", "12.5e1", 125.0L, 0},
                      ReadCase{"OneEMinus5000UnderflowsToZero", "1e-5000", 0.0L, 0},
                      ReadCase{"Longest255Digits", k255Digits, k255DigitsValue, 0},
                      ReadCase{"Empty", "", 0.0L, 1}, ReadCase{"TrailingSpace", "12 ", 0.0L, 3},
                      ReadCase{"Comma", "1,5", 0.0L, 2}, ReadCase{"LoneFullStop", ".", 0.0L, 2},
                      ReadCase{"LoneMinus", "-", 0.0L, 2}, ReadCase{"TwoSigns", "+-1", 0.0L, 2},
                      ReadCase{"ExponentWithoutDigits", "1e", 0.0L, 3},
                      ReadCase{"ExponentSignWithoutDigits", "1e+", 0.0L, 4},
                      ReadCase{"LetterFirst", "x1", 0.0L, 1},
                      ReadCase{"CyrillicAfterDigits", "10\xD0\x90", 0.0L, 3},
                      ReadCase{"TrailingAfterLargeExponent", "1e400x", 0.0L, 6},
                      ReadCase{"Text256Bytes", std::string(256, '1'), 0.0L, 256},
                      ReadCase{"Text256Spaces", std::string(256, ' '), 0.0L, 256}),
    testing::kCaseName);

// Text whose extended value lies exactly half-way between two doubles: storing it rounds to
// the even neighbour, which is not the double nearest the decimal itself. The extended values
// were worked out with exact rational arithmetic.
struct TieCase {
    std::string name;
    std::string text;
    long double extended;
    double stored;
};

class ReadDecimalTies : public ::testing::TestWithParam<TieCase> {};

TEST_P(ReadDecimalTies, StoringRoundsTheExtendedValue) {
    const TieCase& c = GetParam();
    const DecimalReading r = ReadDecimal(c.text);
    ASSERT_EQ(r.errorPos, 0);
    EXPECT_EQ(r.value, c.extended);
    EXPECT_EQ(static_cast<double>(r.value), c.stored);
}

// Nearest double: 0x1.7b7ffec284603p+8.
const TieCase kTieDown{"TieDownToEven", "379.49998107654406", 0x1.7b7ffec2846028p+8L,
                       0x1.7b7ffec284602p+8};
// Nearest double: 0x1.24e7759ac8fa1p-2.
const TieCase kTieUp{"TieUpToEven", "0.2860391975138956988", 0x1.24e7759ac8fa18p-2L,
                     0x1.24e7759ac8fa2p-2};

INSTANTIATE_TEST_SUITE_P(Texts, ReadDecimalTies, ::testing::Values(kTieDown, kTieUp),
                         testing::kCaseName);

class ReadDecimalOverflow : public ::testing::TestWithParam<const char*> {};

TEST_P(ReadDecimalOverflow, RaisesFloatingPointOverflow) {
    try {
        ReadDecimal(GetParam());
        FAIL() << "no error for " << GetParam();
    } catch (const FloatingPointOverflow& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadDecimalOverflow,
                         ::testing::Values("1e5000", "-1e5000", "1e5000x", "2e4932", "1e-10000",
                                           "0e9863", "0e-9863", "1e4294967297", "1e2147483648",
                                           "1e99999999999999999999", "1.5e-4294967296"),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ReadDecimal, LargestPowersStayFinite) {
    // 10^4932 is the last power of ten below the extended maximum; 0e9862 builds it.
    EXPECT_EQ(ReadDecimal("0e9862").value, 0.0L);
    EXPECT_EQ(ReadDecimal("1e4932").errorPos, 0);
    EXPECT_TRUE(std::isfinite(ReadDecimal("1e4932").value));
}

}  // namespace
}  // namespace fuse
