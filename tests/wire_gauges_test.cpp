#include "wire_gauges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "named_case.h"

namespace fuse {
namespace {

using testing::PrintTo;  // rows print as their names

std::optional<WireGauge> Find(WireGaugeSystem system, std::string_view name) {
    for (const WireGauge& gauge : WireGauges(system)) {
        if (gauge.name == name) return gauge;
    }
    return std::nullopt;
}

// Rows of the standards' own tables, in inches as printed there.
struct PrintedRow {
    std::string name;
    WireGaugeSystem system;
    std::string gauge;
    std::uint32_t hundredthMils;  // the printed inches times 100000
};

class PrintedGauge : public ::testing::TestWithParam<PrintedRow> {};

TEST_P(PrintedGauge, HasItsPrintedDiameter) {
    const std::optional<WireGauge> gauge = Find(GetParam().system, GetParam().gauge);
    ASSERT_TRUE(gauge.has_value());
    EXPECT_EQ(gauge->hundredthMils, GetParam().hundredthMils);
}

INSTANTIATE_TEST_SUITE_P(
    Standards, PrintedGauge,
    ::testing::Values(PrintedRow{"Swg7_0", WireGaugeSystem::kSwg, "7/0", 50000},    // 0.500 in
                      PrintedRow{"Swg1_0", WireGaugeSystem::kSwg, "1/0", 32400},    // 0.324 in
                      PrintedRow{"Swg26", WireGaugeSystem::kSwg, "26", 1800},       // 0.018 in
                      PrintedRow{"Swg27", WireGaugeSystem::kSwg, "27", 1640},       // 0.0164 in
                      PrintedRow{"Swg39", WireGaugeSystem::kSwg, "39", 520},        // 0.0052 in
                      PrintedRow{"Swg50", WireGaugeSystem::kSwg, "50", 100},        // 0.001 in
                      PrintedRow{"Awg0000", WireGaugeSystem::kAwg, "0000", 46000},  // 0.4600 in
                      PrintedRow{"Awg10", WireGaugeSystem::kAwg, "10", 10190},      // 0.1019 in
                      PrintedRow{"Awg36", WireGaugeSystem::kAwg, "36", 500},        // 0.0050 in
                      PrintedRow{"Awg44", WireGaugeSystem::kAwg, "44", 200},        // 0.0020 in
                      PrintedRow{"Awg45", WireGaugeSystem::kAwg, "45", 176},        // 0.00176 in
                      PrintedRow{"Awg56", WireGaugeSystem::kAwg, "56", 49}),        // 0.00049 in
    testing::kCaseName);

// Every row of the AWG table is the defining formula rounded as the standard rounds it:
// 0.0001 in for 0000 to 44, 0.00001 in for 45 to 56. In extended precision the formula is
// nowhere near a half (AWG 32, 7.9503 mils, is the nearest), so rounding it here is safe.
TEST(AwgTable, IsTheFormulaRounded) {
    const auto table = WireGauges(WireGaugeSystem::kAwg);
    ASSERT_EQ(table.size(), 60u);  // 0000, 000, 00, 0, 1 ... 56
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int n = static_cast<int>(i) - 3;
        const long double hundredthMils = 500.0L * std::pow(92.0L, (36.0L - n) / 39.0L);
        const long double step = n <= 44 ? 10.0L : 1.0L;
        const auto expected =
            static_cast<std::uint32_t>(std::floor(hundredthMils / step + 0.5L) * step);
        EXPECT_EQ(table[i].hundredthMils, expected) << "AWG " << table[i].name;
        EXPECT_EQ(table[i].name,
                  n <= 0 ? std::string(static_cast<std::size_t>(1 - n), '0') : std::to_string(n));
    }
}

// Thickest first, each strictly thinner than the one before: the search relies on it.
TEST(GaugeTables, RunFromThickToThin) {
    for (const WireGaugeSystem system : {WireGaugeSystem::kSwg, WireGaugeSystem::kAwg}) {
        const auto table = WireGauges(system);
        for (std::size_t i = 1; i < table.size(); ++i) {
            EXPECT_LT(table[i].hundredthMils, table[i - 1].hundredthMils)
                << GaugeSystemName(system) << ' ' << table[i].name;
            EXPECT_EQ(table[i].system, system);
        }
    }
}

struct NotAboveCase {
    std::string name;
    std::uint64_t hundredths;  // of a millimetre
    std::string swg;           // the gauge's name and its diameter text, or "none"
    std::string awg;
};

std::string Shown(const std::optional<WireGauge>& gauge) {
    if (!gauge) return "none";
    std::string text(gauge->name);
    text += ' ';
    AppendGaugeDiameter(text, *gauge, Utf8Char(U'.'));
    return text;
}

class GaugeNotAbove : public ::testing::TestWithParam<NotAboveCase> {};

TEST_P(GaugeNotAbove, IsTheThickestAtOrBelow) {
    const NotAboveCase& c = GetParam();
    EXPECT_EQ(Shown(ThickestGaugeNotAbove(WireGaugeSystem::kSwg, c.hundredths)), c.swg);
    EXPECT_EQ(Shown(ThickestGaugeNotAbove(WireGaugeSystem::kAwg, c.hundredths)), c.awg);
}

INSTANTIATE_TEST_SUITE_P(
    Diameters, GaugeNotAbove,
    ::testing::Values(NotAboveCase{"Zero", 0, "none", "none"},
                      // SWG 50 is 0.0254 mm, AWG 56 0.012446 mm.
                      NotAboveCase{"BelowBothThinnest", 1, "none", "none"},
                      NotAboveCase{"BelowTheThinnestSwg", 2, "none", "52 0.020"},
                      NotAboveCase{"AboveTheThinnestSwg", 3, "50 0.025", "49 0.028"},
                      NotAboveCase{"Copper10A", 25, "34 0.234", "31 0.226"},
                      // SWG 33 and AWG 30 are both 0.0100 in, 0.254 mm.
                      NotAboveCase{"JustAboveSwg33", 26, "33 0.254", "30 0.254"},
                      // 0.3 in is 7.62 mm, SWG 1 exactly.
                      NotAboveCase{"EqualToSwg1", 762, "1 7.620", "1 7.348"},
                      NotAboveCase{"JustBelowSwg1", 761, "2 7.010", "1 7.348"},
                      // 0.1 in: between AWG 10 (0.1019 in) and 11, and SWG 12 (0.104 in) and 13.
                      NotAboveCase{"TenthOfAnInch", 254, "13 2.337", "11 2.304"},
                      // 0.5 in is 12.7 mm, SWG 7/0 exactly: the thickest of both tables.
                      NotAboveCase{"EqualToSwg7_0", 1270, "7/0 12.700", "0000 11.684"},
                      NotAboveCase{"JustBelowSwg7_0", 1269, "6/0 11.786", "0000 11.684"},
                      NotAboveCase{"FarAboveTheThickest", 18'446'744'073'709'551'615u, "7/0 12.700",
                                   "0000 11.684"}),
    testing::kCaseName);

TEST(GaugeDiameter, UsesTheSeparator) {
    const std::optional<WireGauge> gauge = Find(WireGaugeSystem::kSwg, "34");
    ASSERT_TRUE(gauge.has_value());
    std::string text = "d=";
    AppendGaugeDiameter(text, *gauge, Utf8Char(U'٫'));
    EXPECT_EQ(text, "d=0٫234");
}

struct HundredthsCase {
    std::string name;
    double diameter;
    std::uint64_t hundredths;
};

class WholeHundredthsOf : public ::testing::TestWithParam<HundredthsCase> {};

TEST_P(WholeHundredthsOf, ADiameter) {
    EXPECT_EQ(WholeHundredths(GetParam().diameter), GetParam().hundredths);
}

INSTANTIATE_TEST_SUITE_P(
    Diameters, WholeHundredthsOf,
    ::testing::Values(HundredthsCase{"Zero", 0.0, 0}, HundredthsCase{"Negative", -0.25, 0},
                      HundredthsCase{"NotANumber", std::nan(""), 0},
                      HundredthsCase{"HeldBelow", 0.29, 29},  // 0.28999999999999998
                      HundredthsCase{"HeldAbove", 0.57, 57},  // 0.56999999999999995 is below
                      HundredthsCase{"Large", 99999999999.99, 9999999999999},
                      HundredthsCase{"Huge", 1.16039720840319e16, 1'000'000'000'000'000}),
    testing::kCaseName);

}  // namespace
}  // namespace fuse
