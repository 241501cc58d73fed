#include "results.h"

#include "arithmetic_error.h"
#include "decimal_reader.h"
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

}  // namespace

bool AppendResult(std::string& out, std::string_view input, Direction direction, double k,
                  Utf8Char separator) {
    const std::size_t mark = out.size();
    try {
        // The same functions as the window's calculate action, so that the text is the
        // window's to the character.
        if (direction == Direction::kDiameterForCurrent) {
            AppendDiameterText(out, input, k, separator);
        } else {
            AppendMeltingCurrent(out, input, k, separator);
        }
        return false;
    } catch (const ArithmeticError& e) {
        ReplaceWithFault(out, mark, e);
        return true;
    }
}

DiameterResult AppendDiameterResult(std::string& out, std::string_view input, double k,
                                    Utf8Char separator) {
    const std::size_t mark = out.size();
    try {
        // AppendDiameterText's steps, keeping the diameter.
        const DecimalReading reading = ReadDecimal(input);
        const double current = StoreAsDouble(reading.value);
        if (!(reading.errorPos == 0 && current > 0)) {
            out += kRejectedText;
            return {};
        }
        const double diameter = AppendWireDiameter(out, current, k, separator);
        return {false, WholeHundredths(diameter)};
    } catch (const ArithmeticError& e) {
        ReplaceWithFault(out, mark, e);
        return {true, std::nullopt};
    }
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
