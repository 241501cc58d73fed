#include "wire_gauges.h"

#include <algorithm>
#include <array>

namespace fuse {
namespace {

constexpr WireGauge Swg(std::string_view name, std::uint32_t hundredthMils) {
    return {WireGaugeSystem::kSwg, name, hundredthMils};
}

constexpr WireGauge Awg(std::string_view name, std::uint32_t hundredthMils) {
    return {WireGaugeSystem::kAwg, name, hundredthMils};
}

// The British Imperial Standard Wire Gauge, made the legal standard by the Order in Council of
// 23 August 1883 (in force from 1 March 1884), its diameters defined in inches: thousandths,
// and tenths of a thousandth for 27 to 46.
constexpr auto kSwg = std::to_array<WireGauge>({
    Swg("7/0", 50000), Swg("6/0", 46400), Swg("5/0", 43200), Swg("4/0", 40000), Swg("3/0", 37200),
    Swg("2/0", 34800), Swg("1/0", 32400), Swg("1", 30000),   Swg("2", 27600),   Swg("3", 25200),
    Swg("4", 23200),   Swg("5", 21200),   Swg("6", 19200),   Swg("7", 17600),   Swg("8", 16000),
    Swg("9", 14400),   Swg("10", 12800),  Swg("11", 11600),  Swg("12", 10400),  Swg("13", 9200),
    Swg("14", 8000),   Swg("15", 7200),   Swg("16", 6400),   Swg("17", 5600),   Swg("18", 4800),
    Swg("19", 4000),   Swg("20", 3600),   Swg("21", 3200),   Swg("22", 2800),   Swg("23", 2400),
    Swg("24", 2200),   Swg("25", 2000),   Swg("26", 1800),   Swg("27", 1640),   Swg("28", 1480),
    Swg("29", 1360),   Swg("30", 1240),   Swg("31", 1160),   Swg("32", 1080),   Swg("33", 1000),
    Swg("34", 920),    Swg("35", 840),    Swg("36", 760),    Swg("37", 680),    Swg("38", 600),
    Swg("39", 520),    Swg("40", 480),    Swg("41", 440),    Swg("42", 400),    Swg("43", 360),
    Swg("44", 320),    Swg("45", 280),    Swg("46", 240),    Swg("47", 200),    Swg("48", 160),
    Swg("49", 120),    Swg("50", 100),
});

// The American Wire Gauge as ASTM B258 (Standard Specification for Standard Nominal Diameters
// and Cross-Sectional Areas of AWG Sizes of Solid Round Wires Used as Electrical Conductors)
// tabulates it: d = 0.005 in * 92^((36 - n) / 39), with 0000, 000, 00 and 0 as n = -3 to 0,
// rounded to 0.0001 in for sizes 0000 to 44 and to 0.00001 in for 45 to 56.
// Three sizes to a line: three sizes double the cross-section (92^(6/39) = 2.005).
// clang-format off
constexpr auto kAwg = std::to_array<WireGauge>({
    Awg("0000", 46000), Awg("000", 40960), Awg("00", 36480),
    Awg("0", 32490), Awg("1", 28930), Awg("2", 25760),
    Awg("3", 22940), Awg("4", 20430), Awg("5", 18190),
    Awg("6", 16200), Awg("7", 14430), Awg("8", 12850),
    Awg("9", 11440), Awg("10", 10190), Awg("11", 9070),
    Awg("12", 8080), Awg("13", 7200), Awg("14", 6410),
    Awg("15", 5710), Awg("16", 5080), Awg("17", 4530),
    Awg("18", 4030), Awg("19", 3590), Awg("20", 3200),
    Awg("21", 2850), Awg("22", 2530), Awg("23", 2260),
    Awg("24", 2010), Awg("25", 1790), Awg("26", 1590),
    Awg("27", 1420), Awg("28", 1260), Awg("29", 1130),
    Awg("30", 1000), Awg("31", 890), Awg("32", 800),
    Awg("33", 710), Awg("34", 630), Awg("35", 560),
    Awg("36", 500), Awg("37", 450), Awg("38", 400),
    Awg("39", 350), Awg("40", 310), Awg("41", 280),
    Awg("42", 250), Awg("43", 220), Awg("44", 200),
    Awg("45", 176), Awg("46", 157), Awg("47", 140),
    Awg("48", 124), Awg("49", 111), Awg("50", 99),
    Awg("51", 88), Awg("52", 78), Awg("53", 70),
    Awg("54", 62), Awg("55", 55), Awg("56", 49),
});
// clang-format on

// A diameter of this many hundredths of a millimetre is above every gauge (12.7 mm at most);
// larger ones are compared as this, so that the products below cannot overflow.
constexpr std::uint64_t kAboveEveryGauge = 1'000'000;

}  // namespace

std::string_view GaugeSystemName(WireGaugeSystem system) {
    return system == WireGaugeSystem::kSwg ? "SWG" : "AWG";
}

std::span<const WireGauge> WireGauges(WireGaugeSystem system) {
    if (system == WireGaugeSystem::kSwg) return kSwg;
    return kAwg;
}

std::optional<WireGauge> ThickestGaugeNotAbove(WireGaugeSystem system, std::uint64_t hundredths) {
    if (hundredths > kAboveEveryGauge) hundredths = kAboveEveryGauge;
    // Thickest first: the gauges above the diameter come before those that are not.
    // u * 0.000254 mm > h * 0.01 mm, in integers: u * 254 > h * 10000, halved twice.
    const std::span<const WireGauge> gauges = WireGauges(system);
    const auto notAbove =
        std::partition_point(gauges.begin(), gauges.end(), [hundredths](const WireGauge& gauge) {
            return std::uint64_t{gauge.hundredthMils} * 127 > hundredths * 5000;
        });
    if (notAbove == gauges.end()) return std::nullopt;
    return *notAbove;
}

void AppendGaugeDiameter(std::string& out, const WireGauge& gauge, Utf8Char separator) {
    // 0.00001 in is 254 nm; the thousandths of a millimetre, rounded half up.
    const std::uint64_t micrometres = (std::uint64_t{gauge.hundredthMils} * 254 + 500) / 1000;
    out += std::to_string(micrometres / 1000);
    out += separator.view();
    const auto fraction = static_cast<unsigned>(micrometres % 1000);
    out += static_cast<char>('0' + fraction / 100);
    out += static_cast<char>('0' + fraction / 10 % 10);
    out += static_cast<char>('0' + fraction % 10);
}

std::uint64_t WholeHundredths(double diameter) {
    if (!(diameter > 0)) return 0;
    if (diameter >= 1e13) return 1'000'000'000'000'000;
    // Exact in the extended format (a 53-bit value times 100); the nearest integer is H.
    return static_cast<std::uint64_t>(static_cast<long double>(diameter) * 100.0L + 0.5L);
}

}  // namespace fuse
