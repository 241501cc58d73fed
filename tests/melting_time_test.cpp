// How fast a wire melts: published figures and hand-worked cases, as the texts fuse-wire shows.

#include "melting_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "adiabatic_constants.h"
#include "materials.h"
#include "named_case.h"
#include "three_digits.h"

namespace fuse {
namespace {

using testing::PrintTo;  // rows print as their names

// A double written to three significant digits by printf, for constants derived in a test.
std::string ThreeSignificant(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", x);
    return text;
}

MeltingWire Wire(std::size_t material, double diameter, double ambient = 20.0) {
    return *MakeMeltingWire(diameter, kMaterials[material].k, kAdiabaticConstants[material],
                            ambient);
}

std::string TimeText(const MeltingWire& wire, const std::string& current) {
    std::string out;
    AppendTimeToMeltText(out, current, wire, Utf8Char(U'.'));
    return out;
}

std::string CurrentText(const MeltingWire& wire, const std::string& seconds) {
    std::string out;
    AppendCurrentToMeltText(out, seconds, wire, Utf8Char(U'.'));
    return out;
}

// Onderdonk's equation as usually published, in its own units: the current in A that heats a
// copper conductor of A circular mils from θa to θm °C in t seconds.
double Onderdonk(double circularMils, double seconds, double ambient, double melting,
                 double betaTerm) {
    return circularMils *
           std::sqrt(std::log10((melting - ambient) / betaTerm + 1) / (33 * seconds));
}

// 16 AWG: 2581 circular mils (0.0508 in), 5 s, from 25 °C to copper's melting point taken as
// 1083 °C: Onderdonk's equation gives 168.86 A, about 169 A.
TEST(Onderdonk, SixteenAwgCopperMeltsAt169AmperesInFiveSeconds) {
    EXPECT_EQ(ThreeSignificant(Onderdonk(2581, 5, 25, 1083, 234 + 25)), "169");
    // A derivation copied on forums writes 234 - θa for 234 + θa: 177.76 A.
    EXPECT_EQ(ThreeSignificant(Onderdonk(2581, 5, 25, 1083, 234 - 25)), "178");
}

// The same law in metric units: one circular mil is π/4 (0.0254 mm)^2 = 5.0671e-4 mm^2, and
// log10 x = ln x / ln 10, so Onderdonk's I^2 t = A^2 log10(...) / 33 is I^2 t = K^2 S^2 ln(...)
// with K^2 = 1 / (33 (5.0671e-4)^2 ln 10) = 51257, K = 226.4 against IEC's copper 226, and
// β = 234 against 234.5.
TEST(Onderdonk, IsTheAdiabaticLawWithIecCopperConstantsInMetricUnits) {
    const double circularMil = std::acos(-1.0) / 4 * 0.0254 * 0.0254;
    EXPECT_EQ(ThreeSignificant(std::sqrt(1 / (33 * circularMil * circularMil * std::log(10.0)))),
              "226");
    // 16 AWG, d = sqrt(2581) mil, with IEC's copper constants and Onderdonk's 1083 °C, 25 °C:
    // I = 226 * 1.30781 * sqrt(ln(1317.5 / 259.5) / 5) = 168.48 A, 0.2 % below his 168.86.
    const double diameter = std::sqrt(2581.0) * 0.0254;
    AdiabaticConstants onderdonkMelting = kAdiabaticConstants[0];
    onderdonkMelting.meltingPoint = 1083.0;
    const MeltingWire wire = *MakeMeltingWire(diameter, 1e-9, onderdonkMelting, 25.0);
    EXPECT_EQ(CurrentText(wire, "5"), "168 A at-least adiabatic");
    // With the handbook's 1084.62 °C: 168.55 A.
    EXPECT_EQ(CurrentText(*MakeMeltingWire(diameter, 1e-9, kAdiabaticConstants[0], 25.0), "5"),
              "169 A at-least adiabatic");
}

// K = sqrt(Qc (β + 20) / ρ20) in A s^(1/2) / mm^2 from the table's own Qc, ρ20 and β: IEC's
// published K within 2 % for copper (225.7), aluminium (148.1) and steel (78.19); tin's and
// nickelin's K are that derivation rounded to three digits (54.95, 246.7).
TEST(AdiabaticConstants, KIsDerivedFromHeatCapacityResistivityAndBeta) {
    for (const AdiabaticConstants& c : kAdiabaticConstants) {
        SCOPED_TRACE(std::string(c.material));
        const double derived = std::sqrt(c.heatCapacity * (c.beta + 20) / c.resistivity / 1e12);
        EXPECT_LT(std::fabs(derived / c.k - 1), 0.02);
        if (c.material == "tin" || c.material == "nickelin") {
            EXPECT_EQ(ThreeSignificant(derived), ThreeSignificant(c.k));
        }
    }
    for (std::size_t i = 0; i < kMaterials.size(); ++i) {
        EXPECT_EQ(kAdiabaticConstants[i].material, kMaterials[i].name);
    }
}

struct MeltCase {
    std::string name;
    bool within;  // the input is a time (the current that melts the wire within it)
    std::size_t material;
    double diameter;
    double ambient;
    std::string input;
    std::string expected;
};

class MeltingText : public ::testing::TestWithParam<MeltCase> {};

TEST_P(MeltingText, IsExact) {
    const MeltCase& c = GetParam();
    const MeltingWire wire = Wire(c.material, c.diameter, c.ambient);
    EXPECT_EQ(c.within ? CurrentText(wire, c.input) : TimeText(wire, c.input), c.expected);
}

// Worked by hand for a 0.25 mm wire at 50 A from 20 °C: S = π/4 * 0.0625 = 0.0490874 mm^2,
// t = (K S / 50)^2 ln((θm + β) / (20 + β)):
//   copper:    (226 * S / 50)^2 = 0.0492285, ln(1319.12 / 254.5) = 1.645419, t = 0.0810015 s
//   aluminium: (148 S / 50)^2 = 0.0211117, ln(888.32 / 248) = 1.275903, t = 0.0269365 s
//   iron:      (78 S / 50)^2 = 0.00586393, ln(1740 / 222) = 2.058963, t = 0.0120736 s
//   tin:       (55 S / 50)^2 = 0.00291558, ln(440.93 / 229) = 0.655164, t = 0.00191018 s
//   nickelin:  (247 S / 50)^2 = 0.0588024, ln(7930 / 6670) = 0.173036, t = 0.0101749 s
// Preece's melting currents of 0.25 mm (k / 8): 10, 7.45, 3.075, 1.6, 5.1 A.
INSTANTIATE_TEST_SUITE_P(
    Times, MeltingText,
    ::testing::Values(
        MeltCase{"Copper50", false, 0, 0.25, 20, "50", "0.081 s at-least"},
        MeltCase{"Aluminium50", false, 1, 0.25, 20, "50", "0.0269 s at-least"},
        MeltCase{"Iron50", false, 2, 0.25, 20, "50", "0.0121 s at-least"},
        MeltCase{"Tin50", false, 3, 0.25, 20, "50", "0.00191 s at-least"},
        MeltCase{"Nickelin50", false, 4, 0.25, 20, "50", "0.0102 s at-least"},
        // At Preece's melting current exactly (80 * 0.25^1.5 = 10), and the next double above.
        MeltCase{"CopperAtPreece", false, 0, 0.25, 20, "10", "does not melt"},
        MeltCase{"CopperJustAbovePreece", false, 0, 0.25, 20, "10.000000000000002",
                 "2.03 s at-least"},
        MeltCase{"CopperBelowPreece", false, 0, 0.25, 20, "9.99", "does not melt"},
        // 2 mm of copper melts at 226.27 A by Preece; at 230 A the adiabatic time is
        // (226 * π * 230^-1)^2 * 1.645419 = 15.68 s, beyond the law's 10 s.
        MeltCase{"CopperBeyondRange", false, 0, 2, 20, "230", "15.7 s at-least beyond-range"},
        // Tin from 200 °C: ln(440.93 / 409) = 0.075172; at 50 A 0.00291558 * 0.075172.
        MeltCase{"TinFromTwoHundred", false, 3, 0.25, 200, "50", "0.000219 s at-least beyond-range"},
        // Far beyond the double range of the time, in the extended one: 0.0810015 (50 / 5e199)^2
        // = 8.1e-398 s.
        MeltCase{"CopperHugeCurrent", false, 0, 0.25, 20, "5e199", "8.1E-398 s at-least beyond-range"},
        MeltCase{"Rejected", false, 0, 0.25, 20, "5 A", "---"},
        MeltCase{"Zero", false, 0, 0.25, 20, "0", "---"}),
    testing::kCaseName);

// The 0.25 mm copper wire, 202.3 / I^2 s (0.0492285 * 50^2 * 1.645419): within 10 s its
// adiabatic current is sqrt(20.23) = 4.50 A, but below Preece's 10 A it does not melt at all.
INSTANTIATE_TEST_SUITE_P(
    Currents, MeltingText,
    ::testing::Values(
        MeltCase{"CopperTenSeconds", true, 0, 0.25, 20, "10", "10 A at-least Preece"},
        MeltCase{"CopperOneSecond", true, 0, 0.25, 20, "1", "14.2 A at-least adiabatic"},
        MeltCase{"CopperMillisecond", true, 0, 0.25, 20, "0.001", "450 A at-least adiabatic"},
        MeltCase{"CopperMinute", true, 0, 0.25, 20, "60", "10 A at-least Preece beyond-range"},
        // Iron's Preece current 24.6 * 0.125: 24.6 is stored as
        // 24.60000000000000142, so 3.0750000000000002 rounds up.
        MeltCase{"IronHour", true, 2, 0.25, 20, "3600", "3.08 A at-least Preece beyond-range"},
        MeltCase{"Rejected", true, 0, 0.25, 20, "-1", "---"}),
    testing::kCaseName);

TEST(CurrentToMelt, AdiabaticCurrentOfTheQuarterMillimetreCopperWireInTenSecondsIs4Point5) {
    const MeltingWire noPreece = *MakeMeltingWire(0.25, 1e-9, kAdiabaticConstants[0], 20.0);
    EXPECT_EQ(CurrentText(noPreece, "10"), "4.5 A at-least adiabatic");
}

struct AmbientCase {
    std::string name;
    std::size_t material;
    double ambient;
    bool accepted;
};

class StartingTemperature : public ::testing::TestWithParam<AmbientCase> {};

TEST_P(StartingTemperature, MustLieAboveMinusBetaAndAbsoluteZeroAndBelowTheMeltingPoint) {
    const AmbientCase& c = GetParam();
    EXPECT_EQ(
        MakeMeltingWire(0.25, kMaterials[c.material].k, kAdiabaticConstants[c.material], c.ambient)
            .has_value(),
        c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartingTemperature,
                         ::testing::Values(AmbientCase{"TinJustBelowMelting", 3, 231.9, true},
                                           AmbientCase{"TinAtMelting", 3, 231.93, false},
                                           AmbientCase{"TinAbove", 3, 250, false},
                                           AmbientCase{"CopperCold", 0, -200, true},
                                           AmbientCase{"CopperAtMinusBeta", 0, -234.5, false},
                                           AmbientCase{"NickelinCold", 4, -273, true},
                                           AmbientCase{"NickelinAtAbsoluteZero", 4, -273.15, true},
                                           AmbientCase{"NickelinBelowAbsoluteZero", 4, -273.16,
                                                       false},
                                           AmbientCase{"NickelinFarBelow", 4, -39999, false}),
                         testing::kCaseName);

// Tin of the 10 A fuse wire (0.85 mm) in 200 °C air: its steady melting current there is
// 12.8 * 0.85^1.5 * sqrt((231.93 - 200) / (231.93 - 20)) = 10.03 * 0.38817 = 3.89 A, so 9 A
// melts it, though 9 A is below Preece's 10.03 A in 20 °C air.
TEST(TimeToMelt, InHotAirTheSteadyMeltingCurrentDecides) {
    const MeltingWire tin = Wire(3, 0.85, 200);
    // S = 0.567450 mm^2, ln(440.93 / 409) = 0.075172: (55 S / 9)^2 * 0.075172 = 0.904 s, and
    // (55 S / 3.9)^2 * 0.075172 = 4.81 s.
    EXPECT_EQ(TimeText(tin, "9"), "0.904 s at-least");
    EXPECT_EQ(TimeText(tin, "3.88"), "does not melt");
    EXPECT_EQ(TimeText(tin, "3.9"), "4.81 s at-least");
}

// The law is published for 1 ms to 10 s: times under 1 ms are outside it as well.
TEST(TimeToMelt, BelowOneMillisecondIsBeyondTheRange) {
    EXPECT_EQ(TimeText(Wire(0, 0.25), "500"), "0.00081 s at-least beyond-range");
    EXPECT_EQ(CurrentText(Wire(0, 0.25), "0.0005"), "636 A at-least adiabatic beyond-range");
    EXPECT_EQ(CurrentText(Wire(0, 0.25), "0.001"), "450 A at-least adiabatic");
}

// Nickelin as Russian and German usage name it: the copper-nickel-manganese alloy of about
// 30 % nickel (CuNi30Mn), 0.39 to 0.45 Ω mm^2/m, temperature coefficient 1 to 1.5e-4 / K,
// not constantan (CuNi44, near zero).
TEST(AdiabaticConstants, NickelinIsTheThirtyPercentNickelAlloy) {
    const AdiabaticConstants& n = kAdiabaticConstants[4];
    EXPECT_GE(n.resistivity, 0.39e-6);
    EXPECT_LE(n.resistivity, 0.45e-6);
    const double coefficient = 1 / (n.beta + 20);  // referred to 20 °C
    EXPECT_GE(coefficient, 1e-4);
    EXPECT_LE(coefficient, 1.5e-4);
}

TEST(MakeMeltingWire, RejectsADiameterThatIsNotPositiveAndFinite) {
    EXPECT_FALSE(MakeMeltingWire(0.0, 80.0, kAdiabaticConstants[0], 20.0));
    EXPECT_FALSE(MakeMeltingWire(INFINITY, 80.0, kAdiabaticConstants[0], 20.0));
}

TEST(CurveCurrents, RunFromPreeceToTheMillisecondCurrent) {
    std::string text;
    for (const ThreeDigits c : CurveCurrents(Wire(0, 0.25), 1e300, 0.001, 16)) {
        AppendThreeDigits(text, c, Utf8Char(U'.'));
        text += ' ';
    }
    EXPECT_EQ(text, "10 12.9 16.6 21.4 27.6 35.6 45.8 59.1 76.2 98.2 127 163 210 271 349 450 ");
    // From the adiabatic current for the longest time when that is above Preece's: 2 mm of
    // copper takes 829500 / I^2 s, so 911 A for 1 s (Preece: 226 A), 28800 A for 1 ms.
    text.clear();
    for (const ThreeDigits c : CurveCurrents(Wire(0, 2.0), 1.0, 0.001, 4)) {
        AppendThreeDigits(text, c, Utf8Char(U'.'));
        text += ' ';
    }
    EXPECT_EQ(text, "911 2880 9110 28800 ");
    // None when the longest time's current is above the shortest's.
    EXPECT_TRUE(CurveCurrents(Wire(0, 0.25), 1.0, 2.0, 16).empty());
}

struct DigitsCase {
    std::string name;
    ThreeDigits value;
    std::string expected;
};

class ThreeDigitsText : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(ThreeDigitsText, IsExact) {
    std::string out;
    AppendThreeDigits(out, GetParam().value, Utf8Char(U','));
    EXPECT_EQ(out, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThreeDigitsText,
                         ::testing::Values(DigitsCase{"Fraction", {123, -2}, "1,23"},
                                           DigitsCase{"TrailingZero", {250, -3}, "0,25"},
                                           DigitsCase{"Ten", {100, -1}, "10"},
                                           DigitsCase{"Integer", {450, 0}, "450"},
                                           DigitsCase{"IntegerZeros", {123, 2}, "12300"},
                                           DigitsCase{"Small", {328, -7}, "0,0000328"},
                                           DigitsCase{"SmallExponent", {105, -8}, "1,05E-6"},
                                           DigitsCase{"LargeExponent", {999, 300}, "9,99E302"},
                                           DigitsCase{"LargestPlain", {999, 12}, "999000000000000"},
                                           DigitsCase{"OneE15", {100, 13}, "1E15"}),
                         testing::kCaseName);

}  // namespace
}  // namespace fuse
