// Compares CalculateFuse with an independent computation: MPFR evaluates 100 * (I / k)^(2/3)
// at 256 bits for the same double I and k, as the cube root of the square (each step
// correctly rounded, so within 2^-254 of the exact value: far inside the band below, and
// about nine times faster than mpfr_pow with a rounded 2/3: this sweep checks 300,000 cases
// per material, under qemu too). Where that exact value lies clearly away from a
// half-way point between hundredths, the text shown must be the exact value rounded to
// hundredths; MPFR also writes the expected text ("%.15Rg", its own digit generation).
//
// The band (HalfwayBand): a case counts as half-way when its distance from the half-way point
// is at most the band, in hundredths. The shown hundredths are the extended chain's, whose
// value is within rho X of the exact X (the bound derived in calc/hundredths_in_double.cpp):
// beyond rho X from a half-way point the chain rounds as X does. rho grows with the logarithms
// the chain passes through, so from about 10^8 hundredths on, rho X outgrows the sweep's own
// band of 5e-18 X + 1e-9, and the band is rho X: 0.03 hundredths at 10^15, and all of a
// hundredth from about 1.5 * 10^16 (2 * 10^22 A for tin, 1.4 * 10^23 A for copper) on, where
// exact rounding cannot be asked of the chain.

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>

#include "calculator_state.h"
#include "materials.h"

namespace fuse {

void PrintTo(const Material& m, std::ostream* os) { *os << m.name; }

namespace {

constexpr double kBandRelative = 5e-18;
constexpr double kBandAbsolute = 1e-9;
constexpr double kExtendedRoundoff = 0x1p-64;
#ifdef FUSE_LONG_SWEEP
constexpr int kRandomPerMaterial = 20'000'000;
#else
constexpr int kRandomPerMaterial = 200'000;
#endif
constexpr int kWholeAmperes = 100'000;

// The half-way band of the exact value X (hundredths) for the stored current and k: the
// larger of the sweep's own band and the chain's bound rho X, with
// rho = 2^-64 (11 (|ln I| + |ln k|) + 7) from calc/hundredths_in_double.cpp. The same rule
// is band_width in tests/cross/compare_outputs.py: change both together.
double HalfwayBand(double current, double k, double value) {
    const double rho =
        kExtendedRoundoff * (11.0 * (std::fabs(std::log(current)) + std::fabs(std::log(k))) + 7.0);
    return std::max(kBandRelative * value + kBandAbsolute, rho * value);
}

class Exact {
public:
    Exact() { mpfr_inits2(256, x_, y_, nullptr); }
    ~Exact() { mpfr_clears(x_, y_, nullptr); }

    // 100 * (current / k)^(2/3), in hundredths of a millimetre.
    double Hundredths(double current, double k, mpfr_t out) {
        mpfr_set_d(x_, current, MPFR_RNDN);
        mpfr_set_d(y_, k, MPFR_RNDN);
        mpfr_div(x_, x_, y_, MPFR_RNDN);
        mpfr_sqr(x_, x_, MPFR_RNDN);
        mpfr_cbrt(x_, x_, MPFR_RNDN);
        mpfr_mul_ui(out, x_, 100, MPFR_RNDN);
        return mpfr_get_d(out, MPFR_RNDN);
    }

private:
    mpfr_t x_, y_;
};

struct SweepResult {
    long checked = 0;
    long inBand = 0;
    long failures = 0;
};

class Sweep {
public:
    explicit Sweep(double k) {
        state_.MaterialConstant = k;
        mpfr_inits2(256, h_, frac_, rounded_, nullptr);
    }
    ~Sweep() { mpfr_clears(h_, frac_, rounded_, nullptr); }

    void Check(double current, SweepResult& result) {
        const double k = state_.MaterialConstant;
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", current);
        const std::string got = state_.CalculateFuse(text);
        // The calculation starts from the current as stored, so the reference does too.
        const double approx = exact_.Hundredths(state_.FuseCurrent, k, h_);
        mpfr_frac(frac_, h_, MPFR_RNDN);
        const double distance = std::fabs(mpfr_get_d(frac_, MPFR_RNDN) - 0.5);
        if (distance <= HalfwayBand(state_.FuseCurrent, k, approx)) {
            ++result.inBand;
            return;
        }
        ++result.checked;
        // The diameter the user must see: the nearest whole hundredth, divided by 100 into
        // a double, written with 15 significant digits.
        mpfr_rint(rounded_, h_, MPFR_RNDN);
        mpfr_div_ui(rounded_, rounded_, 100, MPFR_RNDN);
        mpfr_set_d(rounded_, mpfr_get_d(rounded_, MPFR_RNDN), MPFR_RNDN);
        char expected[64];
        mpfr_snprintf(expected, sizeof expected, "%.15Rg", rounded_);
        const std::string want = CStyleToShown(expected);
        if (got != want && ++result.failures <= 20) {
            ADD_FAILURE() << "current " << text << " k " << k << ": shown " << got
                          << ", exact rounded " << want;
        }
    }

private:
    // "%g" writes "5.38608672507971e+16"; the result text writes "5.38608672507971E16".
    static std::string CStyleToShown(std::string s) {
        const std::size_t e = s.find('e');
        if (e == std::string::npos) return s;
        std::string exponent = s.substr(e + 1);
        const bool negative = exponent[0] == '-';
        exponent.erase(0, 1);
        exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
        return s.substr(0, e) + "E" + (negative ? "-" : "") + exponent;
    }

    CalculatorState state_;  // writes the results with "."
    Exact exact_;
    mpfr_t h_, frac_, rounded_;
};

class MpfrSweep : public ::testing::TestWithParam<Material> {};

TEST_P(MpfrSweep, ShownDiameterIsTheExactValueRoundedToHundredths) {
    const double k = GetParam().k;
    Sweep sweep(k);
    SweepResult result;
    for (int amperes = 1; amperes <= kWholeAmperes; ++amperes) {
        sweep.Check(amperes, result);
    }
    // Log-uniform from 1e-300 A up to where R * 100 stops fitting 64 bits (I = k * 2.8e25),
    // with a fixed seed.
    std::mt19937_64 random(0x5eed + static_cast<unsigned>(k * 10));
    const double top = std::log10(2.7e25 * k);
    std::uniform_real_distribution<double> exponent(-300.0, top);
    for (int i = 0; i < kRandomPerMaterial; ++i) {
        sweep.Check(std::pow(10.0, exponent(random)), result);
    }
    EXPECT_EQ(result.failures, 0);
    std::printf("[ sweep    ] %s: %ld cases checked, %ld in the half-way band\n",
                std::string(GetParam().name).c_str(), result.checked, result.inBand);
    RecordProperty("checked", static_cast<int>(result.checked));
    RecordProperty("in_band", static_cast<int>(result.inBand));
}

INSTANTIATE_TEST_SUITE_P(Materials, MpfrSweep, ::testing::ValuesIn(kMaterials),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fuse
