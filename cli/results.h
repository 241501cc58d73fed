#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "melting_time.h"
#include "utf8_char.h"
#include "wire_gauges.h"

namespace fuse::cli {

// Appends the result text for one input with material constant k: the diameter for a current,
// or the current for a diameter, written with `separator`, or "---"; for an arithmetic fault,
// "error: " and its message. Returns true for a fault.
bool AppendResult(std::string& out, std::string_view input, Direction direction, double k,
                  Utf8Char separator);

// Appends the answer for one input on the wire: the least time to melt at a current
// (kTimeToMelt) or the least current that melts it within a time (kCurrentToMelt), as
// melting_time.h writes them, or "error: " and the fault's message. Returns true for a fault.
bool AppendMeltingResult(std::string& out, std::string_view input, Direction direction,
                         const MeltingWire& wire, Utf8Char separator);

// Appends the heat balance's answer for one input (heat_balance.h): with the question's wire,
// the steady temperature at a current (kSteadyTemperature), the estimate and the least time to
// melt at a fault current from the load (kTimeToMelt) or the least currents within a time
// (kCurrentToMelt); without, the design for a time (kDesign). "---" for text that is not a
// positive number (a current of 0 is one for the temperature), "error: " and the fault's
// message for an arithmetic fault. Returns true for a fault.
bool AppendHeatBalanceResult(std::string& out, std::string_view input, Direction direction,
                             const HeatQuestion& question, Utf8Char separator);

// The same answer as table cells, taken from the answer's fields: the temperature alone, or
// the estimate, the least value and the marks ("does not melt", "---" or "error: " and the
// fault's message in the first, the others empty).
bool AppendHeatBalanceCells(std::vector<std::string>& cells, std::string_view input,
                            Direction direction, const HeatQuestion& question, Utf8Char separator);

// The design for a time as table cells (heat_balance.h): the smallest and the largest
// diameter in mm, or "none" and the failure ("too-slow", "never-melts", "beyond"); with
// `details`, then the SWG and the AWG gauges between them (names separated by spaces, or
// "none") and the load's temperature on the smallest and the largest. "---" or "error: " and
// the fault's message in the first cell, the others empty. Returns true for a fault.
bool AppendDesignCells(std::vector<std::string>& cells, std::string_view input,
                       const HeatQuestion& question, bool details, Utf8Char separator);

struct DiameterResult {
    bool fault = false;
    std::optional<std::uint64_t> hundredths;  // the diameter's, when the text is one
};

// The same text as AppendResult for a current, and the diameter in whole hundredths of a
// millimetre for the gauges.
DiameterResult AppendDiameterResult(std::string& out, std::string_view input, double k,
                                    Utf8Char separator);

// The thickest gauge of `system` not above the diameter, as two cells: its name and its
// diameter in mm ("34" and "0.234"), or "none" and "-" when even the thinnest is thicker.
void AppendGaugeCells(std::string& name, std::string& diameter, WireGaugeSystem system,
                      std::uint64_t hundredths, Utf8Char separator);

// A result line with the gauges: the diameter, then for SWG and for AWG the system, the gauge
// and its diameter, separated by spaces: "0.25 SWG 34 0.234 AWG 31 0.226",
// "0.01 SWG none - AWG none -". Text that is not a positive number gives "---" alone, and a
// fault its message alone. Returns true for a fault.
bool AppendResultWithGauges(std::string& out, std::string_view input, double k, Utf8Char separator);

}  // namespace fuse::cli
