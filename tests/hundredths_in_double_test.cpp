#include "hundredths_in_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "named_case.h"

namespace fuse {
namespace {

using testing::PrintTo;  // rows print as their names

// Ordinary inputs are decided in double precision, with the extended chain's answer; inputs
// where the chain faults, or that leave the doubles' ordinary range, are left to the chain.
struct DecisionCase {
    std::string name;
    std::optional<std::int64_t> (*decide)(double, double);
    double input;
    double k;
    std::optional<std::int64_t> hundredths;
};

class DecidedInDouble : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(DecidedInDouble, HundredthsOrDeclined) {
    EXPECT_EQ(GetParam().decide(GetParam().input, GetParam().k), GetParam().hundredths);
}

constexpr auto kDiameter = DiameterHundredthsInDouble;
constexpr auto kCurrent = MeltingCurrentHundredthsInDouble;
constexpr double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    Inputs, DecidedInDouble,
    ::testing::Values(
        DecisionCase{"CopperTenAmperes", kDiameter, 10.0, 80.0, 25},
        DecisionCase{"IronThousandAmperes", kDiameter, 1000.0, 24.6, 1182},
        DecisionCase{"CopperExactlyOneMillimetre", kDiameter, 80.0, 80.0, 100},
        DecisionCase{"BelowHalfAHundredth", kDiameter, 0.01, 80.0, 0},
        DecisionCase{"TinyQuotient", kDiameter, 1e-200, 80.0, 0},
        DecisionCase{"HundredthsBeyond64Bits", kDiameter, 3e27, 80.0, std::nullopt},
        DecisionCase{"SubnormalCurrent", kDiameter, kSmallestSubnormal, 80.0, std::nullopt},
        DecisionCase{"InfiniteCurrent", kDiameter, INFINITY, 80.0, std::nullopt},
        DecisionCase{"ZeroConstant", kDiameter, 10.0, 0.0, std::nullopt},
        DecisionCase{"CopperQuarterMillimetre", kCurrent, 0.25, 80.0, 1000},
        DecisionCase{"NickelinOnePointTwo", kCurrent, 1.2, 40.8, 5363},
        // 100 * 0.125 * 1^(3/2) is 12.5 exactly: a half-way point, never decided here.
        DecisionCase{"ExactlyHalfWay", kCurrent, 1.0, 0.125, std::nullopt},
        DecisionCase{"TinyDiameter", kCurrent, 1e-200, 80.0, 0},
        DecisionCase{"ZeroDiameter", kCurrent, 0.0, 80.0, std::nullopt},
        DecisionCase{"CurrentBeyond64Bits", kCurrent, 1e12, 80.0, std::nullopt},
        DecisionCase{"SubnormalDiameter", kCurrent, kSmallestSubnormal, 80.0, std::nullopt}),
    testing::kCaseName);

}  // namespace
}  // namespace fuse
