// The heat balance of a wire in air: hand-worked cases per material, and the model's limits.

#include "heat_balance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "adiabatic_constants.h"
#include "materials.h"
#include "named_case.h"

namespace fuse {
namespace {

using testing::PrintTo;  // rows print as their names

const Utf8Char kDot(U'.');

HeatBalanceWire Wire(std::size_t material, double diameter, double air = 20.0) {
    return *MakeHeatBalanceWire(diameter, kMaterials[material].k, kAdiabaticConstants[material],
                                air);
}

std::string TemperatureText(const HeatBalanceWire& w, double current) {
    std::string out;
    AppendSteadyTemperatureText(out, SteadyTemperatureAt(w, current), kDot);
    return out;
}

std::string TimeText(const HeatBalanceWire& w, double load, double fault) {
    std::string out;
    AppendHeatBalanceTimeText(out, TimeToMeltFromLoad(w, load, fault), kDot);
    return out;
}

std::string CurrentText(const HeatBalanceWire& w, double load, double seconds) {
    std::string out;
    AppendHeatBalanceCurrentText(out, CurrentToMeltWithin(w, load, seconds), kDot);
    return out;
}

std::string DesignText(std::size_t material, double air, double load, double fault, double seconds,
                       double factor = kDefaultFusingFactor) {
    std::string out;
    AppendWireDesignText(out,
                         *DesignWire(kMaterials[material].k, kAdiabaticConstants[material], air,
                                     load, fault, seconds, factor),
                         kDot);
    return out;
}

// The value the digits name. Where 10^|exponent| is exact (to 10^22) it is one correctly
// rounded operation, so it equals the literal with the same digits whatever the platform's pow
// (MinGW's std::pow(10, -2) is not the double nearest 0.01).
double Value(ThreeDigits d) {
    const int n = d.exponent < 0 ? -d.exponent : d.exponent;
    if (n > 22) return d.digits * std::pow(10.0, d.exponent);
    double scale = 1;
    for (int i = 0; i < n; ++i) scale *= 10;
    return d.exponent < 0 ? d.digits / scale : d.digits * scale;
}

struct MaterialCase {
    std::string name;
    std::size_t material;
    std::string halfPreece;   // the steady temperature at half of Preece's current
    std::string twicePreece;  // the times at twice it, from the air
    std::string design;       // load: half of Preece's, fault: 4 times it, within 1 s
};

class HandWorked : public ::testing::TestWithParam<MaterialCase> {};

// A 0.25 mm wire in 20 °C air, Preece's current I_p = k / 8. With x = I^2 / (k^2 d^3),
// R = (θm + β) / (θm - 20), uair = 20 + β:
//   θ∞ = 20 + uair x / (R - x); at half of I_p, x = 1/4;
//   t = (K S)^2 / (k^2 d^3) ln(1 + y) / (x - R), y = (x - R) (θm - 20) / (x uair); at twice
//   I_p, x = 4; the least time (K S)^2 / (k^2 d^3) ln((θm + β) / uair) / x;
//   (K S)^2 / (k^2 d^3) = (K π / 4)^2 d / k^2.
//   copper:    R = 1.239052, θ∞ = 20 + 254.5 / 4 / 0.989052 = 84.33; (K S)^2/p = 1.230713,
//              y = 2.760948 * 1064.62 / 1018 = 2.887500, t = 1.230713 ln 3.8875 / 2.760948 =
//              0.6052 s, least 1.230713 * 1.645419 / 4 = 0.5063 s
//   aluminium: R = 1.387306, θ∞ = 74.51; (K S)^2/p = 0.950935, t = 0.3597 s, least 0.3033 s
//   iron:      R = 1.146245, θ∞ = 81.93; (K S)^2/p = 1.550382, t = 0.9623 s, least 0.7980 s
//   tin:       R = 2.080545, θ∞ = 51.27; (K S)^2/p = 2.847247, t = 0.5451 s, least 0.4664 s
//   nickelin:  R = 6.293651, θ∞ = 295.9; (K S)^2/p = 5.651885, t = 0.2825 s, least 0.2445 s
// The design for a load of I_p / 2 with F = 2: the smallest wire's steady melting current is
// I_p, so 0.25 mm; the largest, where the time from the load's temperature at a fault of 4 I_p
// is 1 s (the same formula with u0 the load's steady state, solved for d): copper 0.4025,
// aluminium 0.4484, iron 0.3641, tin 0.4128, nickelin 0.4730 mm, rounded down; the load's
// temperature on it 33.19, 28.48, 37.49, 26.41, 60.11 °C. The gauges are those of SWG and AWG
// from 0.25 mm to the largest.
TEST_P(HandWorked, TemperatureTimeAndDesign) {
    const MaterialCase& c = GetParam();
    const double preece = kMaterials[c.material].k / 8;
    const HeatBalanceWire w = Wire(c.material, 0.25);
    EXPECT_EQ(TemperatureText(w, preece / 2), c.halfPreece);
    EXPECT_EQ(TimeText(w, 0, 2 * preece), c.twicePreece);
    EXPECT_EQ(DesignText(c.material, 20, preece / 2, 4 * preece, 1), c.design);
}

INSTANTIATE_TEST_SUITE_P(
    Materials, HandWorked,
    ::testing::Values(
        MaterialCase{"Copper", 0, "84.3 C steady", "0.605 s estimate 0.506 s at-least",
                     "0.25 0.4 mm SWG 28 29 30 31 32 33 AWG 27 28 29 30 load-temperature 84.3 "
                     "33.2 C"},
        MaterialCase{"Aluminium", 1, "74.5 C steady", "0.36 s estimate 0.303 s at-least",
                     "0.25 0.44 mm SWG 27 28 29 30 31 32 33 AWG 26 27 28 29 30 "
                     "load-temperature 74.5 28.5 C"},
        MaterialCase{"Iron", 2, "81.9 C steady", "0.962 s estimate 0.798 s at-least",
                     "0.25 0.36 mm SWG 29 30 31 32 33 AWG 28 29 30 load-temperature 81.9 37.5 C"},
        MaterialCase{"Tin", 3, "51.3 C steady", "0.545 s estimate 0.466 s at-least",
                     "0.25 0.41 mm SWG 28 29 30 31 32 33 AWG 26 27 28 29 30 load-temperature "
                     "51.3 26.4 C"},
        MaterialCase{"Nickelin", 4, "296 C steady", "0.283 s estimate 0.244 s at-least",
                     "0.25 0.47 mm SWG 26 27 28 29 30 31 32 33 AWG 25 26 27 28 29 30 "
                     "load-temperature 296 60.1 C"}),
    testing::kCaseName);

// At 0 A the wire stays at the air's temperature, rounded to three digits (23.45 is stored
// just below, 23.449999...).
TEST(SteadyTemperature, AtZeroCurrentIsTheAir) {
    for (const auto& [air, text] : {std::pair{-40.0, "-40 C steady"},
                                    {0.0, "0 C steady"},
                                    {20.0, "20 C steady"},
                                    {23.45, "23.4 C steady"},
                                    {150.0, "150 C steady"},
                                    {-273.15, "-273 C steady"}}) {
        EXPECT_EQ(TemperatureText(Wire(4, 0.25, air), 0), text) << air;
    }
}

// At the steady melting current the wire reaches its melting point and stays: 10 A on 0.25 mm
// of copper in 20 °C air (80 * 0.125 exactly), 1.6 A of tin; just above, it melts.
TEST(SteadyTemperature, IsTheMeltingPointAtTheSteadyMeltingCurrent) {
    EXPECT_EQ(TemperatureText(Wire(0, 0.25), 10), "1080 C steady");
    EXPECT_EQ(TemperatureText(Wire(0, 0.25), std::nextafter(10.0, 11.0)), "melts");
    EXPECT_EQ(TemperatureText(Wire(3, 0.25), 1.6), "231.93 C steady");
    EXPECT_EQ(TimeText(Wire(0, 0.25), 0, 10), "does not melt");
}

// Three digits would read above tin's 231.93 °C and iron's 1538 °C (232, 1540) for a wire that
// does not melt: near them the temperature takes the melting point's own places instead.
TEST(SteadyTemperature, NeverReadsAboveTheMeltingPoint) {
    EXPECT_EQ(TemperatureText(Wire(3, 0.85, 231.92), 0), "231.92 C steady");
    EXPECT_EQ(TemperatureText(Wire(3, 0.85), 10.03), "231.86 C steady");
    EXPECT_EQ(TemperatureText(Wire(3, 0.85), 10.0308), "231.92 C steady");
    EXPECT_EQ(TemperatureText(Wire(3, 0.85), 9.99), "229 C steady");
    EXPECT_EQ(TemperatureText(Wire(2, 0.55), 10.033), "1535 C steady");
    EXPECT_EQ(TemperatureText(Wire(2, 0.55), 10.03), "1530 C steady");
}

// Below absolute zero no material has air; copper's -β (-234.5) is above it and stays its limit.
TEST(AirTemperature, FromAbsoluteZeroAndAboveMinusBetaToTheMeltingPoint) {
    EXPECT_TRUE(AirTemperatureValid(kAdiabaticConstants[4], -273.15));
    EXPECT_FALSE(AirTemperatureValid(kAdiabaticConstants[4], -273.16));
    EXPECT_FALSE(AirTemperatureValid(kAdiabaticConstants[0], -250));
    EXPECT_FALSE(AirTemperatureValid(kAdiabaticConstants[3], 231.93));
}

// The steady melting current k d^(3/2) sqrt((θm - θair) / (θm - 20)): tin of 0.85 mm in 200 °C
// air, 10.031 * sqrt(31.93 / 211.93) = 3.89 A.
TEST(SteadyMeltingCurrent, FallsInHotAir) {
    EXPECT_EQ(Value(SteadyMeltingCurrent(Wire(3, 0.85, 200))), 3.89);
    EXPECT_EQ(TimeText(Wire(3, 0.85, 200), 0, 3.88), "does not melt");
    EXPECT_EQ(TimeText(Wire(3, 0.85, 200), 0, 9), "1 s estimate 0.904 s at-least");
}

// As the current grows, losses matter less and less: the estimate meets the adiabatic time.
TEST(TimeToMelt, EstimateTendsToTheAdiabaticTimeAsTheCurrentGrows) {
    for (std::size_t m = 0; m < kMaterials.size(); ++m) {
        const HeatBalanceWire w = Wire(m, 0.25);
        double lastRatio = INFINITY;
        for (double times : {2.0, 10.0, 100.0, 1e4}) {
            const HeatBalanceTime t = TimeToMeltFromLoad(w, 0, kMaterials[m].k / 8 * times);
            const double ratio = Value(t.estimate) / Value(t.leastTime);
            EXPECT_GE(ratio, 1.0);
            EXPECT_LE(ratio, lastRatio);
            lastRatio = ratio;
        }
        EXPECT_EQ(lastRatio, 1.0) << kMaterials[m].name;
    }
}

// Towards the steady melting current the time grows without bound.
TEST(TimeToMelt, EstimateGrowsWithoutBoundAtTheSteadyMeltingCurrent) {
    const HeatBalanceWire w = Wire(0, 0.25);
    double last = 0;
    for (double above : {1e-1, 1e-3, 1e-6, 1e-9, 1e-12}) {
        const HeatBalanceTime t = TimeToMeltFromLoad(w, 0, 10 * (1 + above));
        EXPECT_GT(Value(t.estimate), last);
        last = Value(t.estimate);
    }
    EXPECT_GT(last, 100.0);
    EXPECT_TRUE(TimeToMeltFromLoad(w, 0, 10 * (1 + 1e-12)).estimateOutOfRange);
}

// More current: hotter and sooner; a thicker wire: cooler and slower; a larger load before
// the fault: sooner.
TEST(HeatBalance, IsMonotoneInTheCurrentTheDiameterAndTheLoad) {
    for (std::size_t m = 0; m < kMaterials.size(); ++m) {
        SCOPED_TRACE(std::string(kMaterials[m].name));
        const double preece = kMaterials[m].k / 8;
        double lastTemperature = -INFINITY;
        double lastTime = INFINITY;
        for (int tenth = 1; tenth < 10; ++tenth) {
            const double f = tenth / 10.0;
            const SteadyTemperature s = SteadyTemperatureAt(Wire(m, 0.25, 40), preece * f);
            EXPECT_GE(Value(s.temperature.magnitude), lastTemperature);
            lastTemperature = Value(s.temperature.magnitude);
            const HeatBalanceTime t = TimeToMeltFromLoad(Wire(m, 0.25, 40), 0, preece * (1 + f));
            EXPECT_LE(Value(t.estimate), lastTime);
            lastTime = Value(t.estimate);
        }
        lastTemperature = INFINITY;
        lastTime = 0;
        for (double d = 0.25; d < 0.5; d += 0.03) {
            const SteadyTemperature s = SteadyTemperatureAt(Wire(m, d), preece / 2);
            EXPECT_LE(Value(s.temperature.magnitude), lastTemperature);
            lastTemperature = Value(s.temperature.magnitude);
            const HeatBalanceTime t = TimeToMeltFromLoad(Wire(m, d), 0, preece * 3);
            EXPECT_GE(Value(t.estimate), lastTime);
            lastTime = Value(t.estimate);
        }
        lastTime = INFINITY;
        for (double load = 0; load < preece; load += preece / 8) {
            const HeatBalanceTime t = TimeToMeltFromLoad(Wire(m, 0.25), load, preece * 1.5);
            EXPECT_LE(Value(t.estimate), lastTime);
            EXPECT_LE(Value(t.leastTime), Value(t.estimate));
            lastTime = Value(t.estimate);
        }
    }
}

// The least current within a time lies between the steady melting current (long times) and
// the adiabatic current (short ones), and meets each at its end.
TEST(CurrentToMelt, RunsFromTheAdiabaticCurrentToTheSteadyMeltingCurrent) {
    const HeatBalanceWire w = Wire(0, 0.25);
    EXPECT_EQ(CurrentText(w, 0, 1e-6), "14200 A estimate 14200 A at-least beyond-range");
    EXPECT_EQ(CurrentText(w, 0, 1), "16.4 A estimate 14.2 A at-least");
    EXPECT_EQ(CurrentText(w, 0, 1e6), "10 A estimate 0.0142 A at-least beyond-range");
    // The time at the shown current's half-way points brackets the time: 16.35 A takes longer
    // than 1 s, 16.45 A less.
    EXPECT_GT(Value(TimeToMeltFromLoad(w, 0, 16.35).estimate), 1.0);
    EXPECT_LT(Value(TimeToMeltFromLoad(w, 0, 16.45).estimate), 1.0);
    EXPECT_EQ(CurrentText(w, 20, 1), kLoadMelts);
}

TEST(Design, SaysWhichConditionFails) {
    // 0.25 mm of copper carries 5 A with F = 2, but 50 A takes 0.072 s on it from 84 °C.
    EXPECT_EQ(DesignText(0, 20, 5, 50, 0.01), "none too-slow 0.25 mm 0.072 s");
    // A fault below the load never melts the wire that carries the load.
    EXPECT_EQ(DesignText(0, 20, 12, 10, 1), "none never-melts 0.45 mm");
    // Beyond every diameter.
    EXPECT_EQ(DesignText(0, 20, 1e30, 1e31, 1), "none beyond");
    EXPECT_FALSE(DesignWire(80, kAdiabaticConstants[0], -300, 5, 40, 1));
}

TEST(Design, FusingFactorMovesTheSmallestWire) {
    // F = 1.5: the steady melting current 7.5 A, d = (7.5 / 80)^(2/3) = 0.2063, up to 0.21.
    EXPECT_EQ(DesignText(0, 20, 5, 50, 1, 1.5),
              "0.21 0.45 mm SWG 27 28 29 30 31 32 33 34 35 AWG 26 27 28 29 30 31 "
              "load-temperature 151 29.1 C");
}

}  // namespace
}  // namespace fuse
