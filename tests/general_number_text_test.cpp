/*
 * Checks how doubles are written as decimal text of at most fifteen significant digits. A table
 * pins single values and the change between plain and exponent form, and a further test passes
 * other separators. The writer for whole hundredths is then compared, over a dense range and
 * random samples, with printf's text and with what FormatGeneral gives for the matching double.
 * Separators travel as Utf8Char, whose encoding and fallback are checked last.
 */
#include "general_number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "named_case.h"

namespace fuse {
namespace {

using testing::PrintTo;  // rows print as their names

struct FormatCase {
    std::string name;
    double value;
    // Expected with a full stop, the one separator the test over this table passes.
    std::string text;
};

class FormatGeneralTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatGeneralTable, WithFullStop) {
    EXPECT_EQ(FormatGeneral(GetParam().value, Utf8Char(U'.')), GetParam().text);
}

// The two ends of the plain form are judged differently. At the large end rounding counts:
// 999999999999999.5 is below 1E15, but its fifteen digits round up to it, so it takes the
// exponent. At the small end the double itself counts: the one just below 0.00001 rounds to the
// same digits, yet reads 1E-5. The tie rows are true ties, since doubles of that size still hold
// halves exactly.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatGeneralTable,
    ::testing::Values(
        FormatCase{"Zero", 0.0, "0"}, FormatCase{"MinusZero", -0.0, "0"},
        FormatCase{"FiveHundredths", 0.05, "0.05"}, FormatCase{"ThreeTenths", 0.3, "0.3"},
        FormatCase{"TwentyNineHundredths", 0.29, "0.29"},  // held a hair below 0.29
        FormatCase{"ElevenPointEightTwo", 11.82, "11.82"},
        FormatCase{"ElevenPointTwoNine", 11.29, "11.29"},  // a hair below, and 14 digits on
        FormatCase{"EightPointZeroThree", 8.03, "8.03"},
        FormatCase{"TwoPointTwoSeven", 2.27, "2.27"}, FormatCase{"One", 1.0, "1"},
        FormatCase{"Hundred", 100.0, "100"},
        FormatCase{"FifteenDigitInteger", 100000000000000.0, "100000000000000"},
        FormatCase{"LargestFifteenDigits", 999999999999999.0, "999999999999999"},
        FormatCase{"FourteenDigitsAndFraction", 12345678901234.57, "12345678901234.6"},
        FormatCase{"TieToEvenDown", 225179981368524.5, "225179981368524"},
        FormatCase{"TieToEvenUp", 225179981368525.5, "225179981368526"},
        FormatCase{"RoundsUpTo1E15", 999999999999999.5, "1E15"},
        FormatCase{"TenToThe15", 1e15, "1E15"}, FormatCase{"OnePointFiveE20", 1.5e20, "1.5E20"},
        FormatCase{"Sixteen9s", 9999999999999998.0, "1E16"},
        FormatCase{"HundredThousandth", 0.00001, "0.00001"},
        FormatCase{"BelowHundredThousandth", 0.0000099999999999999999, "1E-5"},
        FormatCase{"OnePointFiveEMinus7", 1.5e-7, "1.5E-7"},
        FormatCase{"SmallestDouble", 0x1p-1074, "4.94065645841247E-324"},
        FormatCase{"LargestDouble", 1.7976931348623157e308, "1.79769313486232E308"},
        FormatCase{"Third", 1.0 / 3.0, "0.333333333333333"},
        FormatCase{"NegativeHundredth", -0.01, "-0.01"},
        FormatCase{"NegativeLarge", -1.5e20, "-1.5E20"}),
    testing::kCaseName);

TEST(FormatGeneral, UsesTheDecimalSeparatorInBothForms) {
    const Utf8Char comma(U',');
    EXPECT_EQ(FormatGeneral(1.16, comma), "1,16");
    EXPECT_EQ(FormatGeneral(1.5e20, comma), "1,5E20");
    // Without a fraction no separator is written.
    EXPECT_EQ(FormatGeneral(80.0, comma), "80");
    // A separator outside ASCII stays one whole character.
    const Utf8Char arabic(U'\u066B');  // ARABIC DECIMAL SEPARATOR
    // The literal is split because a hex escape takes in every hex digit after it: joined, \xAB25
    // would be one escape too large for a char.
    EXPECT_EQ(FormatGeneral(0.25, arabic),
              "0\xD9\xAB"
              "25");
    EXPECT_EQ(FormatGeneral(1.5e-7, arabic),
              "1\xD9\xAB"
              "5E-7");
}

// glibc's exact "%.2f", its trailing zeros (and then its point) removed: an independent writing
// of the whole hundredths nearest a value.
std::string PrintedHundredths(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.2f", value);
    // Zeros go before the point, and the point stops them: 100.00 becomes 100. and then 100,
    // keeping the zeros of its whole part.
    std::string s(text);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// The text written from a whole number of hundredths is the one written for its double: the
// double nearest h / 100, and the one the calculation stores (divided in extended precision).
TEST(AppendHundredths, WritesWhatTheDoubleOfTheHundredthsShows) {
    std::vector<std::uint64_t> hs;
    for (std::uint64_t h = 0; h <= 200'000; ++h) hs.push_back(h);
    // The number of digits changes at each power of ten: 999 reads 9.99, 1000 reads 10, 1010 reads
    // 10.1.
    for (std::uint64_t p = 1000; p <= kMaxWholeHundredths; p *= 10) {
        for (std::uint64_t h : {p - 1, p, p + 1, p + 10, p + 99}) hs.push_back(h);
    }
    hs.push_back(kMaxWholeHundredths);
    // The fixed seed repeats the same samples on each run with the same library.
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<std::uint64_t> any(0, kMaxWholeHundredths);
    for (int i = 0; i < 300'000; ++i) hs.push_back(any(random));

    for (std::uint64_t h : hs) {
        std::string written;
        AppendHundredths(written, h, Utf8Char(U'.'));
        const double nearest = static_cast<double>(h) / 100.0;
        // Rounds twice where long double is wider than double, so it may land beside the nearest
        // double; the text must not show the difference.
        const double stored = static_cast<double>(static_cast<long double>(h) / 100.0L);
        ASSERT_EQ(written, PrintedHundredths(nearest)) << h;
        ASSERT_EQ(written, FormatGeneral(nearest, Utf8Char(U'.'))) << h;
        ASSERT_EQ(written, FormatGeneral(stored, Utf8Char(U'.'))) << h;
    }
    std::string comma;
    AppendHundredths(comma, 1116, Utf8Char(U','));
    EXPECT_EQ(comma, "11,16");
}

TEST(Utf8Char, EncodesOneCharacterAndRefusesNonCharacters) {
    EXPECT_EQ(Utf8Char(U'.').view(), ".");
    EXPECT_EQ(Utf8Char(U'\u00B7').view(), "\xC2\xB7");
    EXPECT_EQ(Utf8Char(U'\U0001D7CE').view(), "\xF0\x9D\x9F\x8E");
    // Written as numbers because a character escape for a surrogate or a value past U+10FFFF does
    // not compile. Both fall back to a full stop.
    EXPECT_EQ(Utf8Char(char32_t{0xD800}).view(), ".");
    EXPECT_EQ(Utf8Char(char32_t{0x110000}).view(), ".");
}

}  // namespace
}  // namespace fuse
