// The software extended arithmetic of processors without the x87 (internal/portable_extended.h)
// against its definition worked out by MPFR: every step rounded to a 64-bit significand where
// the x87 rounds it, each step's exact value taken at 256 bits. On x86 its faults and edge
// values are also compared with the x87 instructions themselves.

#include "internal/portable_extended.h"

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "internal/extended_math.h"
#include "named_case.h"

namespace fuse::portable {
namespace {

using testing::PrintTo;

constexpr long double kLn2Rounded = 0xB.17217F7D1CF79ACp-4L;    // fldln2
constexpr long double kLog2eRounded = 0xB.8AA3B295C17F0BCp-3L;  // fldl2e
constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// An MPFR number of a given precision, freed with its scope.
class Mp {
public:
    explicit Mp(mpfr_prec_t bits, long double value = 0) {
        mpfr_init2(v_, bits);
        mpfr_set_ld(v_, value, MPFR_RNDN);
    }
    ~Mp() { mpfr_clear(v_); }
    Mp(const Mp&) = delete;
    Mp& operator=(const Mp&) = delete;
    mpfr_ptr operator*() { return v_; }
    long double value() { return mpfr_get_ld(v_, MPFR_RNDN); }

private:
    mpfr_t v_;
};

constexpr mpfr_prec_t kGrid = 64;
constexpr mpfr_prec_t kExact = 256;

// ln x as fyl2x takes it: fldln2 * log2 x, rounded once.
long double ModelLn(long double x) {
    Mp exact(kExact, x);
    Mp result(kGrid);
    mpfr_log2(*exact, *exact, MPFR_RNDN);
    mpfr_mul(*result, *exact, *Mp(kGrid, kLn2Rounded), MPFR_RNDN);
    return result.value();
}

// e^x as the x87 takes it: y = x * fldl2e, n = floor(y), f = y - n, 2^f - 1 (f2xm1), plus 1,
// times 2^n; each step rounded.
long double ModelExp(long double x) {
    Mp y(kGrid), f(kGrid), t(kGrid), n(kExact), power(kExact);
    mpfr_mul(*y, *Mp(kGrid, x), *Mp(kGrid, kLog2eRounded), MPFR_RNDN);
    mpfr_floor(*n, *y);
    mpfr_sub(*f, *y, *n, MPFR_RNDN);
    mpfr_exp2(*power, *f, MPFR_RNDN);
    mpfr_sub_ui(*t, *power, 1, MPFR_RNDN);
    mpfr_add_ui(*t, *t, 1, MPFR_RNDN);
    mpfr_mul_2si(*t, *t, mpfr_get_si(*n, MPFR_RNDN), MPFR_RNDN);
    return t.value();
}

long double ModelProduct(long double a, long double b) {
    Mp r(kGrid);
    mpfr_mul(*r, *Mp(kGrid, a), *Mp(kGrid, b), MPFR_RNDN);
    return r.value();
}

long double ModelQuotient(long double a, long double b) {
    Mp r(kGrid);
    mpfr_div(*r, *Mp(kGrid, a), *Mp(kGrid, b), MPFR_RNDN);
    return r.value();
}

long double ModelSum(long double a, long double b) {
    Mp r(kGrid);
    mpfr_add(*r, *Mp(kGrid, a), *Mp(kGrid, b), MPFR_RNDN);
    return r.value();
}

// Random values on the 64-bit grid: a random significand, a random sign, a power of two
// from `lowest` to `highest`.
class GridValues {
public:
    GridValues(int lowest, int highest) : exponent_(lowest, highest) {}
    long double operator()() {
        const std::uint64_t significand = random_() | (std::uint64_t{1} << 63);
        const long double magnitude =
            std::ldexp(static_cast<long double>(significand), exponent_(random_) - 63);
        return (random_() & 1) != 0 ? -magnitude : magnitude;
    }

private:
    std::mt19937_64 random_{20261213};
    std::uniform_int_distribution<int> exponent_;
};

std::string Hex(long double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", v);
    return text;
}

struct RandomCase {
    std::string name;
    int lowest;  // the operands' powers of two
    int highest;
    bool positive;  // operands made positive
    long double (*portable)(long double, long double);
    long double (*model)(long double, long double);
};

class AgainstDefinition : public ::testing::TestWithParam<RandomCase> {};

// Bit for bit on every sample: no tolerance, since both are the same roundings of the same
// exact values.
TEST_P(AgainstDefinition, EqualsTheRoundedExactSteps) {
    const RandomCase& c = GetParam();
    GridValues values(c.lowest, c.highest);
    int mismatches = 0;
    std::string first;
    for (int i = 0; i < 20'000; ++i) {
        long double a = values();
        long double b = values();
        if (c.positive) {
            a = std::fabs(a);
            b = std::fabs(b);
        }
        const long double got = c.portable(a, b);
        const long double want = c.model(a, b);
        if (got != want) {
            if (mismatches++ == 0)
                first = Hex(a) + ", " + Hex(b) + ": " + Hex(got) + " for " + Hex(want);
        }
    }
    EXPECT_EQ(mismatches, 0) << "first: " << first;
}

long double LnOfFirst(long double a, long double) {
    unsigned status = 0;
    return Ln(a, status);
}
long double ModelLnOfFirst(long double a, long double) { return ModelLn(a); }
// ln of a value within 2^-40 of 1, where the result is small and every bit of it counts.
long double LnNearOne(long double a, long double) { return LnOfFirst(Sum(1.0L, a), 0); }
long double ModelLnNearOne(long double a, long double) { return ModelLn(Sum(1.0L, a)); }
long double ExpOfFirst(long double a, long double) {
    unsigned status = 0;
    return Exp(a, status);
}
long double ModelExpOfFirst(long double a, long double) { return ModelExp(a); }

INSTANTIATE_TEST_SUITE_P(
    Operations, AgainstDefinition,
    ::testing::Values(RandomCase{"Product", -8000, 8000, false, Product, ModelProduct},
                      RandomCase{"Quotient", -8000, 8000, false, Quotient, ModelQuotient},
                      RandomCase{"SumOfNearbyValues", -3, 3, false, Sum, ModelSum},
                      RandomCase{"SumOfDistantValues", -150, 150, false, Sum, ModelSum},
                      RandomCase{"Ln", -3000, 3000, true, LnOfFirst, ModelLnOfFirst},
                      RandomCase{"LnNearOne", -63, -40, false, LnNearOne, ModelLnNearOne},
                      RandomCase{"ExpOfModerateValues", -70, 10, false, ExpOfFirst,
                                 ModelExpOfFirst},
                      RandomCase{"ExpOfTinyValues", -120, -70, false, ExpOfFirst, ModelExpOfFirst}),
    testing::kCaseName);

// The faults and the values at the edges: the same as the x87's (on x86 both are computed and
// compared), and as listed.
struct EdgeCase {
    std::string name;
    char operation;  // 'l' Ln, 'e' Exp, 'r' RoundToInt64
    long double x;
    unsigned faults;
};

class Edges : public ::testing::TestWithParam<EdgeCase> {};

struct Outcome {
    long double value;
    unsigned faults;
};

Outcome Portable(const EdgeCase& c) {
    unsigned status = 0;
    long double value = 0;
    switch (c.operation) {
        case 'l':
            value = Ln(c.x, status);
            break;
        case 'e':
            value = Exp(c.x, status);
            break;
        default:
            value = static_cast<long double>(RoundToInt64(c.x, status));
            break;
    }
    return {value, status & extended::kFaults};
}

TEST_P(Edges, FaultsAndValues) {
    const EdgeCase& c = GetParam();
    const Outcome got = Portable(c);
    EXPECT_EQ(got.faults, c.faults);
#if defined(__i386__) || defined(__x86_64__)
    const extended::ArithmeticScope scope;
    extended::ClearFaults();
    unsigned status = 0;
    long double value = 0;
    switch (c.operation) {
        case 'l':
            value = extended::Ln(c.x, status);
            break;
        case 'e':
            value = extended::Exp(c.x, status);
            break;
        default:
            value = static_cast<long double>(extended::RoundToInt64(c.x, status));
            break;
    }
    EXPECT_EQ(status & extended::kFaults, c.faults) << "the x87";
    if (std::isnan(value)) {
        EXPECT_TRUE(std::isnan(got.value)) << Hex(got.value);
    } else {
        EXPECT_EQ(Hex(got.value), Hex(value));
    }
#endif
}

using extended::kDivByZero;
using extended::kInvalid;
using extended::kOverflow;

INSTANTIATE_TEST_SUITE_P(
    Values, Edges,
    ::testing::Values(
        EdgeCase{"LnOfZero", 'l', 0.0L, kDivByZero},
        EdgeCase{"LnOfMinusZero", 'l', -0.0L, kDivByZero},
        EdgeCase{"LnOfNegative", 'l', -1.0L, kInvalid},
        EdgeCase{"LnOfMinusInfinity", 'l', -kInf, kInvalid}, EdgeCase{"LnOfInfinity", 'l', kInf, 0},
        EdgeCase{"LnOfNaN", 'l', kNaN, 0}, EdgeCase{"LnOfOne", 'l', 1.0L, 0},
        EdgeCase{"LnOfSmallestDenormal", 'l', 0x1p-16445L, 0},
        EdgeCase{"LnOfLargest", 'l', extended::kExtendedMax, 0},
        EdgeCase{"ExpOfInfinity", 'e', kInf, kInvalid},
        EdgeCase{"ExpOfMinusInfinity", 'e', -kInf, kInvalid},
        EdgeCase{"ExpOfNaN", 'e', kNaN, kInvalid}, EdgeCase{"ExpOfZero", 'e', 0.0L, 0},
        EdgeCase{"ExpOfHuge", 'e', 0x1p16383L, kOverflow},
        EdgeCase{"ExpOfHugeOverflowsItsProduct", 'e', 0x1.8p16383L, kInvalid | kOverflow},
        EdgeCase{"ExpOverflows", 'e', 11357.0L, kOverflow},
        EdgeCase{"ExpBelowTheLargest", 'e', 11356.0L, 0},
        EdgeCase{"ExpToADenormal", 'e', -11400.0L, 0}, EdgeCase{"ExpToZero", 'e', -12000.0L, 0},
        EdgeCase{"ExpOfTinyNegative", 'e', -0x1p-70L, 0},
        EdgeCase{"RoundTwoPointFive", 'r', 2.5L, 0},
        EdgeCase{"RoundMinusTwoPointFive", 'r', -2.5L, 0},
        EdgeCase{"RoundThreePointFive", 'r', 3.5L, 0},
        EdgeCase{"RoundLowestInteger", 'r', -0x1p63L, 0},
        EdgeCase{"RoundJustBelowTheTop", 'r', 0x1p63L - 1, 0},
        EdgeCase{"RoundUpToTheTop", 'r', 0x1p63L - 0.5L, kInvalid},
        EdgeCase{"RoundTheTop", 'r', 0x1p63L, kInvalid}, EdgeCase{"RoundNaN", 'r', kNaN, kInvalid},
        EdgeCase{"RoundInfinity", 'r', kInf, kInvalid}),
    testing::kCaseName);

}  // namespace
}  // namespace fuse::portable
