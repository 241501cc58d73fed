#pragma once

// How fast a fuse wire melts: the least time it takes to reach its melting point at a fault
// current, and the least current that melts it within a given time.
//
// Two laws decide. Preece's (I = k d^(3/2), materials.h) gives the steady current at which the
// wire melts: at or below it, the wire does not melt at all. Above it, the adiabatic law of
// IEC 60949 (adiabatic_constants.h) gives the time in which the current heats the wire from
// its starting temperature θa to its melting point θm if no heat leaves it:
//
//   t = (K S / I)^2 ln((θm + β) / (θa + β)),   S = π d^2 / 4
//
// A real wire loses heat, so it takes longer: the adiabatic time is the least time, shown
// "at least". The other way round, a wire melts within t only at a current of at least the
// larger of the adiabatic current for t and Preece's melting current, and the answer says which
// of the two decides. The adiabatic law is published for times up to 10 s (Onderdonk's form of
// it for 1 ms to 10 s); a time above 10 s is marked beyond the law's range.
//
// Every number is given to three significant digits, each the correct rounding of the
// formula's exact value: the formula evaluated exactly, with the real π and logarithm, on the
// stored double constants and inputs (the constants being published decimals, stored as the
// nearest doubles). How the digits are decided is said in melting_time.cpp.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adiabatic_constants.h"
#include "three_digits.h"
#include "utf8_char.h"

namespace fuse {

// A wire ready for the two laws; made only through MakeMeltingWire.
struct MeltingWire {
    double diameter;      // d, in mm
    double preeceK;       // k of Preece's law
    double k;             // K of the adiabatic law
    double ambient;       // θa, in °C
    double meltingPoint;  // θm, in °C
    double beta;          // β, in K
    double heatingLog;  // ln((θm + β) / (θa + β)) in double, within 13 units of its last place
    long double heatingLogExtended;  // the same in long double
};

// The wire of `diameter` mm (positive and finite), of the material with Preece's constant
// `preeceK` and the adiabatic constants `constants`, starting at `ambient` °C. Nothing when the
// starting temperature is not above -β (where the law's resistance would vanish) or not below
// the melting point.
std::optional<MeltingWire> MakeMeltingWire(double diameter, double preeceK,
                                           const AdiabaticConstants& constants, double ambient);

struct MeltingTime {
    bool melts = false;        // false: the current is at or below Preece's melting current
    ThreeDigits seconds{};     // when it melts: the adiabatic time, the least time to melt
    bool beyondRange = false;  // that time is above 10 s
};

// For a current in A, positive and finite.
MeltingTime TimeToMelt(const MeltingWire& wire, double current);

enum class MeltingLaw { kAdiabatic, kPreece };

struct MeltingCurrent {
    ThreeDigits amperes{};  // at least this current melts the wire within the time
    MeltingLaw decidedBy = MeltingLaw::kAdiabatic;
    bool beyondRange = false;  // the time is above 10 s
};

// For a time in s, positive and finite.
MeltingCurrent CurrentToMelt(const MeltingWire& wire, double seconds);

// The adiabatic law's time alone, whatever Preece's law says (a point of the curve).
ThreeDigits AdiabaticTimeOf(const MeltingWire& wire, double current);

// Preece's melting current k d^(3/2) of the wire.
ThreeDigits PreeceCurrent(const MeltingWire& wire);

// `count` currents (at least 2) for a time-current curve of the adiabatic law, spaced evenly in
// their logarithms, as three-digit values: from the larger of Preece's melting current and the
// adiabatic current for `longest` seconds, to the adiabatic current for `shortest` seconds.
// Currents that round alike are given once; none when the first is not below the last.
std::vector<ThreeDigits> CurveCurrents(const MeltingWire& wire, double longest, double shortest,
                                       int count);

// The texts of one answer, written with `separator`, fields separated by single spaces:
//   time:    "does not melt", "0.0328 s at-least", "25.3 s at-least beyond-range"
//   current: "4.46 A at-least adiabatic", "10 A at-least Preece", "... beyond-range"
// and "---" for text that is not a positive number (decimal_reader.h). Raise the reader's
// faults, and FloatingPointOverflow for an input beyond the double range.
void AppendTimeToMeltText(std::string& out, std::string_view currentText, const MeltingWire& wire,
                          Utf8Char separator);
void AppendCurrentToMeltText(std::string& out, std::string_view timeText, const MeltingWire& wire,
                             Utf8Char separator);

// The answers' fields, for a caller that places them itself (a table's cells): the number
// (or "does not melt") and the marks, without the unit.
void AppendTimeToMeltFields(std::string& value, std::string& marks, const MeltingTime& time,
                            Utf8Char separator);
void AppendCurrentToMeltFields(std::string& value, std::string& marks,
                               const MeltingCurrent& current, Utf8Char separator);
// The same for an input's text, as the texts above read it: "---" and no marks for text that
// is not a positive number, and the same faults.
void AppendTimeToMeltFields(std::string& value, std::string& marks, std::string_view currentText,
                            const MeltingWire& wire, Utf8Char separator);
void AppendCurrentToMeltFields(std::string& value, std::string& marks, std::string_view timeText,
                               const MeltingWire& wire, Utf8Char separator);

inline constexpr std::string_view kDoesNotMelt = "does not melt";

}  // namespace fuse
