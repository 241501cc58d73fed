#pragma once

// A fuse wire of length L between two terminals held at θt: the heat balance of heat_balance.h
// with the heat that flows along the wire into the terminals. With x along the wire (0 at its
// middle), D = λ / Qc the thermal diffusivity (thermal_conductivity.h):
//
//   ∂θ/∂t = D ∂²θ/∂x² + a (θ + β) - b (θ - θair),    θ(±L/2, t) = θt,
//
// a and b as in heat_balance.h (b still calibrated on Preece's law as a long wire's). The wire
// is hottest in its middle, and there it melts: every answer here is the middle's. As L grows
// each answer tends to the long wire's; a short wire carries more, and runs cooler. The
// derivation, its sources and how the digits are decided are in wire_between_terminals.cpp.

#include <optional>
#include <vector>

#include "heat_balance.h"

namespace fuse {

// A wire between terminals; made only through MakeTerminalWire.
struct TerminalWire {
    HeatBalanceWire wire;  // the diameter, the material and the air
    double length;         // L, in mm
    double terminals;      // θt, in °C
    double diffusivity;    // D, in mm^2/s
};

// The wire `wire` of the material with the constants `constants` and the thermal conductivity
// `conductivity` (W / (m K)), `length` mm long (positive and finite) between terminals at
// `terminals` °C (a valid air temperature for the material). Nothing where an input is not
// valid.
std::optional<TerminalWire> MakeTerminalWire(const HeatBalanceWire& wire,
                                             const AdiabaticConstants& constants,
                                             double conductivity, double length,
                                             double terminals);

// The steady temperature in the middle at a current in A (zero or positive, finite): `melts`
// where the current melts the wire (the middle would rise above the melting point, or no
// steady state exists).
SteadyTemperature MiddleTemperatureAt(const TerminalWire& wire, double current);

// The steady melting current: the largest current that the wire carries however long it flows.
ThreeDigits SteadyMeltingCurrentBetween(const TerminalWire& wire);

// The time to melt at `fault` A from the steady state of `load` A, as TimeToMeltFromLoad; the
// least time is the adiabatic one from the hottest start (the middle's, the terminals' or the
// air's temperature), still a lower bound.
HeatBalanceTime TimeToMeltBetween(const TerminalWire& wire, double load, double fault);

// TimeToMeltBetween's outcome and least time alone, without the estimate (left empty): what a
// curve of least times needs, at a fraction of the cost.
HeatBalanceTime LeastTimeToMeltBetween(const TerminalWire& wire, double load, double fault);

// The least current that melts the wire within `seconds`, from `load`, as CurrentToMeltWithin.
HeatBalanceCurrent CurrentToMeltWithinBetween(const TerminalWire& wire, double load,
                                              double seconds);

// The wires of `length` mm between terminals at `terminals` °C that carry the load with the
// fusing factor and melt at the fault within the time, as DesignWire.
std::optional<WireDesign> DesignWireBetween(double preeceK, const AdiabaticConstants& constants,
                                            double conductivity, double air, double load,
                                            double fault, double seconds, double fusingFactor,
                                            double length, double terminals);

// For drawing: the temperature in °C at `points` (at least 2) places evenly along the wire,
// from one terminal to the other, computed in double (not decided).
//   the steady profile at `current` (empty where it melts the wire);
std::vector<double> SteadyProfile(const TerminalWire& wire, double current, int points);
//   the profile at the moment the middle reaches the melting point at `fault` from the steady
//   state of `load` (empty where the wire does not melt, or the load melts it).
std::vector<double> ProfileWhenMelting(const TerminalWire& wire, double load, double fault,
                                       int points);

}  // namespace fuse
