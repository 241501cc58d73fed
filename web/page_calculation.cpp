// The calculation's entry points for the web page. JavaScript writes the field's text as UTF-8
// into the buffer that page_input returns, calls one function, and reads the text it leaves
// behind (page_output, page_output_size). An arithmetic fault is caught here and comes back as
// a status with its message as the text, so that no exception crosses into JavaScript.
// JavaScript only moves text in and out: every result text, with the decimal separator
// JavaScript passes, is written here by the calculation's own code.
//
// Built twice: FUSE_PAGE_WIRE_LENGTH 0 gives the module the page loads at once, which answers
// for the long wire and refuses a length (kLengthElsewhere); 1 gives the one the page loads
// when a length is first entered, which answers everything. A length roughly doubles the
// module, and most visits never enter one.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "adiabatic_constants.h"
#include "arithmetic_error.h"
#include "decimal_reader.h"
#include "fuse_calculation.h"
#include "fuse_ratings.h"
#include "general_number_text.h"
#include "heat_balance.h"
#include "materials.h"
#include "melting_current.h"
#include "nearest_double.h"
#include "thermal_conductivity.h"
#include "three_digits_value.h"
#include "wire_between_terminals.h"
#include "wire_gauges.h"

namespace {

// Whether this module answers for a wire between its terminals (above); a build that does not
// say answers everything.
#ifndef FUSE_PAGE_WIRE_LENGTH
#define FUSE_PAGE_WIRE_LENGTH 1
#endif
constexpr bool kWireLength = FUSE_PAGE_WIRE_LENGTH;

// One page, one thread: a call's input and output live here until the next call.
std::string input;
std::string output;

enum Status : int {
    kAnswered = 0,
    kFault = 1,
    kNoSuchMaterial = 2,
    kNoWire = 3,
    kBadAir = 4,
    kBadLoad = 5,
    kBadNumber = 6,
    kBadLength = 7,
    kBadTerminals = 8,
    kLengthElsewhere = 9,  // a length given to the module built without the wire's ends
};

// The window's error report shows the message as a sentence.
void AppendFaultMessage(const fuse::ArithmeticError& e) {
    const std::string_view message = e.what();
    output += message;
    if (!message.ends_with('.')) output += '.';
}

// A line per gauge system: the thickest gauge not above `diameter`, a tab and its diameter;
// empty when even the thinnest gauge is thicker.
void AppendGauges(double diameter, fuse::Utf8Char separator) {
    for (const auto system : {fuse::WireGaugeSystem::kSwg, fuse::WireGaugeSystem::kAwg}) {
        output += '\n';
        const auto gauge = fuse::ThickestGaugeNotAbove(system, fuse::WholeHundredths(diameter));
        if (!gauge) continue;
        output += gauge->name;
        output += '\t';
        fuse::AppendGaugeDiameter(output, *gauge, separator);
    }
}

template <typename Append>
int Answer(unsigned material, char32_t separator, Append append) {
    output.clear();
    if (material >= fuse::kMaterials.size()) return kNoSuchMaterial;
    try {
        append(fuse::kMaterials[material].k, fuse::Utf8Char(separator));
        return kAnswered;
    } catch (const fuse::ArithmeticError& e) {
        output.clear();
        AppendFaultMessage(e);
        return kFault;
    }
}

// The input's lines, for the entry points that take more than one text.
std::string_view Line(std::string_view text, int index) {
    for (; index > 0; --index) {
        const std::size_t nl = text.find('\n');
        if (nl == std::string_view::npos) return {};
        text.remove_prefix(nl + 1);
    }
    return text.substr(0, text.find('\n'));
}

// The window's current read from a line, as the window reads it: a positive number.
std::optional<double> ReadSizedFor(std::string_view text) {
    const fuse::DecimalReading reading = fuse::ReadDecimal(text);
    const double value = fuse::StoreAsDouble(reading.value);
    if (reading.errorPos != 0 || !(value > 0)) return std::nullopt;
    return value;
}

// A heat balance input read from a line as fuse-wire reads it, the double nearest the decimal:
// a positive number, or also zero (and empty) for a load.
std::optional<double> ReadCurrent(std::string_view text, bool zeroAllowed) {
    if (zeroAllowed && text.empty()) return 0.0;
    const fuse::NearestReading reading = fuse::ReadNearestDouble(text);
    const double value = reading.value;
    // A load that is not zero but rounds to it is refused, as fuse-wire --load refuses it.
    if (reading.errorPos != 0 || reading.underflow || !(value > 0 || (zeroAllowed && value == 0))) {
        return std::nullopt;
    }
    return value;
}

// A number of at least `least` read from a line, as fuse-wire's options read it.
std::optional<double> ReadNumberOfAtLeast(std::string_view text, double least) {
    const fuse::NearestReading reading = fuse::ReadNearestDouble(text);
    if (reading.errorPos != 0 || !(reading.value >= least)) return std::nullopt;
    return reading.value;
}

// The lowest temperature of the air (or of the terminals) that the material takes and its
// melting point, a tab between them, written with ".": what a temperature must lie between.
void AppendTemperatureLimits(const fuse::AdiabaticConstants& constants) {
    fuse::AppendGeneral(output, std::max(-constants.beta, fuse::kAbsoluteZero),
                        fuse::Utf8Char(U'.'));
    output += '\t';
    fuse::AppendGeneral(output, constants.meltingPoint, fuse::Utf8Char(U'.'));
}

// The length in mm read as the heat balance's inputs are, the double nearest the decimal:
// positive and finite; a text beyond the double range is no length either.
std::optional<double> ReadLength(std::string_view text) {
    try {
        const fuse::NearestReading reading = fuse::ReadNearestDouble(text);
        if (reading.errorPos != 0 || reading.underflow || !(reading.value > 0) ||
            !std::isfinite(reading.value)) {
            return std::nullopt;
        }
        return reading.value;
    } catch (const fuse::ArithmeticError&) {
        return std::nullopt;
    }
}

// A temperature in °C read as the air's is, which the material can be held at; nothing where
// the text is no number, lies beyond the double range or outside AirTemperatureValid.
std::optional<double> ReadTemperature(std::string_view text,
                                      const fuse::AdiabaticConstants& constants) {
    try {
        if (fuse::ReadDecimal(text).errorPos != 0) return std::nullopt;
        const double value = fuse::NearestDouble(text);
        if (!fuse::AirTemperatureValid(constants, value)) return std::nullopt;
        return value;
    } catch (const fuse::ArithmeticError&) {
        return std::nullopt;
    }
}

// The ends of a wire from the input's lines 5 and 6 (after the question's line 4, which may be
// empty): its length in mm between the terminals (empty: a long wire, with no ends) and the
// terminals' temperature in °C (empty: the air's). Sets kBadLength or kBadTerminals (with the
// limits, as AppendTemperatureLimits writes them) where a line holds what the wire cannot have;
// the terminals are checked even without a length.
struct Ends {
    std::optional<double> length;
    double terminals;
};

std::optional<Ends> EndsOfInput(unsigned material, double air, int& status) {
    const fuse::AdiabaticConstants& constants = fuse::kAdiabaticConstants[material];
    const std::string_view lengthText = Line(input, 4);
    const std::string_view terminalsText = Line(input, 5);
    Ends ends{std::nullopt, air};
    if (!lengthText.empty()) {
        ends.length = ReadLength(lengthText);
        if (!ends.length) {
            status = kBadLength;
            return std::nullopt;
        }
    }
    if (!terminalsText.empty()) {
        const std::optional<double> terminals = ReadTemperature(terminalsText, constants);
        if (!terminals) {
            status = kBadTerminals;
            AppendTemperatureLimits(constants);
            return std::nullopt;
        }
        ends.terminals = *terminals;
    }
    return ends;
}

// The wire of the input's lines and what flows in it before a question: the current it is
// sized for (the window's field; its diameter is the window's), the air's temperature in °C
// (empty: 20), the load in A (empty: 0), and, after the question's line, its ends (EndsOfInput):
// with a length, `between` is the wire between its terminals, and every answer is its middle's.
struct LoadedWire {
    fuse::HeatBalanceWire wire;
    double load;
    std::optional<fuse::TerminalWire> between;
};

// Writes the status of a missing wire (kNoWire: the first line gives no diameter), of an air
// temperature out of range (kBadAir, with the two limits, the lowest air and the melting point,
// in the output, a tab between them), of a load that is not a current (kBadLoad) or of ends
// the wire cannot have (kBadLength, kBadTerminals), and raises the faults of reading and of the
// diameter.
std::optional<LoadedWire> WireOfInput(unsigned material, int& status) {
    const fuse::Material& m = fuse::kMaterials[material];
    const fuse::AdiabaticConstants& constants = fuse::kAdiabaticConstants[material];
    const std::optional<double> sizedFor = ReadSizedFor(Line(input, 0));
    const double diameter = sizedFor ? fuse::ComputeWireDiameter(*sizedFor, m.k) : 0;
    if (diameter == 0) {
        status = kNoWire;
        return std::nullopt;
    }
    const std::string_view airText = Line(input, 1);
    const fuse::DecimalReading air = fuse::ReadDecimal(airText.empty() ? "20" : airText);
    std::optional<fuse::HeatBalanceWire> wire;
    if (air.errorPos == 0) {
        wire = fuse::MakeHeatBalanceWire(diameter, m.k, constants,
                                         fuse::NearestDouble(airText.empty() ? "20" : airText));
    }
    if (!wire) {
        status = kBadAir;
        AppendTemperatureLimits(constants);
        return std::nullopt;
    }
    const std::optional<double> load = ReadCurrent(Line(input, 2), true);
    if (!load) {
        status = kBadLoad;
        return std::nullopt;
    }
    const std::optional<Ends> ends = EndsOfInput(material, wire->air, status);
    if (!ends) return std::nullopt;
    std::optional<fuse::TerminalWire> between;
    if (ends->length && !kWireLength) {
        status = kLengthElsewhere;
        return std::nullopt;
    }
    if (ends->length) {
        between = fuse::MakeTerminalWire(*wire, constants, fuse::kThermalConductivity[material],
                                         *ends->length, ends->terminals);
    }
    return LoadedWire{*wire, *load, between};
}

// The heat balance's answers on the wire: the long wire's, or its middle's between terminals.
fuse::SteadyTemperature TemperatureOf(const LoadedWire& w, double current) {
    return kWireLength && w.between ? fuse::MiddleTemperatureAt(*w.between, current)
                     : fuse::SteadyTemperatureAt(w.wire, current);
}

fuse::HeatBalanceTime TimeOf(const LoadedWire& w, double fault) {
    return kWireLength && w.between ? fuse::TimeToMeltBetween(*w.between, w.load, fault)
                     : fuse::TimeToMeltFromLoad(w.wire, w.load, fault);
}

// The same without the estimate: its least time alone.
fuse::HeatBalanceTime LeastTimeOf(const LoadedWire& w, double fault) {
    return kWireLength && w.between ? fuse::LeastTimeToMeltBetween(*w.between, w.load, fault)
                                    : fuse::TimeToMeltFromLoad(w.wire, w.load, fault);
}

fuse::HeatBalanceCurrent CurrentWithin(const LoadedWire& w, double seconds) {
    return kWireLength && w.between ? fuse::CurrentToMeltWithinBetween(*w.between, w.load, seconds)
                     : fuse::CurrentToMeltWithin(w.wire, w.load, seconds);
}

fuse::ThreeDigits SteadyMeltingCurrentOf(const LoadedWire& w) {
    return kWireLength && w.between ? fuse::SteadyMeltingCurrentBetween(*w.between)
                     : fuse::SteadyMeltingCurrent(w.wire);
}

// An answer on the wire of the input's first three lines; `append` writes it.
template <typename Append>
int AnswerOnWire(unsigned material, Append append) {
    int status = kAnswered;
    const int answered = Answer(material, U'.', [&](double, fuse::Utf8Char) {
        if (const std::optional<LoadedWire> wire = WireOfInput(material, status)) append(*wire);
    });
    return answered != kAnswered ? answered : status;
}

// A three-digit value near a positive `value`: a place on the curve, not an answer.
fuse::ThreeDigits NearThreeDigits(double value) {
    int exponent = static_cast<int>(std::floor(std::log10(value))) - 2;
    int digits = static_cast<int>(std::lround(value / std::pow(10.0, exponent)));
    if (digits >= 1000) digits /= 10, ++exponent;
    if (digits < 100) digits *= 10, --exponent;
    return {digits, exponent};
}

// A line of the curve: up to `count` points "current<TAB>time" with `separator`, currents
// spaced evenly in their logarithms from `first` to `last` A (three digits each, given once),
// each time `timeOf` the current as written; points where the wire does not melt are left out.
template <typename TimeOf>
void AppendCurveLine(double first, double last, int count, fuse::Utf8Char separator,
                     TimeOf timeOf) {
    if (!(first < last) || count < 2) return;
    const double from = std::log10(first);
    const double step = (std::log10(last) - from) / (count - 1);
    fuse::ThreeDigits previous{0, 0};
    for (int i = 0; i < count; ++i) {
        const fuse::ThreeDigits current = NearThreeDigits(std::pow(10.0, from + step * i));
        if (current.digits == previous.digits && current.exponent == previous.exponent) continue;
        previous = current;
        const std::optional<fuse::ThreeDigits> time = timeOf(fuse::ThreeDigitsNearest(current));
        if (!time) continue;
        output += '\n';
        fuse::AppendThreeDigits(output, current, separator);
        output += '\t';
        fuse::AppendThreeDigits(output, *time, separator);
    }
}

}  // namespace

