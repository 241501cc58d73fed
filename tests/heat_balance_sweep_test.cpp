// Compares every answer of heat_balance.h with MPFR at 512 bits: the model's formulas on the
// same doubles, rounded to three significant digits by MPFR's own digit generation. Every
// shown digit and mark must match, without a band. Besides log-uniform inputs, each material,
// air temperature and load gets inputs placed within about 10^-16 of half-way points between
// three-digit temperatures and times, of the steady melting current and of λ = 0 (where the
// naive forms cancel). The least current within a time is checked as a root: the time at its
// half-way points must lie on both sides of the given time; the design's diameters likewise:
// the smallest carries F times the load and the hundredth below it does not, the largest melts
// within the time and the hundredth above it does not.

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "adiabatic_constants.h"
#include "heat_balance.h"
#include "materials.h"

namespace fuse {
namespace {

#ifdef FUSE_LONG_SWEEP
constexpr int kScale = 100;
#else
constexpr int kScale = 1;
#endif

constexpr mpfr_prec_t kBits = 512;

// An MPFR number with its life.
struct Big {
    mpfr_t v;
    Big() { mpfr_init2(v, kBits); }
    explicit Big(double x) : Big() { mpfr_set_d(v, x, MPFR_RNDN); }
    ~Big() { mpfr_clear(v); }
    Big(const Big& o) : Big() { mpfr_set(v, o.v, MPFR_RNDN); }
    Big& operator=(const Big& o) {
        mpfr_set(v, o.v, MPFR_RNDN);
        return *this;
    }
};

Big operator+(const Big& a, const Big& b) {
    Big r;
    mpfr_add(r.v, a.v, b.v, MPFR_RNDN);
    return r;
}
Big operator-(const Big& a, const Big& b) {
    Big r;
    mpfr_sub(r.v, a.v, b.v, MPFR_RNDN);
    return r;
}
Big operator*(const Big& a, const Big& b) {
    Big r;
    mpfr_mul(r.v, a.v, b.v, MPFR_RNDN);
    return r;
}
Big operator/(const Big& a, const Big& b) {
    Big r;
    mpfr_div(r.v, a.v, b.v, MPFR_RNDN);
    return r;
}
Big Log(const Big& a) {
    Big r;
    mpfr_log(r.v, a.v, MPFR_RNDN);
    return r;
}
Big Sqrt(const Big& a) {
    Big r;
    mpfr_sqrt(r.v, a.v, MPFR_RNDN);
    return r;
}
int Sign(const Big& a) { return mpfr_sgn(a.v); }
bool Less(const Big& a, const Big& b) { return mpfr_less_p(a.v, b.v) != 0; }

// "ddd" and the exponent, as "203e-2", of |v| rounded to three digits.
std::string Digits(const Big& v) {
    Big a;
    mpfr_abs(a.v, v.v, MPFR_RNDN);
    mpfr_exp_t e = 0;
    char* s = mpfr_get_str(nullptr, &e, 10, 3, a.v, MPFR_RNDN);
    std::string text = std::string(s) + "e" + std::to_string(e - 3);
    mpfr_free_str(s);
    return text;
}

std::string Shown(ThreeDigits d) {
    return std::to_string(d.digits) + "e" + std::to_string(d.exponent);
}

bool OutOfRange(const Big& t) { return mpfr_cmp_d(t.v, 10.0) > 0 || Less(t * Big(1000), Big(1)); }

// The model on the wire's doubles, exactly.
class Exact {
public:
    explicit Exact(const HeatBalanceWire& w) : w_(w) {
        p_ = Big(w.preeceK) * Big(w.preeceK) * Big(w.diameter) * Big(w.diameter) * Big(w.diameter);
        bigP_ = Big(w.meltingPoint) - Big(20);
        um_ = Big(w.meltingPoint) + Big(w.beta);
        ua_ = Big(w.air) + Big(w.beta);
        delta_ = Big(w.meltingPoint) - Big(w.air);
        Big pi;
        mpfr_const_pi(pi.v, MPFR_RNDN);
        const Big ks = Big(w.k) * Big(w.diameter) * Big(w.diameter) * pi / Big(4);
        ks2_ = ks * ks;
    }

