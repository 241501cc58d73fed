#include "table_writer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "escaped.h"
#include "fuse_ratings.h"
#include "heat_balance.h"
#include "materials.h"
#include "melting_time.h"
#include "results.h"
#include "utf8_char.h"
#include "wire_gauges.h"

namespace fuse::cli {
namespace {

using Row = std::vector<std::string>;

std::string Aligned(const std::vector<Row>& rows) {
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], CountCharacters(row[i]));
    }
    std::string text;
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += "  ";
            text.append(widths[i] - CountCharacters(row[i]), ' ');
            text += row[i];
        }
        // Empty cells at the end of a row (the gauges of "---") leave no trailing blanks.
        text.erase(text.find_last_not_of(' ') + 1);
        text += '\n';
    }
    return text;
}

void AppendCsvField(std::string& text, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        text += field;
        return;
    }
    text += '"';
    for (char c : field) {
        if (c == '"') text += '"';
        text += c;
    }
    text += '"';
}

std::string Csv(const std::vector<Row>& rows) {
    std::string text;
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += ',';
            AppendCsvField(text, row[i]);
        }
        text += "\r\n";
    }
    return text;
}

// The header: the input's column, then a column per material; with the gauges, the chosen
// material's column and, per gauge system, the gauge and its diameter.
Row Header(const Options& options) {
    Row header{options.direction == Direction::kDiameterForCurrent ? "current (A)"
                                                                   : "diameter (mm)"};
    if (!options.gauges) {
        for (const Material& m : kMaterials) header.emplace_back(m.name);
        return header;
    }
    header.emplace_back(options.material.name);
    for (WireGaugeSystem system : kWireGaugeSystems) {
        header.emplace_back(GaugeSystemName(system));
        header.push_back(std::string(GaugeSystemName(system)) + " (mm)");
    }
    return header;
}

// The cells after the input's, for one input; true when one holds an arithmetic fault.
bool AppendCells(Row& row, std::string_view input, const Options& options) {
    if (!options.gauges) {
        bool fault = false;
        for (const Material& m : kMaterials) {
            std::string cell;
            fault |= AppendResult(cell, input, options.direction, m.k, options.separator);
            row.push_back(std::move(cell));
        }
        return fault;
    }
    std::string cell;
    const DiameterResult result =
        AppendDiameterResult(cell, input, options.material.k, options.separator);
    row.push_back(std::move(cell));
    for (WireGaugeSystem system : kWireGaugeSystems) {
        std::string name;
        std::string diameter;
        if (result.hundredths) {
            AppendGaugeCells(name, diameter, system, *result.hundredths, options.separator);
        }
        row.push_back(std::move(name));
        row.push_back(std::move(diameter));
    }
    return result.fault;
}

// The heat balance's columns: the input, the estimate and the least value beside it (the
// adiabatic bound) with the marks, or the steady temperature.
Row HeatBalanceHeader(Direction direction) {
    switch (direction) {
        case Direction::kSteadyTemperature:
            return {"current (A)", "temperature (C)"};
        case Direction::kCurrentToMelt:
            return {"time (s)", "estimate (A)", "least current (A)", "marks"};
        default:
            return {"current (A)", "estimate (s)", "least time (s)", "marks"};
    }
}

// Times for a table of the current that melts the wire within each, in s.
constexpr std::string_view kMeltingTimes[] = {
    "0.001", "0.002", "0.005", "0.01", "0.02", "0.05", "0.1", "0.2", "0.5", "1", "2", "5", "10"};

// The table of a wire: a row per current (by default from Preece's melting current up to where
// the adiabatic time is 1 ms) with its least time to melt, or a row per time with the least
// current that melts the wire within it; the answer's marks in a column of their own.
Table MakeMeltingTable(const Options& options) {
    const MeltingWire& wire = *options.wire;
    const bool times = options.direction != Direction::kCurrentToMelt;
    std::vector<std::string> defaults;
    if (options.inputs.empty()) {
        if (options.direction == Direction::kSteadyTemperature) {
            // 0 to the steady melting current in the air, in tenths of it.
            const ThreeDigits steady = SteadyMeltingCurrent(*options.heat->wire);
            defaults.emplace_back("0");
            for (int tenth = 1; tenth <= 10; ++tenth) {
                long long digits = steady.digits * tenth;
                int exponent = steady.exponent - 1;
                if (digits >= 1000) {
                    digits = (digits + 5) / 10;
                    ++exponent;
                }
                AppendThreeDigits(defaults.emplace_back(),
                                  ThreeDigits{static_cast<int>(digits), exponent}, Utf8Char(U'.'));
            }
        } else if (times) {
            for (const ThreeDigits c : CurveCurrents(wire, HUGE_VAL, 0.001, 16)) {
                AppendThreeDigits(defaults.emplace_back(), c, Utf8Char(U'.'));
            }
        } else {
            defaults.assign(std::begin(kMeltingTimes), std::end(kMeltingTimes));
        }
    }
    std::vector<std::string_view> inputs = options.inputs;
    if (inputs.empty()) inputs.assign(defaults.begin(), defaults.end());

    Table table;
    std::vector<Row> rows{HeatBalanceHeader(options.direction)};
    for (std::string_view input : inputs) {
        Row row{options.layout == Layout::kCsv ? std::string(input) : Escaped(input)};
        table.errors |= AppendHeatBalanceCells(row, input, options.direction, *options.heat,
                                               options.separator);
        rows.push_back(std::move(row));
    }
    table.text = options.layout == Layout::kCsv ? Csv(rows) : Aligned(rows);
    return table;
}

}  // namespace

Table MakeTable(const Options& options) {
    if (options.wire) return MakeMeltingTable(options);
    std::vector<std::string_view> inputs = options.inputs;
    if (inputs.empty()) {
        if (options.direction == Direction::kDiameterForCurrent) {
            inputs.assign(kFuseRatings.begin(), kFuseRatings.end());
        } else {
            inputs.assign(kWireDiameters.begin(), kWireDiameters.end());
        }
    }

    Table table;
    std::vector<Row> rows{Header(options)};
    for (std::string_view input : inputs) {
        Row row{options.layout == Layout::kCsv ? std::string(input) : Escaped(input)};
        if (AppendCells(row, input, options)) table.errors = true;
        rows.push_back(std::move(row));
    }
    table.text = options.layout == Layout::kCsv ? Csv(rows) : Aligned(rows);
    return table;
}

}  // namespace fuse::cli
