// The wire between terminals: its limits (the long wire, the short wire, the terminals'
// temperature), its order in the length, and the figures of a 0.25 mm copper wire.

#include "wire_between_terminals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "adiabatic_constants.h"
#include "materials.h"
#include "named_case.h"
#include "thermal_conductivity.h"

namespace fuse {
namespace {

using testing::PrintTo;  // rows print as their names

const Utf8Char kDot(U'.');

TerminalWire Between(std::size_t material, double diameter, double length, double air = 20.0,
                     double terminals = 20.0) {
    const AdiabaticConstants& c = kAdiabaticConstants[material];
    return *MakeTerminalWire(*MakeHeatBalanceWire(diameter, kMaterials[material].k, c, air), c,
                             kThermalConductivity[material], length, terminals);
}

std::string Text(const SteadyTemperature& t) {
    std::string out;
    AppendSteadyTemperatureText(out, t, kDot);
    return out;
}
std::string Text(const HeatBalanceTime& t) {
    std::string out;
    AppendHeatBalanceTimeText(out, t, kDot);
    return out;
}
std::string Text(const HeatBalanceCurrent& c) {
    std::string out;
    AppendHeatBalanceCurrentText(out, c, kDot);
    return out;
}
std::string Text(ThreeDigits d) {
    std::string out;
    AppendThreeDigits(out, d, kDot);
    return out;
}

double Value(ThreeDigits d) { return d.digits * std::pow(10.0, d.exponent); }

struct LengthCase {
    std::string name;
    double length;  // mm
};

class LongWire : public ::testing::TestWithParam<LengthCase> {};

// Far from its terminals the middle does not feel them: every answer is the long wire's, for
// every material, in cold and hot air, from rest and from a load.
TEST_P(LongWire, AnswersAreTheLongWires) {
    for (std::size_t m = 0; m < kMaterials.size(); ++m) {
        for (double air : {-40.0, 20.0, 150.0}) {
            SCOPED_TRACE(std::string(kMaterials[m].name) + " in " + std::to_string(air));
            const TerminalWire w = Between(m, 0.25, GetParam().length, air, air);
            const HeatBalanceWire& lw = w.wire;
            const double steady = Value(SteadyMeltingCurrent(lw));
            EXPECT_EQ(Text(SteadyMeltingCurrentBetween(w)), Text(SteadyMeltingCurrent(lw)));
            for (double current : {0.0, steady * 0.3, steady * 0.9, steady * 1.1}) {
                EXPECT_EQ(Text(MiddleTemperatureAt(w, current)),
                          Text(SteadyTemperatureAt(lw, current)))
                    << current;
            }
            for (double load : {0.0, steady * 0.5}) {
                for (double fault : {steady * 1.2, steady * 3, steady * 100}) {
                    EXPECT_EQ(Text(TimeToMeltBetween(w, load, fault)),
                              Text(TimeToMeltFromLoad(lw, load, fault)))
                        << load << " " << fault;
                }
                for (double seconds : {0.01, 1.0, 100.0}) {
                    EXPECT_EQ(Text(CurrentToMeltWithinBetween(w, load, seconds)),
                              Text(CurrentToMeltWithin(lw, load, seconds)))
                        << load << " " << seconds;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongWire,
                         ::testing::Values(LengthCase{"TenMetres", 1e4},
                                           LengthCase{"OneKilometre", 1e6}),
                         testing::kCaseName);

// The ends only draw heat from a wire whose terminals are at the air's temperature: at Preece's
// current, which holds the long wire at its melting point, no wire of any length melts.
TEST(WireBetweenTerminals, NeverMeltsAtPreecesCurrent) {
    for (std::size_t m = 0; m < kMaterials.size(); ++m) {
        const double preece = kMaterials[m].k * std::pow(0.25, 1.5);
        for (double length : {0.1, 1.0, 15.0, 75.0, 1000.0, 1e6}) {
            const SteadyTemperature t = MiddleTemperatureAt(Between(m, 0.25, length), preece);
            EXPECT_FALSE(t.melts) << kMaterials[m].name << " " << length;
            EXPECT_GE(Value(SteadyMeltingCurrentBetween(Between(m, 0.25, length))),
                      Value(SteadyMeltingCurrent(Between(m, 0.25, length).wire)));
        }
    }
}

struct TerminalsCase {
    std::string name;
    double air;
    double terminals;
    std::string middle;  // the middle's temperature of a 1 µm wire at Preece's current
};

class ShortWire : public ::testing::TestWithParam<TerminalsCase> {};

// As the wire shortens, its middle is held at the terminals' temperature, hot or cold, even
// at Preece's current.
TEST_P(ShortWire, MiddleIsTheTerminals) {
    const TerminalsCase& c = GetParam();
    for (std::size_t m = 0; m < kMaterials.size(); ++m) {
        const double preece = kMaterials[m].k * std::pow(0.25, 1.5);
        EXPECT_EQ(Text(MiddleTemperatureAt(Between(m, 0.25, 1e-3, c.air, c.terminals), preece)),
                  c.middle)
            << kMaterials[m].name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, ShortWire,
    ::testing::Values(TerminalsCase{"AtTheAir", 20, 20, "20 C steady"},
                      TerminalsCase{"Hot", 20, 150, "150 C steady"},
                      TerminalsCase{"Cold", 150, -40, "-40 C steady"}),
    testing::kCaseName);

// More length, less of the ends' cooling: the steady melting current falls (the terminals are
// below the melting point). With terminals at or below the air, the middle runs hotter and
// the wire melts sooner; with terminals above the long wire's temperature at the load (hot
// terminals for every material but nickelin, which runs hotter) the ends heat the middle,
// which cools as the length grows, and the wire melts later. The adiabatic least time stays
// at or below the estimate throughout.
TEST_P(ShortWire, HotterSoonerAndLowerAsTheLengthGrows) {
    const TerminalsCase& c = GetParam();
    for (std::size_t m = 0; m < kMaterials.size(); ++m) {
        SCOPED_TRACE(std::string(kMaterials[m].name));
        const double preece = kMaterials[m].k * std::pow(0.25, 1.5);
        const SteadyTemperature far = SteadyTemperatureAt(Between(m, 0.25, 1, c.air).wire,
                                                          preece * 0.6);
        // -1 where the terminals are hotter than the long wire: cooler and slower.
        const double way = c.terminals > Value(far.temperature.magnitude) ? -1 : 1;
        double lastTemperature = -INFINITY * way;
        double lastTime = INFINITY * way;
        double lastCurrent = INFINITY;
        for (double length = 20; length < 3000; length *= 1.5) {
            const TerminalWire w = Between(m, 0.25, length, c.air, c.terminals);
            const SteadyTemperature t = MiddleTemperatureAt(w, preece * 0.6);
            ASSERT_FALSE(t.melts) << length;
            const double temperature =
                (t.temperature.negative ? -1 : 1) * Value(t.temperature.magnitude);
            const HeatBalanceTime time = TimeToMeltBetween(w, preece * 0.5, preece * 6);
            ASSERT_EQ(time.outcome, TimeOutcome::kMelts) << length;
            const double current = Value(SteadyMeltingCurrentBetween(w));
            EXPECT_GE(temperature * way, lastTemperature * way) << length;
            EXPECT_LE(Value(time.estimate) * way, lastTime * way) << length;
            EXPECT_LE(Value(time.leastTime), Value(time.estimate)) << length;
            EXPECT_LE(current, lastCurrent) << length;
            lastTemperature = temperature;
            lastTime = Value(time.estimate);
            lastCurrent = current;
        }
    }
}

// 0.25 mm of copper in 20 °C air, terminals at 20 °C, Preece's current 10 A: the steady
// melting current is 2.4 times Preece's at 15 mm, 1.64 times at 25 mm and 7 % above at 75 mm.
// The model solved again in MPFR (tests/wire_between_terminals_sweep_test.cpp, bisection at
// 320 bits) gives 24.0276, 16.3991 and 10.7383 A.
TEST(WireBetweenTerminals, SteadyMeltingCurrentOfCopperByLength) {
    for (const auto& [length, text] :
         {std::pair{15.0, "24"}, {25.0, "16.4"}, {75.0, "10.7"}, {1e4, "10"}}) {
        EXPECT_EQ(Text(SteadyMeltingCurrentBetween(Between(0, 0.25, length))), text) << length;
    }
}

// Hot terminals lower the steady melting current below Preece's; cold ones raise it.
TEST(WireBetweenTerminals, HotTerminalsLowerTheSteadyMeltingCurrent) {
    const double atAir = Value(SteadyMeltingCurrentBetween(Between(0, 0.25, 25)));
    EXPECT_LT(Value(SteadyMeltingCurrentBetween(Between(0, 0.25, 25, 20, 500))), atAir);
    EXPECT_GT(Value(SteadyMeltingCurrentBetween(Between(0, 0.25, 25, 20, -40))), atAir);
    // A long wire with hot terminals is still the long wire in its middle.
    EXPECT_EQ(Text(SteadyMeltingCurrentBetween(Between(0, 0.25, 1e4, 20, 500))), "10");
}

// A load just below the steady melting current is carried and one just above it melts the
// wire; at the shown steady melting current's half-way points likewise. No double load is
// known to lie exactly at the steady melting current of a wire of finite length: it is the
// root of an equation in cosh, irrational for the stored constants, so that the at-once
// answer is reached only as the long wire's (tests/heat_balance_test.cpp).
TEST(WireBetweenTerminals, LoadAroundTheSteadyMeltingCurrent) {
    const TerminalWire w = Between(0, 0.25, 25);
    EXPECT_EQ(TimeToMeltBetween(w, 16.35, 20).outcome, TimeOutcome::kMelts);
    EXPECT_EQ(Text(TimeToMeltBetween(w, 16.45, 20)), "load melts");
    EXPECT_EQ(Text(CurrentToMeltWithinBetween(w, 16.45, 1)), "load melts");
    EXPECT_EQ(Text(TimeToMeltBetween(w, 0, 16.35)), "does not melt");
    EXPECT_EQ(Text(MiddleTemperatureAt(w, 16.45)), "melts");
}

// The least time alone, as the curve of least times takes it, is the full answer's, with the
// same outcome, for every material and for a load that melts the wire, a fault that does not,
// and faults through the modes' and the free-space form's ranges.
TEST(WireBetweenTerminals, LeastTimeAloneIsTheFullAnswers) {
    for (std::size_t material = 0; material < kMaterials.size(); ++material) {
        for (const double length : {5.0, 25.0, 50.0, 300.0}) {
            const TerminalWire w = Between(material, 0.25, length);
            for (const double load : {0.0, 2.0, 1e3}) {
                for (double fault = 1; fault < 3000; fault *= 1.7) {
                    const HeatBalanceTime full = TimeToMeltBetween(w, load, fault);
                    const HeatBalanceTime least = LeastTimeToMeltBetween(w, load, fault);
                    SCOPED_TRACE(::testing::Message() << material << " " << length << " mm, "
                                                      << load << " A, " << fault << " A");
                    ASSERT_EQ(least.outcome, full.outcome);
                    EXPECT_EQ(least.atOnce, full.atOnce);
                    EXPECT_EQ(Text(least.leastTime), Text(full.leastTime));
                    EXPECT_EQ(least.leastTimeOutOfRange, full.leastTimeOutOfRange);
                }
            }
        }
    }
}

}  // namespace
}  // namespace fuse
