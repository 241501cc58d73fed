#pragma once

// The heat balance of a bare round fuse wire in still air: how hot it runs under a load, how
// long it takes to melt at a fault current, the least current that melts it within a time, and
// the wires that carry a load and melt at a fault in time.
//
// Per unit length, with S = π d^2 / 4 in mm^2, θ the wire's temperature and θair the air's:
//
//   Qc S dθ/dt = I^2 ρ(θ) / S - h π d (θ - θair),    ρ(θ) = ρ20 (β + θ) / (β + 20)
//
// that is dθ/dt = a (θ + β) - b (θ - θair), a = I^2 / (K^2 S^2), b = 4 h / (Qc d), with K, β,
// θm of adiabatic_constants.h. The loss coefficient h is fixed by Preece's law (materials.h),
// taken as measured in air at 20 °C: at I = k d^(3/2) the steady temperature in 20 °C air is
// θm. With no loss the time is the adiabatic one of melting_time.h, which stays the least time.
// The derivation, its sources and how the digits are decided are in heat_balance.cpp.
//
// Every number has three significant digits, each the correct rounding of the model's exact
// value on the stored double constants and inputs (the limits of that claim are said in
// heat_balance.cpp).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adiabatic_constants.h"
#include "three_digits.h"
#include "utf8_char.h"
#include "wire_gauges.h"

