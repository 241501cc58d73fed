// Compares the three-digit times and currents of melting_time.h with MPFR at 512 bits: the
// formula evaluated on the same doubles, rounded to three significant digits by MPFR's own
// digit generation (mpfr_get_str, to nearest). Every case must match, without a band: the
// calculation claims the correct rounding everywhere. Besides log-uniform inputs over the whole
// range, each material and starting temperature gets inputs chosen to put the exact value within
// about 10^-16 of a half-way point between three-digit values, where the double evaluation
// cannot decide and the long double one must. Whether the wire melts at all (I^2 <= k^2 d^3)
// and whether the time passes 10 s are compared too, exactly.

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "adiabatic_constants.h"
#include "materials.h"
#include "melting_time.h"

namespace fuse {
namespace {

#ifdef FUSE_LONG_SWEEP
constexpr int kRandomCases = 400'000;
constexpr int kHalfwayCases = 100'000;
#else
constexpr int kRandomCases = 4'000;
constexpr int kHalfwayCases = 1'000;
#endif

constexpr mpfr_prec_t kBits = 512;

class Exact {
public:
    Exact() {
        mpfr_inits2(kBits, a_, b_, log_, quarterPi_, x_, y_, nullptr);
        mpfr_const_pi(quarterPi_, MPFR_RNDN);
        mpfr_div_ui(quarterPi_, quarterPi_, 4, MPFR_RNDN);
    }
    ~Exact() { mpfr_clears(a_, b_, log_, quarterPi_, x_, y_, nullptr); }
    Exact(const Exact&) = delete;
    Exact& operator=(const Exact&) = delete;

    void SetWire(const MeltingWire& w, const AdiabaticConstants& c) {
        wire_ = w;
        mpfr_set_d(a_, c.meltingPoint, MPFR_RNDN);
        mpfr_add_d(a_, a_, c.beta, MPFR_RNDN);  // exact at this precision
        mpfr_set_d(b_, w.ambient, MPFR_RNDN);
        mpfr_add_d(b_, b_, c.beta, MPFR_RNDN);
        mpfr_div(log_, a_, b_, MPFR_RNDN);
        mpfr_log(log_, log_, MPFR_RNDN);
    }

    // (K d^2 π/4)^2 L into x_.
    void Numerator() {
        mpfr_set_d(x_, wire_.k, MPFR_RNDN);
        mpfr_mul_d(x_, x_, wire_.diameter, MPFR_RNDN);
        mpfr_mul_d(x_, x_, wire_.diameter, MPFR_RNDN);
        mpfr_mul(x_, x_, quarterPi_, MPFR_RNDN);
        mpfr_sqr(x_, x_, MPFR_RNDN);
        mpfr_mul(x_, x_, log_, MPFR_RNDN);
    }

    // k^2 d^3 into y_, exactly.
    void PreeceSquare() {
        mpfr_set_d(y_, wire_.preeceK, MPFR_RNDN);
        mpfr_sqr(y_, y_, MPFR_RNDN);
        for (int i = 0; i < 3; ++i) mpfr_mul_d(y_, y_, wire_.diameter, MPFR_RNDN);
    }

    // The expected answer texts, in the fields of melting_time.h with "." and plain digits.
    // At or below the steady melting current in the air, I^2 (θm - 20) <= k^2 d^3 (θm - θa),
    // the wire does not melt; a time outside 1 ms to 10 s is beyond the law's range.
    std::string Time(double current, double meltingPoint) {
        PreeceSquare();
        mpfr_set_d(a_, current, MPFR_RNDN);
        mpfr_sqr(a_, a_, MPFR_RNDN);  // exact
        mpfr_t above, below;
        mpfr_inits2(kBits, above, below, nullptr);
        mpfr_set_d(above, meltingPoint, MPFR_RNDN);
        mpfr_sub_d(above, above, 20.0, MPFR_RNDN);
        mpfr_mul(above, above, a_, MPFR_RNDN);
        mpfr_set_d(below, meltingPoint, MPFR_RNDN);
        mpfr_sub_d(below, below, wire_.ambient, MPFR_RNDN);
        mpfr_mul(below, below, y_, MPFR_RNDN);
        const bool melts = mpfr_cmp(above, below) > 0;
        mpfr_clears(above, below, nullptr);
        if (!melts) return "does not melt";
        Numerator();
        mpfr_div(x_, x_, a_, MPFR_RNDN);
        mpfr_mul_ui(a_, x_, 1000, MPFR_RNDN);  // below 1 ms: 1000 t below 1, exactly
        return Digits(x_) + (mpfr_cmp_d(x_, 10.0) > 0 || mpfr_cmp_ui(a_, 1) < 0 ? " beyond" : "");
    }

    std::string Current(double seconds) {
        PreeceSquare();
        Numerator();
        mpfr_div_d(x_, x_, seconds, MPFR_RNDN);
        const bool adiabatic = mpfr_cmp(x_, y_) > 0;
        mpfr_sqrt(x_, adiabatic ? x_ : y_, MPFR_RNDN);
        return Digits(x_) + (adiabatic ? " adiabatic" : " Preece") +
               (seconds > 10.0 || seconds < 0.001 ? " beyond" : "");
    }