    std::string Temperature(const Big& current) const {
        const Big x = current * current;
        const Big n = p_ * delta_ - x * bigP_;
        if (Sign(n) < 0) return "melts";
        const Big t = Big(w_.air) + ua_ * x * bigP_ / (n + p_ * ua_);
        if (Sign(t) == 0) return "0";
        if (Sign(t) > 0) {
            // Three digits that would read above the melting point: the melting point's places.
            const std::string three = Digits(t);
            Big shown;
            mpfr_set_str(shown.v, three.c_str(), 10, MPFR_RNDN);
            if (mpfr_cmp_d(shown.v, w_.meltingPoint) > 0) {
                int places = 0;
                while (std::nearbyint(w_.meltingPoint * std::pow(10.0, places)) /
                           std::pow(10.0, places) !=
                       w_.meltingPoint) {
                    ++places;
                }
                Big scaled = t * Big(std::pow(10.0, places));
                mpfr_rint(scaled.v, scaled.v, MPFR_RNDN);
                return "F" + std::to_string(mpfr_get_si(scaled.v, MPFR_RNDN)) + "p" +
                       std::to_string(places);
            }
        }
        return (Sign(t) < 0 ? "-" : "") + Digits(t);
    }

    // The estimate and the least time, or nothing (does not melt, or the load melts).
    bool Times(const Big& load, const Big& fault, Big& estimate, Big& least, int& outcome) const {
        const Big xl = load * load;
        const Big x = fault * fault;
        const Big nl = p_ * delta_ - xl * bigP_;
        if (Sign(nl) < 0) {
            outcome = 2;
            return false;
        }
        const Big m = x * bigP_ - p_ * delta_;
        if (Sign(m) <= 0) {
            outcome = 1;
            return false;
        }
        // A load at the steady melting current holds the wire at its melting point.
        if (Sign(nl) == 0) {
            outcome = 3;
            return false;
        }
        outcome = 0;
        const Big el = nl + p_ * ua_;
        const Big a = m * el;
        const Big b = bigP_ * ua_ * p_ * (x - xl);
        const Big q = Sign(a - b) == 0 ? Big(1) / a : Log(a / b) / (a - b);
        estimate = ks2_ * nl * bigP_ * q;
        least = ks2_ * Log(el / (ua_ * p_)) / x;
        return true;
    }

    std::string Time(double load, double fault) const {
        Big estimate;
        Big least;
        int outcome = 0;
        if (!Times(Big(load), Big(fault), estimate, least, outcome)) {
            return outcome == 2 ? "load melts" : outcome == 3 ? "0 out 0 out" : "does not melt";
        }
        return Digits(estimate) + (OutOfRange(estimate) ? " out " : " in ") + Digits(least) +
               (OutOfRange(least) ? " out" : " in");
    }

    std::string LeastCurrent(double load, double seconds) const {
        const Big nl = p_ * delta_ - Big(load) * Big(load) * bigP_;
        if (Sign(nl) <= 0) return "load melts";
        return Digits(Sqrt(ks2_ * Log((nl + p_ * ua_) / (ua_ * p_)) / Big(seconds)));
    }

    // Whether `current` melts the wire within `seconds` from the load.
    bool MeltsWithin(double load, const Big& current, double seconds) const {
        Big estimate;
        Big least;
        int outcome = 0;
        if (!Times(Big(load), current, estimate, least, outcome)) return outcome == 3;
        return !Less(Big(seconds), estimate);
    }

    // The current whose steady temperature is `celsius`: X = r p (Δ + ua) / (P (ua + r)).
    double CurrentForTemperature(double celsius) const {
        const Big r = Big(celsius) - Big(w_.air);
        Big x = r * p_ * (delta_ + ua_) / (bigP_ * (ua_ + r));
        return mpfr_get_d(Sqrt(x).v, MPFR_RNDN);
    }

    // The current where λ = 0, X = (θm + β) p / P, and the steady melting current.
    double RunawayCurrent() const { return mpfr_get_d(Sqrt(um_ * p_ / bigP_).v, MPFR_RNDN); }
    double SteadyCurrent() const { return mpfr_get_d(Sqrt(p_ * delta_ / bigP_).v, MPFR_RNDN); }