namespace fuse {

// A wire in air, ready for the heat balance; made only through MakeHeatBalanceWire.
struct HeatBalanceWire {
    double diameter;      // d, in mm
    double preeceK;       // k of Preece's law
    double k;             // K of the adiabatic law
    double beta;          // β, in K
    double meltingPoint;  // θm, in °C
    double air;           // θair, in °C
};

// The wire of `diameter` mm (positive and finite) of the material with Preece's constant
// `preeceK` and the adiabatic constants `constants`, in air at `air` °C. Nothing when the
// diameter or the air temperature is not valid.
std::optional<HeatBalanceWire> MakeHeatBalanceWire(double diameter, double preeceK,
                                                   const AdiabaticConstants& constants, double air);

// A temperature in °C to three significant digits, with its sign; exactly zero apart.
// Where three digits would read above the melting point (tin's 231.93 °C rounds to 232, iron's
// 1538 to 1540) for a wire that does not melt, the temperature is rounded instead at the
// melting point's own last decimal place: `fine` units of 10^-finePlaces, never above it.
struct Celsius {
    bool negative = false;
    bool zero = false;
    ThreeDigits magnitude{100, -2};  // |θ|, when not zero
    std::int64_t fine = 0;           // when not 0: θ in units of 10^-finePlaces, in place of it
    int finePlaces = 0;
};

struct SteadyTemperature {
    bool melts = false;   // the current holds the wire at or above its melting point
    Celsius temperature;  // when it does not melt: the steady temperature θ∞
};

// The temperature a current in A (zero or positive, finite) holds the wire at, in the end.
SteadyTemperature SteadyTemperatureAt(const HeatBalanceWire& wire, double current);

// The steady melting current in the air, k d^(3/2) sqrt((θm - θair) / (θm - 20)): the
// largest current that does not melt the wire however long it flows.
ThreeDigits SteadyMeltingCurrent(const HeatBalanceWire& wire);

// At or below the steady melting current the wire does not melt, however long the current
// flows: the steady temperature then is at most the melting point (equal at that current). A
// load up to that current is carried; a load exactly at it holds the wire at its melting
// point, and a fault above it melts the wire at once.
enum class TimeOutcome {
    kMelts,
    kDoesNotMelt,  // the fault current is at or below the steady melting current
    kLoadMelts,    // the load is above the steady melting current: there is no steady start
};

struct HeatBalanceTime {
    TimeOutcome outcome = TimeOutcome::kDoesNotMelt;
    ThreeDigits estimate{};            // when it melts: the heat balance's time in s
    ThreeDigits leastTime{};           // the adiabatic time from the same start, a lower bound
    bool estimateOutOfRange = false;   // the estimate is below 1 ms or above 10 s
    bool leastTimeOutOfRange = false;  // the least time is below 1 ms or above 10 s
    // The load holds the wire at its melting point (it is exactly the steady melting current),
    // so that a fault above it melts the wire at once: both times are 0 s (out of range).
    bool atOnce = false;
};

// The time to melt at a fault current `fault` A (positive, finite), starting from the steady
// temperature of a `load` current (zero or positive, finite; 0 starts at the air temperature).
HeatBalanceTime TimeToMeltFromLoad(const HeatBalanceWire& wire, double load, double fault);

struct HeatBalanceCurrent {
    bool loadMelts = false;  // the load itself melts the wire
    // The load holds the wire at its melting point: every current above the steady melting
    // current melts it at once, so the estimate is that current and the least current 0 A.
    bool loadAtMeltingPoint = false;
    ThreeDigits estimate{};       // the least current that melts the wire within the time
    ThreeDigits leastCurrent{};   // the adiabatic current for the time, from the same start
    bool timeOutOfRange = false;  // the time is below 1 ms or above 10 s
};

// The least current that melts the wire within `seconds` (positive, finite), from the steady
// temperature of `load`: between the steady melting current (long times) and the adiabatic
// current (short ones).
HeatBalanceCurrent CurrentToMeltWithin(const HeatBalanceWire& wire, double load, double seconds);

// The fusing factor of semi-enclosed fuse wire to BS 3036 (wire_design.cpp says whence).
inline constexpr double kDefaultFusingFactor = 2.0;

enum class DesignFailure {
    kNone,
    kTooSlow,          // the thinnest wire that carries the load takes longer than the time
    kNeverMelts,       // the thinnest wire that carries the load does not melt at the fault
    kBeyondDiameters,  // the thinnest wire is beyond the diameters given (over 10^13 mm), or
                       // every wire that melts in time is thinner than 0.01 mm
};

struct WireDesign {
    DesignFailure failure = DesignFailure::kNone;
    // The range in hundredths of a mm, both ends meeting both conditions; when it is empty,
    // `smallest` is still the thinnest wire that carries the load (rounded up).
    std::int64_t smallest = 0;
    std::int64_t largest = 0;
    HeatBalanceTime atSmallest;        // where the range is empty, the fault's time on the
                                       // smallest wire
    SteadyTemperature loadAtSmallest;  // where it is not, the load's temperature on it
    SteadyTemperature loadAtLargest;   // and on the largest
    std::vector<WireGauge> gauges;     // SWG then AWG, thickest first, inside the range
};

// The wires of the material (Preece's `preeceK`, `constants`) in air at `air` °C that carry
// `load` A (positive) indefinitely with the fusing factor `fusingFactor` (at least 1: the
// steady melting current is at least that times the load) and melt at `fault` A within
// `seconds`, starting at the load's temperature. Nothing when the air temperature is not
// valid. The diameters are whole hundredths: the smallest rounded up, the largest down.
std::optional<WireDesign> DesignWire(double preeceK, const AdiabaticConstants& constants,
                                     double air, double load, double fault, double seconds,
                                     double fusingFactor = kDefaultFusingFactor);

// The answers' fields, with `separator`, as fuse-wire writes them (fields separated by single
// spaces, each number followed by its unit and its meaning):
//   temperature: "63.2 C steady", "-40 C steady", "melts"
//   time:        "4.52 s estimate 1.67 s at-least", "... 25.3 s at-least beyond-range",
//                "0 s estimate 0 s at-least beyond-range" (at once), "does not melt",
//                "load melts"
//   current:     "10.8 A estimate 4.5 A at-least", "... beyond-range", "10 A estimate 0 A
//                at-least" (the load at the steady melting current), "load melts"
//   design:      "0.18 0.31 mm SWG 36 35 34 33 AWG 33 32 31 30 29 load-temperature 371 187 C",
//                "none too-slow 0.25 mm 4.52 s", "none never-melts 0.25 mm", "none beyond"
void AppendCelsius(std::string& out, const Celsius& value, Utf8Char separator);
void AppendSteadyTemperatureText(std::string& out, const SteadyTemperature& t, Utf8Char separator);
void AppendHeatBalanceTimeText(std::string& out, const HeatBalanceTime& t, Utf8Char separator);
void AppendHeatBalanceCurrentText(std::string& out, const HeatBalanceCurrent& c,
                                  Utf8Char separator);
void AppendWireDesignText(std::string& out, const WireDesign& design, Utf8Char separator);

// The time's and the current's answers as table cells: the estimate, the least value and the
// marks, each number without its unit; "does not melt" or "load melts" in the first alone.
void AppendHeatBalanceTimeCells(std::string& estimate, std::string& least, std::string& marks,
                                const HeatBalanceTime& t, Utf8Char separator);
void AppendHeatBalanceCurrentCells(std::string& estimate, std::string& least, std::string& marks,
                                   const HeatBalanceCurrent& c, Utf8Char separator);

inline constexpr std::string_view kMelts = "melts";
inline constexpr std::string_view kLoadMelts = "load melts";

}  // namespace fuse