extern "C" {

// Room for `size` bytes of input; the input is then those bytes.
EMSCRIPTEN_KEEPALIVE char* page_input(std::size_t size) {
    input.resize(size);
    return input.data();
}

EMSCRIPTEN_KEEPALIVE const char* page_output() { return output.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t page_output_size() { return output.size(); }

// The diameter for the input read as a current: the window's result text; then, for a
// diameter, the gauges' lines.
EMSCRIPTEN_KEEPALIVE int page_diameter(unsigned material, char32_t separator) {
    return Answer(material, separator, [](double k, fuse::Utf8Char sep) {
        // The diameter stays below zero unless the text gives one.
        fuse::DiameterTextSteps steps{.diameter = -1.0};
        fuse::AppendDiameterText(output, input, k, sep, steps);
        if (steps.diameter >= 0) AppendGauges(steps.diameter, sep);
    });
}

// The melting current for the input read as a diameter.
EMSCRIPTEN_KEEPALIVE int page_melting_current(unsigned material, char32_t separator) {
    return Answer(material, separator, [](double k, fuse::Utf8Char sep) {
        fuse::AppendMeltingCurrent(output, input, k, sep);
    });
}

// The common fuse ratings with their diameters: a line per rating, the rating, a tab and the
// diameter text (or the fault's message, though no rating comes near one).
EMSCRIPTEN_KEEPALIVE int page_ratings(unsigned material, char32_t separator) {
    return Answer(material, separator, [](double k, fuse::Utf8Char sep) {
        for (const std::string_view rating : fuse::kFuseRatings) {
            output += rating;
            output += '\t';
            try {
                fuse::AppendDiameterText(output, rating, k, sep);
            } catch (const fuse::ArithmeticError& e) {
                AppendFaultMessage(e);
            }
            output += '\n';
        }
    });
}

// The wire's answers. Input: the three lines of the wire (the current it is sized for, the
// air in °C, the load in A), then the question's line (empty where none is asked), then the
// wire's length in mm and the terminals' temperature in °C (either empty or left out: a long
// wire; the terminals at the air's temperature). Output: fuse-wire's line for them (fuse-wire
// --fuse-for=A --ambient=C --load=L --length=MM --terminals=C ...) with `separator`, "---" for
// a question that is not a positive number; with a length, the middle's answer. Status
// kNoWire, kBadAir, kBadLoad, kBadLength or kBadTerminals as WireOfInput says.

// The steady temperature under the load: "84.3 C steady" or "melts" (as --temperature).
EMSCRIPTEN_KEEPALIVE int page_temperature(unsigned material, char32_t separator) {
    return AnswerOnWire(material, [separator](const LoadedWire& w) {
        fuse::AppendSteadyTemperatureText(output, TemperatureOf(w, w.load),
                                          fuse::Utf8Char(separator));
    });
}

// The time to melt at the fault current of the fourth line, from the load's temperature:
// "4.48 s estimate 1.67 s at-least", "... beyond-range", "does not melt", "load melts".
EMSCRIPTEN_KEEPALIVE int page_time_to_melt(unsigned material, char32_t separator) {
    return AnswerOnWire(material, [separator](const LoadedWire& w) {
        const std::optional<double> fault = ReadCurrent(Line(input, 3), false);
        if (!fault) {
            output += "---";
            return;
        }
        fuse::AppendHeatBalanceTimeText(output, TimeOf(w, *fault), fuse::Utf8Char(separator));
    });
}

// The least current that melts the wire within the time in s of the fourth line (as --within):
// "16.4 A estimate 14.2 A at-least", "... beyond-range", "load melts".
EMSCRIPTEN_KEEPALIVE int page_current_to_melt(unsigned material, char32_t separator) {
    return AnswerOnWire(material, [separator](const LoadedWire& w) {
        const std::optional<double> seconds = ReadCurrent(Line(input, 3), false);
        if (!seconds) {
            output += "---";
            return;
        }
        fuse::AppendHeatBalanceCurrentText(
            output, CurrentWithin(w, *seconds), fuse::Utf8Char(separator));
    });
}

// The wire's time-current curve from the load's temperature. Output: the first line the
// steady melting current in the air; then the heat balance's estimate, then (after an empty
// line) the adiabatic least time, each a line per point "current<TAB>time", at most `count`
// points from the current that melts the wire in 100 s to the one that melts it in 1 ms
// (the least time's only where the wire melts at all); each number to three significant
// digits, the time that of the current as written. Nothing but "load melts" where the load
// itself melts the wire.
EMSCRIPTEN_KEEPALIVE int page_melting_curve(unsigned material, int count, char32_t separator) {
    return AnswerOnWire(material, [count, separator](const LoadedWire& w) {
        const fuse::Utf8Char sep(separator);
        const fuse::HeatBalanceCurrent slow = CurrentWithin(w, 100.0);
        if (slow.loadMelts) {
            output += fuse::kLoadMelts;
            return;
        }
        const fuse::ThreeDigits steady = SteadyMeltingCurrentOf(w);
        const fuse::HeatBalanceCurrent fast = CurrentWithin(w, 0.001);
        fuse::AppendThreeDigits(output, steady, sep);
        const auto timeOf = [&](double current, bool estimate) {
            const fuse::HeatBalanceTime t =
                estimate ? TimeOf(w, current) : LeastTimeOf(w, current);
            return t.outcome == fuse::TimeOutcome::kMelts
                       ? std::optional(estimate ? t.estimate : t.leastTime)
                       : std::nullopt;
        };
        AppendCurveLine(fuse::ThreeDigitsNearest(slow.estimate),
                        fuse::ThreeDigitsNearest(fast.estimate), count, sep,
                        [&](double current) { return timeOf(current, true); });
        output += '\n';
        AppendCurveLine(
            std::max(fuse::ThreeDigitsNearest(slow.leastCurrent), fuse::ThreeDigitsNearest(steady)),
            fuse::ThreeDigitsNearest(fast.leastCurrent), count, sep,
            [&](double current) { return timeOf(current, false); });
    });
}

// The estimate's rise into the current that melts the wire in 100 s, which page_melting_curve's
// currents, of three digits each, may step over: 0.08 mm of nickelin (sized for 1 A) never melts
// at 0.923 A and melts in 2.11 s at 0.924 A, and 0.25 mm of copper never at 10 A and in 12.8 s
// at 10.1 A. Input: the wire's three lines. Output: a line per point, "current<TAB>time" as the
// curve writes them (the time that of the current as written), the currents of up to 15
// digits, lowest first, between the curve's first current and the next three-digit one, each
// melting the wire within 100 s, closer and closer to the current that takes 100 s (a thin wire
// reaches 100 s only closer to its steady melting current than a double's digits go: its rise
// ends where they do). Nothing when the load melts the wire or the curve's first current
// already melts it within 100 s.
EMSCRIPTEN_KEEPALIVE int page_melting_rise(unsigned material, char32_t separator) {
    return AnswerOnWire(material, [separator](const LoadedWire& w) {
        const fuse::HeatBalanceCurrent slow = CurrentWithin(w, 100.0);
        if (slow.loadMelts) return;
        // The time to melt at `current` when it is at most 100 s.
        const auto within100 = [&](double current) -> std::optional<fuse::ThreeDigits> {
            const fuse::HeatBalanceTime t = TimeOf(w, current);
            if (t.outcome != fuse::TimeOutcome::kMelts) return std::nullopt;
            if (t.estimate.exponent > 0 || (t.estimate.exponent == 0 && t.estimate.digits > 100)) {
                return std::nullopt;
            }
            return t.estimate;
        };
        double low = fuse::ThreeDigitsNearest(slow.estimate);
        if (within100(low)) return;
        fuse::ThreeDigits next = slow.estimate;
        if (++next.digits == 1000) next = {100, next.exponent + 1};
        double high = fuse::ThreeDigitsNearest(next);
        if (!within100(high)) return;
        // Halving the interval, the currents that melt the wire within 100 s come nearer to the
        // one that takes 100 s with each step, their times spread evenly up the rise; until the
        // middle's text reads back as one of the ends. Each current is taken as written.
        std::vector<std::pair<double, fuse::ThreeDigits>> points;
        std::string text;
        for (int step = 0; step < 64; ++step) {
            text.clear();
            fuse::AppendGeneral(text, low + (high - low) / 2, fuse::Utf8Char(U'.'));
            const double middle = fuse::NearestDouble(text);
            if (!(low < middle && middle < high)) break;
            if (const std::optional<fuse::ThreeDigits> time = within100(middle)) {
                high = middle;
                points.emplace_back(middle, *time);
            } else {
                low = middle;
            }
        }
        const fuse::Utf8Char sep(separator);
        for (auto point = points.rbegin(); point != points.rend(); ++point) {
            if (point != points.rbegin()) output += '\n';
            fuse::AppendGeneral(output, point->first, sep);
            output += '\t';
            fuse::AppendThreeDigits(output, point->second, sep);
        }
    });
}

// Up to 6 significant digits of a temperature to draw, with "."; not a decided answer.
void AppendDrawn(double celsius) {
    char text[32];
    const int size = std::snprintf(text, sizeof text, "%.6g", celsius);
    output.append(text, static_cast<std::size_t>(std::max(size, 0)));
}

// The wire's temperature along its length, for drawing. Input: as page_time_to_melt's, with a
// length (nothing without one). Output: three lines: the melting point in °C written
// with "." and, after a tab, with `separator`; the steady profile under the load; the profile
// at the moment the middle reaches the melting point at the fault current of the question's
// line. Each profile is `points` temperatures in °C (SteadyProfile, ProfileWhenMelting), evenly
// from one terminal to the other, a tab between them, and empty where the load melts the wire,
// or (the second) where the fault is no current or does not melt the wire.
EMSCRIPTEN_KEEPALIVE int page_profile(unsigned material, int points, char32_t separator) {
    return AnswerOnWire(material, [points, separator](const LoadedWire& w) {
        if (!kWireLength || !w.between) return;
        const auto append = [](const std::vector<double>& profile) {
            output += '\n';
            for (std::size_t i = 0; i < profile.size(); ++i) {
                if (i > 0) output += '\t';
                AppendDrawn(profile[i]);
            }
        };
        fuse::AppendGeneral(output, w.wire.meltingPoint, fuse::Utf8Char(U'.'));
        output += '\t';
        fuse::AppendGeneral(output, w.wire.meltingPoint, fuse::Utf8Char(separator));
        append(fuse::SteadyProfile(*w.between, w.load, points));
        const std::optional<double> fault = ReadCurrent(Line(input, 3), false);
        append(fault ? fuse::ProfileWhenMelting(*w.between, w.load, *fault, points)
                     : std::vector<double>{});
    });
}

// The wires that carry a load and melt at a fault within a time. Input: five lines, the air
// in °C (empty: 20), the load in A, the fault current in A, the time in s and the fusing factor
// (at least 1, as fuse-wire --fusing-factor reads it; empty or missing: 2), then the wires'
// length in mm and their terminals' temperature in °C, as the wire's entry points read them
// (empty or missing: long wires; the air's temperature). Output: a line per material, in the
// table's order, fuse-wire --design's line for it ("0.25 0.26 mm SWG 33 AWG 30
// load-temperature 84.3 75.6 C", "none too-slow 0.25 mm 0.072 s", ...), or "---" when an input
// is not a positive number, the factor not one of at least 1, the length not a positive finite
// number, or the air or the terminals not a temperature the material can be in. `material` is
// only checked: the page names the chosen one's line.
EMSCRIPTEN_KEEPALIVE int page_design(unsigned material, char32_t separator) {
    int designStatus = kAnswered;
    const int answered = Answer(material, separator, [&designStatus](double, fuse::Utf8Char sep) {
        const std::string_view airText = Line(input, 0);
        const fuse::DecimalReading air = fuse::ReadDecimal(airText.empty() ? "20" : airText);
        const std::optional<double> load = ReadCurrent(Line(input, 1), false);
        const std::optional<double> fault = ReadCurrent(Line(input, 2), false);
        const std::optional<double> seconds = ReadCurrent(Line(input, 3), false);
        const std::string_view factorText = Line(input, 4);
        const std::optional<double> factor =
            factorText.empty() ? fuse::kDefaultFusingFactor : ReadNumberOfAtLeast(factorText, 1);
        const std::string_view lengthText = Line(input, 5);
        const std::string_view terminalsText = Line(input, 6);
        const std::optional<double> length =
            lengthText.empty() ? std::optional(0.0) : ReadLength(lengthText);
        if (length && *length != 0 && !kWireLength) {
            designStatus = kLengthElsewhere;
            return;
        }
        for (std::size_t i = 0; i < fuse::kMaterials.size(); ++i) {
            if (i > 0) output += '\n';
            if (!load || !fault || !seconds || !factor || !length || air.errorPos != 0) {
                output += "---";
                continue;
            }
            const fuse::AdiabaticConstants& constants = fuse::kAdiabaticConstants[i];
            const double airC = fuse::NearestDouble(airText.empty() ? "20" : airText);
            const std::optional<double> terminals =
                terminalsText.empty() ? std::optional(airC)
                                      : ReadTemperature(terminalsText, constants);
            const std::optional<fuse::WireDesign> design =
                *length == 0 || !kWireLength
                    ? fuse::DesignWire(fuse::kMaterials[i].k, constants, airC, *load, *fault,
                                       *seconds, *factor)
                : terminals
                    ? fuse::DesignWireBetween(fuse::kMaterials[i].k, constants,
                                              fuse::kThermalConductivity[i], airC, *load,
                                              *fault, *seconds, *factor, *length, *terminals)
                    : std::nullopt;
            if (design) {
                fuse::AppendWireDesignText(output, *design, sep);
            } else {
                output += "---";
            }
        }
    });
    return answered != kAnswered ? answered : designStatus;
}

// Whether the input reads as a number that the page's fields take, by fuse-wire's rule for an
// option's value: a number in full, not below `least` as read, then as the double nearest it
// not zero unless the text is, and above `least` (where `above`) or at least `least`. Status
// kAnswered or kBadNumber, with no output; kFault, with the message, for a number beyond what
// the reader or a double holds. The page says by it which field is wrong.
EMSCRIPTEN_KEEPALIVE int page_check_number(double least, int above) {
    int status = kAnswered;
    const int answered = Answer(0, U'.', [&](double, fuse::Utf8Char) {
        const fuse::DecimalReading reading = fuse::ReadDecimal(input);
        if (reading.errorPos != 0 || reading.value < least) {
            status = kBadNumber;
            return;
        }
        bool underflow = false;
        const double value = fuse::NearestDouble(input, &underflow);
        if (underflow || !(above ? value > least : value >= least)) status = kBadNumber;
    });
    return answered != kAnswered ? answered : status;
}

// Whether the input reads as a temperature in °C that the terminals (or the air) of the
// material can be held at, as the wire's entry points read the terminals' line: status
// kAnswered, with no output, or kBadTerminals with the limits, as they write them.
EMSCRIPTEN_KEEPALIVE int page_check_temperature(unsigned material) {
    int status = kAnswered;
    const int answered = Answer(material, U'.', [&](double, fuse::Utf8Char) {
        const fuse::AdiabaticConstants& constants = fuse::kAdiabaticConstants[material];
        if (ReadTemperature(input, constants)) return;
        status = kBadTerminals;
        AppendTemperatureLimits(constants);
    });
    return answered != kAnswered ? answered : status;
}

}  // extern "C"