    // The fault current whose estimate from the load is `seconds`, by bisection on the current.
    double CurrentForTime(double load, double seconds) const {
        double lo = SteadyCurrent();
        double hi = lo * 2 + load;
        while (!MeltsWithin(load, Big(hi), seconds)) hi *= 2;
        for (int i = 0; i < 80; ++i) {
            const double mid = (lo + hi) / 2;
            if (MeltsWithin(load, Big(mid), seconds)) {
                hi = mid;
            } else {
                lo = mid;
            }
        }
        return hi;
    }

private:
    HeatBalanceWire w_;
    Big p_, bigP_, um_, ua_, delta_, ks2_;
};

std::string ShownTemperature(const SteadyTemperature& t) {
    if (t.melts) return "melts";
    if (t.temperature.zero) return "0";
    if (t.temperature.fine != 0) {
        return "F" + std::to_string(t.temperature.fine) + "p" +
               std::to_string(t.temperature.finePlaces);
    }
    return (t.temperature.negative ? "-" : "") + Shown(t.temperature.magnitude);
}

std::string ShownTime(const HeatBalanceTime& t) {
    if (t.outcome == TimeOutcome::kLoadMelts) return "load melts";
    if (t.outcome == TimeOutcome::kDoesNotMelt) return "does not melt";
    if (t.atOnce) return "0 out 0 out";
    return Shown(t.estimate) + (t.estimateOutOfRange ? " out " : " in ") + Shown(t.leastTime) +
           (t.leastTimeOutOfRange ? " out" : " in");
}

// A three-digit value's half-way point m ± 1/2 as a Big.
Big Halfway(ThreeDigits d, int side) {
    Big ten(10);
    Big scale;
    mpfr_pow_si(scale.v, ten.v, d.exponent, MPFR_RNDN);
    return Big(d.digits + side * 0.5) * scale;
}

struct SweepCase {
    std::size_t material;
    double air;
};

class HeatBalanceSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(HeatBalanceSweep, ShownDigitsAreTheExactValueRounded) {
    const std::size_t m = GetParam().material;
    const AdiabaticConstants& c = kAdiabaticConstants[m];
    const double air = std::min(GetParam().air, c.meltingPoint - 1.0);
    std::mt19937_64 random(0x4b17 + m * 131 + static_cast<unsigned>(air + 300));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto logUniform = [&](double lo, double hi) {
        return std::pow(10.0, lo + (hi - lo) * unit(random));
    };
    long checked = 0;
    long failures = 0;
    const auto check = [&](const std::string& got, const std::string& want, const char* what,
                           double d, double a, double b) {
        ++checked;
        if (got != want && ++failures <= 20) {
            ADD_FAILURE() << what << " d " << d << " inputs " << a << ", " << b << " air " << air
                          << ": shown " << got << ", exact " << want;
        }
    };
    for (int i = 0; i < 120 * kScale; ++i) {
        const double d = i % 40 == 0 ? logUniform(-30, 30) : logUniform(-2, 1);
        const HeatBalanceWire w = *MakeHeatBalanceWire(d, kMaterials[m].k, c, air);
        const Exact exact(w);
        const double steady = exact.SteadyCurrent();
        const double load = i % 3 == 0 ? 0 : steady * (i % 3 == 1 ? 0.5 : 0.95) * unit(random);
        // Temperatures: anywhere, and near a half-way point below the melting point.
        const double current = steady * logUniform(-2, 0.2);
        check(ShownTemperature(SteadyTemperatureAt(w, current)), exact.Temperature(Big(current)),
              "temperature", d, current, 0);
        const double span = c.meltingPoint - air;
        const double target = air + span * unit(random);
        const double halfway =
            (std::floor(std::fabs(target) /
                        std::pow(10.0, std::floor(std::log10(std::fabs(target))) - 2)) +
             0.5) *
            std::pow(10.0, std::floor(std::log10(std::fabs(target))) - 2) * (target < 0 ? -1 : 1);
        if (halfway > air && halfway < c.meltingPoint) {
            const double near = exact.CurrentForTemperature(halfway);
            check(ShownTemperature(SteadyTemperatureAt(w, near)), exact.Temperature(Big(near)),
                  "temperature near half-way", d, near, 0);
        }
        // Just below the melting point, where three digits would read above it: half-way
        // points of the melting point's own places (tin's hundredths, iron's degrees).
        {
            const double unitPlace = c.meltingPoint == std::floor(c.meltingPoint) ? 1.0 : 0.01;
            const double below = c.meltingPoint - (std::floor(unit(random) * 40) + 0.5) * unitPlace;
            if (below > air) {
                const double near = exact.CurrentForTemperature(below);
                check(ShownTemperature(SteadyTemperatureAt(w, near)), exact.Temperature(Big(near)),
                      "temperature near the melting point", d, near, 0);
            }
        }
        // Times: anywhere above the steady melting current, at λ = 0 and beside it, near the
        // steady melting current, and near a half-way time.
        std::vector<double> faults = {steady * logUniform(0, 3), exact.RunawayCurrent(),
                                      std::nextafter(exact.RunawayCurrent(), 0.0),
                                      steady * (1 + 1e-9 * unit(random))};
        if (i % 4 == 0) {
            const double t = (std::floor(unit(random) * 900) + 100.5) *
                             std::pow(10.0, std::floor(unit(random) * 6) - 6);
            faults.push_back(exact.CurrentForTime(load, t));
        }
        for (double fault : faults) {
            check(ShownTime(TimeToMeltFromLoad(w, load, fault)), exact.Time(load, fault), "time", d,
                  load, fault);
        }
        // The least current within a time: the adiabatic one's digits, and the estimate as a
        // root bracketed by its half-way points.
        if (i % 3 == 0) {
            const double seconds = logUniform(-5, 4);
            const HeatBalanceCurrent got = CurrentToMeltWithin(w, load, seconds);
            check(got.loadMelts ? "load melts" : Shown(got.leastCurrent),
                  exact.LeastCurrent(load, seconds), "least current", d, load, seconds);
            if (!got.loadMelts) {
                const bool lowerMelts = exact.MeltsWithin(load, Halfway(got.estimate, -1), seconds);
                const bool upperMelts = exact.MeltsWithin(load, Halfway(got.estimate, 1), seconds);
                check(lowerMelts || !upperMelts ? "not bracketed" : "bracketed", "bracketed",
                      "current within", d, load, seconds);
            }
        }
    }
    // Designs: both ends safe, and the next hundredth beyond each not.
    for (int i = 0; i < 10 * kScale; ++i) {
        const double load = logUniform(-1, 2);
        const double fault = load * logUniform(0.4, 2);
        const double seconds = logUniform(-3, 1);
        const double factor = 1 + unit(random) * 2;
        const WireDesign design =
            *DesignWire(kMaterials[m].k, c, air, load, fault, seconds, factor);
        if (design.failure == DesignFailure::kBeyondDiameters) continue;
        const auto wireOf = [&](std::int64_t h) {
            return *MakeHeatBalanceWire(static_cast<double>(h) / 100, kMaterials[m].k, c, air);
        };
        const auto carries = [&](std::int64_t h) {
            return Exact(wireOf(h)).Temperature(Big(factor) * Big(load)) != "melts";
        };
        const auto inTime = [&](std::int64_t h) {
            return Exact(wireOf(h)).MeltsWithin(load, Big(fault), seconds);
        };
        check(carries(design.smallest) ? "carries" : "does not carry", "carries", "smallest",
              static_cast<double>(design.smallest), load, factor);
        if (design.smallest > 1) {
            check(carries(design.smallest - 1) ? "carries" : "does not carry", "does not carry",
                  "below the smallest", static_cast<double>(design.smallest), load, factor);
        }
        if (design.failure == DesignFailure::kNone) {
            check(inTime(design.largest) ? "in time" : "late", "in time", "largest",
                  static_cast<double>(design.largest), fault, seconds);
            check(inTime(design.largest + 1) ? "in time" : "late", "late", "above the largest",
                  static_cast<double>(design.largest), fault, seconds);
        } else {
            check(inTime(design.smallest) ? "in time" : "late", "late", "empty range",
                  static_cast<double>(design.smallest), fault, seconds);
        }
        // Just above the smallest wire's own time, up to 3·10^-8 of it, the range is that wire
        // (and perhaps more); just below it, none.
        if (design.failure != DesignFailure::kBeyondDiameters && design.smallest < 100000) {
            const Exact smallest(wireOf(design.smallest));
            Big estimate;
            Big least;
            int outcome = 0;
            if (smallest.Times(Big(load), Big(fault), estimate, least, outcome)) {
                const double own = mpfr_get_d(estimate.v, MPFR_RNDN);
                std::vector<double> times = {own * (1 + 1e-15), own * (1 - 1e-15),
                                             own * (1 - 3e-8 * unit(random))};
                for (int k = 0; k < 8; ++k) times.push_back(own * (1 + 3e-8 * unit(random)));
                for (const double t : times) {
                    const WireDesign near =
                        *DesignWire(kMaterials[m].k, c, air, load, fault, t, factor);
                    check(near.failure == DesignFailure::kNone ? "range" : "none",
                          smallest.MeltsWithin(load, Big(fault), t) ? "range" : "none",
                          "at the smallest wire's own time", static_cast<double>(design.smallest),
                          fault, t);
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
    std::printf("[ sweep    ] %s in %g: %ld answers checked\n",
                std::string(kMaterials[m].name).c_str(), air, checked);
}

std::vector<SweepCase> Cases() {
    std::vector<SweepCase> cases;
    for (std::size_t m = 0; m < kMaterials.size(); ++m) {
        for (double air : {-40.0, 20.0, 150.0, 1e9}) cases.push_back({m, air});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(MaterialsAndAirs, HeatBalanceSweep, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                             std::string name(kMaterials[info.param.material].name);
                             const double a = info.param.air;
                             return name + (a > 1e8 ? "NearMelting"
                                            : a < 0 ? "Minus" + std::to_string(static_cast<int>(-a))
                                                    : std::to_string(static_cast<int>(a)));
                         });

}  // namespace
}  // namespace fuse
