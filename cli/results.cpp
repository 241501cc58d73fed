#include "results.h"

#include "arithmetic_error.h"
#include "decimal_reader.h"
#include "heat_balance.h"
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

namespace {

// The input as a number: positive, or (with `zero`) zero or positive; nothing for text that
// is not one. Raises the reader's faults.
std::optional<double> ReadInput(std::string_view text, bool zero) {
    const DecimalReading reading = ReadDecimal(text);
    const double value = StoreAsDouble(reading.value);
    if (reading.errorPos != 0 || !(value > 0 || (zero && value == 0))) return std::nullopt;
    return value;
}

}  // namespace

bool AppendHeatBalanceResult(std::string& out, std::string_view input, Direction direction,
                             const HeatQuestion& q, Utf8Char separator) {
    return AppendOrFault(out, [&] {
        const std::optional<double> value =
            ReadInput(input, direction == Direction::kSteadyTemperature);
        if (!value) {
            out += kRejectedText;
            return;
        }
        switch (direction) {
            case Direction::kSteadyTemperature:
                AppendSteadyTemperatureText(out, SteadyTemperatureAt(*q.wire, *value), separator);
                break;
            case Direction::kCurrentToMelt:
                AppendHeatBalanceCurrentText(out, CurrentToMeltWithin(*q.wire, q.load, *value),
                                             separator);
                break;
            case Direction::kDesign:
                AppendWireDesignText(out,
                                     *DesignWire(q.preeceK, q.constants, q.air, q.load, q.fault,
                                                 *value, q.fusingFactor),
                                     separator);
                break;
            default:
                AppendHeatBalanceTimeText(out, TimeToMeltFromLoad(*q.wire, q.load, *value),
                                          separator);
                break;
        }
    });
}

bool AppendHeatBalanceCells(std::vector<std::string>& cells, std::string_view input,
                            Direction direction, const HeatQuestion& q, Utf8Char separator) {
    std::string line;
    const bool fault = AppendHeatBalanceResult(line, input, direction, q, separator);
    // A number's field is followed by its unit and its meaning: "4.48 s estimate 1.67 s
    // at-least beyond-range" gives "4.48", "1.67", "beyond-range".
    const auto numeric = [](std::string_view field) {
        const std::string_view digits = field.starts_with('-') ? field.substr(1) : field;
        return !digits.empty() && digits[0] >= '0' && digits[0] <= '9';
    };
    std::vector<std::string_view> fields;
    for (std::string_view rest = line; !rest.empty();) {
        const std::size_t space = rest.find(' ');
        fields.push_back(rest.substr(0, space));
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    const std::size_t columns = direction == Direction::kSteadyTemperature ? 0 : 2;
    if (fault || fields.empty() || !numeric(fields[0])) {
        cells.push_back(line);
        for (std::size_t i = 0; i < columns; ++i) cells.emplace_back();
        return fault;
    }
    std::string marks;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (numeric(fields[i])) {
            cells.emplace_back(fields[i]);
            i += 2;  // the unit and the meaning
        } else {
            if (!marks.empty()) marks += ' ';
            marks += fields[i];
        }
    }
    if (direction != Direction::kSteadyTemperature) cells.push_back(marks);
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
