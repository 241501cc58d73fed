// The heat balance's reading of a number: the double nearest the decimal, checked on cases
// whose answers Python's float() gives (a correctly rounded conversion), and against MPFR's
// mpfr_strtofr at 53 bits with the double's exponent range, on random decimals and on decimals
// placed exactly at, just above and just below half-way points between doubles.

#include "nearest_double.h"

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "arithmetic_error.h"
#include "decimal_reader.h"
#include "named_case.h"

namespace fuse {
namespace {

using testing::kCaseName;
using testing::PrintTo;

struct NearestCase {
    std::string name;
    std::string text;
    double expected;  // from Python's float(text), as hexadecimal
    bool underflow = false;
};

class NearestDoubleCases : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestDoubleCases, IsTheNearestDouble) {
    const NearestCase& c = GetParam();
    bool underflow = false;
    const double value = NearestDouble(c.text, &underflow);
    EXPECT_EQ(std::memcmp(&value, &c.expected, sizeof value), 0)
        << std::hexfloat << value << " against " << c.expected;
    EXPECT_EQ(underflow, c.underflow);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NearestDoubleCases,
    ::testing::Values(
        // Read through the extended value, these land one double away from the nearest.
        NearestCase{"TwiceRoundedAir", "218.418964742", 0x1.b4d6828bf2225p+7},
        NearestCase{"TwiceRoundedAmbient", "936.06", 0x1.d407ae147ae14p+9},
        NearestCase{"Diameter", "0.011227", 0x1.6fe2e6ea85447p-7},
        NearestCase{"SeventeenDigits", "0.03554996733633127", 0x1.2339af62ab4dap-5},
        NearestCase{"BlanksAndSign", " \t+2.5e-1", 0.25}, NearestCase{"Negative", "-20", -20.0},
        NearestCase{"BeyondTheFastPath", "1e23", 0x1.52d02c7e14af6p+76},
        // 2^53 + 1 and 2^53 + 3 are half-way: ties go to the even neighbour.
        NearestCase{"TieToEvenDown", "9007199254740993", 0x1p+53},
        NearestCase{"TieToEvenUp", "9007199254740995", 0x1.0000000000002p+53},
        NearestCase{"LongestText", "1" + std::string(254, '0'), 1e254},
        NearestCase{"LargestDouble", "1.7976931348623158e308", DBL_MAX},
        NearestCase{"LeastSubnormal", "2.4703282292062328e-324", 0x0.0000000000001p-1022},
        NearestCase{"BelowHalfTheLeastSubnormal", "2.4703282292062327e-324", 0.0, true},
        NearestCase{"FarBelow", "1e-400", 0.0, true}, NearestCase{"Zero", "0.000e5", 0.0},
        NearestCase{"ZeroWithAHugeExponent", "0e99999999999", 0.0}),
    kCaseName);

TEST(NearestDouble, BeyondTheDoubleRangeOverflows) {
    EXPECT_THROW(NearestDouble("1.7976931348623159e308"), FloatingPointOverflow);
    EXPECT_THROW(NearestDouble("1e400"), FloatingPointOverflow);
    // The reader's own faults and rejections come first.
    EXPECT_THROW(ReadNearestDouble("1e5000"), FloatingPointOverflow);
    EXPECT_EQ(ReadNearestDouble("1,5").errorPos, 2);
    EXPECT_EQ(ReadNearestDouble("1,5").value, 0.0);
}

// MPFR's correctly rounded reading of the text into a double, subnormals included.
double MpfrNearest(const std::string& text) {
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    mpfr_t x;
    mpfr_init2(x, 53);
    const int ternary = mpfr_strtofr(x, text.c_str(), nullptr, 10, MPFR_RNDN);
    mpfr_subnormalize(x, ternary, MPFR_RNDN);
    const double d = mpfr_get_d(x, MPFR_RNDN);
    mpfr_clear(x);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return d;
}

// The exact decimal of the number half-way between x and the next double up, with its
// digits and a decimal exponent (every binary fraction has a finite decimal).
std::string HalfwayText(double x) {
    mpfr_t m;
    mpfr_init2(m, 60);
    mpfr_set_d(m, x, MPFR_RNDN);
    mpfr_t next;
    mpfr_init2(next, 60);
    mpfr_set_d(next, std::nextafter(x, HUGE_VAL), MPFR_RNDN);
    mpfr_add(m, m, next, MPFR_RNDN);  // exact at 60 bits
    mpfr_div_2ui(m, m, 1, MPFR_RNDN);
    mpfr_exp_t exponent = 0;
    char* digits = mpfr_get_str(nullptr, &exponent, 10, 200, m, MPFR_RNDN);
    std::string text = digits;
    mpfr_free_str(digits);
    mpfr_clear(m);
    mpfr_clear(next);
    text.erase(text.find_last_not_of('0') + 1);
    return "0." + text + "e" + std::to_string(exponent);
}

TEST(NearestDouble, AgreesWithMpfr) {
    std::mt19937_64 random(20261214);
    std::uniform_int_distribution<int> digitCount(1, 20);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-345, 310);
    for (int n = 0; n < 100000; ++n) {
        std::string text;
        const int count = digitCount(random);
        for (int i = 0; i < count; ++i) text += static_cast<char>('0' + digit(random));
        text.insert(text.begin() + count / 2, '.');
        text += "e" + std::to_string(exponent(random));
        double expected = MpfrNearest(text);
        if (std::isinf(expected)) {
            EXPECT_THROW(NearestDouble(text), FloatingPointOverflow) << text;
            continue;
        }
        const double value = NearestDouble(text);
        ASSERT_EQ(value, expected) << text;
    }
    // Half-way points in the normal range and among the subnormals, exactly and nudged.
    std::uniform_real_distribution<double> logScale(-40, 40);
    for (int n = 0; n < 20000; ++n) {
        const double x = n % 10 == 0 ? std::ldexp(static_cast<double>(random() % 4096), -1074)
                                     : std::pow(10.0, logScale(random));
        const std::string halfway = HalfwayText(x);
        const std::size_t e = halfway.find('e');
        for (const std::string& text :
             {halfway, halfway.substr(0, e) + "1" + halfway.substr(e),
              halfway.substr(0, e - 1) + static_cast<char>(halfway[e - 1] - 1) +
                  std::string(20, '9') + halfway.substr(e)}) {
            if (text.size() > kMaxDecimalTextBytes) continue;
            ASSERT_EQ(NearestDouble(text), MpfrNearest(text)) << text;
        }
    }
}

}  // namespace
}  // namespace fuse
