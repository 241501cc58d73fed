#pragma once

// The standard wire gauges, to name a wire that is not thicker than a computed diameter: a
// thinner wire melts at a lower current, so the nearest gauge at or below the diameter is the
// safe side.
//
// Two systems, each as its standard tabulates it (the sources are named beside the tables in
// wire_gauges.cpp):
//   SWG  British Imperial Standard Wire Gauge, 7/0 (0.500 in) to 50 (0.001 in);
//   AWG  American Wire Gauge, ASTM B258, 0000 (0.4600 in) to 56 (0.00049 in).
// Every diameter is kept as a whole number of hundredths of a mil (0.00001 in = 0.000254 mm),
// in which both tables are exact, so that a comparison with a diameter in whole hundredths of a
// millimetre is exact too: 0.25 mm is above SWG 34 (0.0092 in = 0.23368 mm) and below SWG 33
// (0.0100 in = 0.254 mm).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "utf8_char.h"

namespace fuse {

enum class WireGaugeSystem { kSwg, kAwg };

// In the order in which results show them.
inline constexpr WireGaugeSystem kWireGaugeSystems[] = {WireGaugeSystem::kSwg,
                                                        WireGaugeSystem::kAwg};

struct WireGauge {
    WireGaugeSystem system;
    std::string_view name;        // as written in the standard's table: "34", "7/0", "1/0", "0000"
    std::uint32_t hundredthMils;  // the diameter in units of 0.00001 in (0.000254 mm)
};

// "SWG" or "AWG".
std::string_view GaugeSystemName(WireGaugeSystem system);

// The gauges of `system`, thickest first.
std::span<const WireGauge> WireGauges(WireGaugeSystem system);

// The thickest gauge of `system` whose diameter is not above `hundredths` hundredths of a
// millimetre; nullopt when even the thinnest is thicker.
//   SWG: 25 (0.25 mm) -> 34 (0.234 mm); 2 -> nullopt (50 is 0.0254 mm); 10000 -> 7/0.
//   AWG: 25 -> 31 (0.226 mm); 2 -> 52 (0.020 mm); 1 -> nullopt (56 is 0.012 mm).
std::optional<WireGauge> ThickestGaugeNotAbove(WireGaugeSystem system, std::uint64_t hundredths);

// The gauge's diameter in millimetres as text, rounded to thousandths (halves up), with
// `separator`: "0.234" (SWG 34), "12.700" (SWG 7/0), "0.012" (AWG 56). Rounding to the nearest
// never shows a gauge above a diameter in hundredths that it is not above.
void AppendGaugeDiameter(std::string& out, const WireGauge& gauge, Utf8Char separator);

// The whole hundredths of millimetre of a diameter that the calculation returned (the double
// nearest H / 100, ComputeWireDiameter): H. Diameters far above every gauge (from 10^13 mm) give
// 10^15, which compares the same; a negative or NaN one gives 0.
std::uint64_t WholeHundredths(double diameter);

}  // namespace fuse