    // The current whose adiabatic time is the half-way point h, as the nearest double.
    double CurrentForTime(double h) {
        Numerator();
        mpfr_div_d(x_, x_, h, MPFR_RNDN);
        mpfr_sqrt(x_, x_, MPFR_RNDN);
        return mpfr_get_d(x_, MPFR_RNDN);
    }

    // The time whose adiabatic current is h, as the nearest double.
    double TimeForCurrent(double h) {
        Numerator();
        mpfr_div_d(x_, x_, h, MPFR_RNDN);
        mpfr_div_d(x_, x_, h, MPFR_RNDN);
        return mpfr_get_d(x_, MPFR_RNDN);
    }

private:
    // "d.dd" and the exponent, as "203e-2".
    static std::string Digits(const mpfr_t v) {
        mpfr_exp_t e = 0;
        char* s = mpfr_get_str(nullptr, &e, 10, 3, v, MPFR_RNDN);
        std::string text = std::string(s) + "e" + std::to_string(e - 3);
        mpfr_free_str(s);
        return text;
    }

    MeltingWire wire_{};
    mpfr_t a_, b_, log_, quarterPi_, x_, y_;
};

std::string Shown(ThreeDigits d) {
    return std::to_string(d.digits) + "e" + std::to_string(d.exponent);
}

std::string ShownTime(const MeltingTime& t) {
    if (!t.melts) return "does not melt";
    return Shown(t.seconds) + (t.beyondRange ? " beyond" : "");
}

std::string ShownCurrent(const MeltingCurrent& c) {
    return Shown(c.amperes) + (c.decidedBy == MeltingLaw::kAdiabatic ? " adiabatic" : " Preece") +
           (c.beyondRange ? " beyond" : "");
}

struct SweepCase {
    std::size_t material;
    double ambient;
};

class MeltingSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(MeltingSweep, ShownDigitsAreTheExactValueRounded) {
    const std::size_t m = GetParam().material;
    const AdiabaticConstants& constants = kAdiabaticConstants[m];
    const double ambient = std::min(GetParam().ambient, constants.meltingPoint - 1.0);
    std::mt19937_64 random(0x3e17 + m * 31 + static_cast<unsigned>(ambient + 300));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto logUniform = [&](double lo, double hi) {
        return std::pow(10.0, lo + (hi - lo) * unit(random));
    };
    Exact exact;
    long checked = 0;
    long failures = 0;
    const auto check = [&](const std::string& got, const std::string& want, const char* what,
                           double diameter, double input) {
        ++checked;
        if (got != want && ++failures <= 20) {
            ADD_FAILURE() << what << " d " << diameter << " input " << input << " ambient "
                          << ambient << ": shown " << got << ", exact " << want;
        }
    };
    for (int i = 0; i < kRandomCases + kHalfwayCases; ++i) {
        // Mostly ordinary wires, sometimes anywhere in the double range.
        const bool extreme = i % 50 == 0;
        const double diameter = extreme ? logUniform(-300, 300) : logUniform(-3, 3);
        const MeltingWire wire = *MakeMeltingWire(diameter, kMaterials[m].k, constants, ambient);
        exact.SetWire(wire, constants);
        const double preece = kMaterials[m].k * diameter * std::sqrt(diameter);
        double current;
        double seconds;
        if (i < kRandomCases || extreme) {
            current = extreme || i % 50 == 1 ? logUniform(-300, 300) : preece * logUniform(-0.5, 8);
            seconds = extreme || i % 50 == 2 ? logUniform(-300, 300) : logUniform(-7, 4);
        } else {
            // A half-way point between three-digit times, 1 us to 100 s, and the current
            // nearest to the one that takes it.
            current = exact.CurrentForTime((std::floor(unit(random) * 900) + 100.5) *
                                           std::pow(10.0, std::floor(unit(random) * 9) - 8));
            // A half-way point between three-digit currents, up to 10^4 times Preece's, and
            // the time nearest to the one its adiabatic current takes.
            const double scale =
                std::pow(10.0, std::floor(std::log10(preece)) - 2 + std::floor(unit(random) * 5));
            seconds = exact.TimeForCurrent((std::floor(unit(random) * 900) + 100.5) * scale);
        }
        if (!(current > 0 && std::isfinite(current) && seconds > 0 && std::isfinite(seconds))) {
            continue;
        }
        check(ShownTime(TimeToMelt(wire, current)), exact.Time(current, constants.meltingPoint),
              "time", diameter, current);
        check(ShownCurrent(CurrentToMelt(wire, seconds)), exact.Current(seconds), "current",
              diameter, seconds);
    }
    EXPECT_EQ(failures, 0);
    std::printf("[ sweep    ] %s from %g: %ld answers checked\n",
                std::string(kMaterials[m].name).c_str(), ambient, checked);
}

std::vector<SweepCase> Cases() {
    std::vector<SweepCase> cases;
    for (std::size_t m = 0; m < kMaterials.size(); ++m) {
        for (double ambient : {-200.0, -40.0, 20.0, 150.0, 1e9}) cases.push_back({m, ambient});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(MaterialsAndAmbients, MeltingSweep, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                             std::string name(kMaterials[info.param.material].name);
                             const double a = info.param.ambient;
                             return name + (a > 1e8 ? "NearMelting"
                                            : a < 0 ? "Minus" + std::to_string(static_cast<int>(-a))
                                                    : std::to_string(static_cast<int>(a)));
                         });

}  // namespace
}  // namespace fuse
