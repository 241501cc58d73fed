// The heat balance's logarithm in double (internal/bounded.h) against MPFR: its table of
// logarithms, the error it claims, and the bound that LnRatioOverDifference carries with its
// value. A bound that is too small would let an answer be decided wrongly, so each is checked
// as a bound: the exact error must lie within it.

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <random>
#include <vector>

#include "internal/bounded.h"

namespace fuse {
namespace {

constexpr double kU = 0x1p-53;

struct Exact {
    mpfr_t v;
    Exact() { mpfr_init2(v, 256); }
    ~Exact() { mpfr_clear(v); }
    Exact(const Exact&) = delete;
    Exact& operator=(const Exact&) = delete;
};

// |computed - exact| / |exact|, in units of u, rounded up.
double ErrorInUnits(double computed, const Exact& exact) {
    Exact d;
    mpfr_sub_d(d.v, exact.v, computed, MPFR_RNDN);
    mpfr_div(d.v, d.v, exact.v, MPFR_RNDN);
    mpfr_abs(d.v, d.v, MPFR_RNDN);
    return mpfr_get_d(d.v, MPFR_RNDU) / kU;
}

// Ratios above 1 from every part of the reduction: just above 1, where the bound needs the
// quotient; around 1.0157, where it stops; the table's points and the half-way points between
// them, where the nearest point changes; both sides of powers of two; log-uniform up to 2^1000.
std::vector<double> Ratios() {
    std::vector<double> r = {std::nextafter(1.0, 2.0), 1 + 0x1p-30, 1.01, 1.0156, 1.0157, 1.0158,
                             std::nextafter(2.0, 1.0), 2.0, std::nextafter(2.0, 3.0),
                             0x1p1000 * 1.99};
    for (int i = 0; i < 64; ++i) {
        const double point = 1 + i / 64.0;  // table points (even i) and the half-way points
        for (double p : {std::nextafter(point, 0.0), point, std::nextafter(point, 2.0)}) {
            if (p > 1) {
                r.push_back(p);
                r.push_back(p * 0x1p7);
            }
        }
    }
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> exponent(0, 1000 * std::log(2.0));
    for (int i = 0; i < 20000; ++i) r.push_back(std::exp(exponent(random)));
    return r;
}

TEST(DoubleLogarithm, TableHoldsTheNearestDoubles) {
    for (int i = 0; i <= 32; ++i) {
        Exact x;
        mpfr_set_d(x.v, 1 + i / 32.0, MPFR_RNDN);
        mpfr_log(x.v, x.v, MPFR_RNDN);
        EXPECT_EQ(kLnOfThirtySeconds[i], mpfr_get_d(x.v, MPFR_RNDN)) << "ln(1 + " << i << "/32)";
    }
}

TEST(DoubleLogarithm, WithinTenUnitsAndItsReciprocalBounded) {
    for (const double r : Ratios()) {
        const LnOfRatio ln = LnAtLeastOne(r);
        Exact exact;
        mpfr_set_d(exact.v, r, MPFR_RNDN);
        mpfr_log(exact.v, exact.v, MPFR_RNDN);
        ASSERT_LE(ErrorInUnits(ln.ln, exact), 10.0) << std::hexfloat << r;
        Exact reciprocal;
        mpfr_ui_div(reciprocal.v, 1, exact.v, MPFR_RNDU);
        ASSERT_GE(ln.reciprocalBound, mpfr_get_d(reciprocal.v, MPFR_RNDU)) << std::hexfloat << r;
    }
}

// ln(a/b) / (a - b) for exact a and b on both sides of each other, through the series (|z| up
// to 1/128) and the logarithm: the value must lie within the bound it carries.
TEST(LnRatioOverDifference, ExactValueWithinTheCarriedBound) {
    std::vector<double> ratios = Ratios();
    for (double z : {0x1p-7, 0x1p-7 * (1 - 0x1p-40), 0x1p-7 * (1 + 0x1p-40), 0x1p-30, 0.0}) {
        ratios.push_back((1 + z) / (1 - z));
    }
    for (const double ratio : ratios) {
        if (!(ratio < 0x1p900)) continue;
        for (const double b : {1.0, 3.7e9}) {
            const double a = ratio * b;  // rounded: a and b are the exact operands from here on
            for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
                const Bounded<double> bx{x, 0};
                const Bounded<double> by{y, 0};
                const Bounded<double> q = LnRatioOverDifference(bx, by, bx - by);
                Exact exact;
                if (x == y) {
                    mpfr_set_d(exact.v, 1 / x, MPFR_RNDN);  // the limit 1/a
                } else {
                    Exact d;
                    mpfr_set_d(exact.v, x, MPFR_RNDN);
                    mpfr_div_d(exact.v, exact.v, y, MPFR_RNDN);
                    mpfr_log(exact.v, exact.v, MPFR_RNDN);
                    mpfr_set_d(d.v, x, MPFR_RNDN);
                    mpfr_sub_d(d.v, d.v, y, MPFR_RNDN);
                    mpfr_div(exact.v, exact.v, d.v, MPFR_RNDN);
                }
                ASSERT_LE(ErrorInUnits(q.v, exact), 1.01 * q.e)
                    << std::hexfloat << x << " and " << y << ": carried bound " << q.e << " u";
            }
        }
    }
}

}  // namespace
}  // namespace fuse
