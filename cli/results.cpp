#include "results.h"

#include "arithmetic_error.h"
#include "fuse_calculation.h"
#include "melting_current.h"

namespace fuse::cli {
namespace {

// The fault's text in place of whatever was appended from `mark` on.
void ReplaceWithFault(std::string& out, std::size_t mark, const ArithmeticError& e) {
    out.resize(mark);
    out += "error: ";
    out += e.what();
}

// Appends what `append` writes, or the text of its arithmetic fault; true for a fault.
template <class Append>
bool AppendOrFault(std::string& out, Append append) {
    const std::size_t mark = out.size();
    try {
        append();
        return false;
    } catch (const ArithmeticError& e) {
        ReplaceWithFault(out, mark, e);
        return true;
    }
}

}  // namespace

bool AppendResult(std::string& out, std::string_view input, Direction direction, double k,
                  Utf8Char separator) {
    return AppendOrFault(out, [&] {
        // The same functions as the window's calculate action, so that the text is the
        // window's to the character.
        if (direction == Direction::kDiameterForCurrent) {
            AppendDiameterText(out, input, k, separator);
        } else {
            AppendMeltingCurrent(out, input, k, separator);
        }
    });
}

bool AppendMeltingResult(std::string& out, std::string_view input, Direction direction,
                         const MeltingWire& wire, Utf8Char separator) {
    return AppendOrFault(out, [&] {
        if (direction == Direction::kTimeToMelt) {
            AppendTimeToMeltText(out, input, wire, separator);
        } else {
            AppendCurrentToMeltText(out, input, wire, separator);
        }
    });
}

bool AppendMeltingFields(std::string& value, std::string& marks, std::string_view input,
                         Direction direction, const MeltingWire& wire, Utf8Char separator) {
    const std::size_t marksMark = marks.size();
    const bool fault = AppendOrFault(value, [&] {
        if (direction == Direction::kTimeToMelt) {
            AppendTimeToMeltFields(value, marks, input, wire, separator);
        } else {
            AppendCurrentToMeltFields(value, marks, input, wire, separator);
        }
    });
    if (fault) marks.resize(marksMark);
    return fault;
}

DiameterResult AppendDiameterResult(std::string& out, std::string_view input, double k,
                                    Utf8Char separator) {
    const std::size_t mark = out.size();
    // The diameter stays below zero unless the text gives one.
    DiameterTextSteps steps{.diameter = -1.0};
    try {
        AppendDiameterText(out, input, k, separator, steps);
    } catch (const ArithmeticError& e) {
        ReplaceWithFault(out, mark, e);
        return {true, std::nullopt};
    }
    if (steps.diameter < 0) return {};
    return {false, WholeHundredths(steps.diameter)};
}

void AppendGaugeCells(std::string& name, std::string& diameter, WireGaugeSystem system,
                      std::uint64_t hundredths, Utf8Char separator) {
    const std::optional<WireGauge> gauge = ThickestGaugeNotAbove(system, hundredths);
    if (!gauge) {
        name += "none";
        diameter += '-';
        return;
    }
    name += gauge->name;
    AppendGaugeDiameter(diameter, *gauge, separator);
}

bool AppendResultWithGauges(std::string& out, std::string_view input, double k,
                            Utf8Char separator) {
    const DiameterResult result = AppendDiameterResult(out, input, k, separator);
    if (!result.hundredths) return result.fault;
    for (WireGaugeSystem system : kWireGaugeSystems) {
        out += ' ';
        out += GaugeSystemName(system);
        out += ' ';
        std::string diameter;
        AppendGaugeCells(out, diameter, system, *result.hundredths, separator);
        out += ' ';
        out += diameter;
    }
    return false;
}

}  // namespace fuse::cli
