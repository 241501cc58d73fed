#include "melting_current.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "arithmetic_error.h"
#include "fuse_calculation.h"
#include "materials.h"
#include "named_case.h"

namespace fuse {
namespace {

using testing::PrintTo;  // rows print as their names

struct CurrentCase {
    std::string name;
    std::string diameter;
    double k;
    std::string current;
};

class MeltingCurrent : public ::testing::TestWithParam<CurrentCase> {};

TEST_P(MeltingCurrent, Text) {
    std::string out;
    AppendMeltingCurrent(out, GetParam().diameter, GetParam().k, Utf8Char(U'.'));
    EXPECT_EQ(out, GetParam().current);
}

INSTANTIATE_TEST_SUITE_P(Diameters, MeltingCurrent,
                         ::testing::Values(CurrentCase{"CopperQuarterMillimetre", "0.25", 80.0,
                                                       "10"},
                                           CurrentCase{"CopperOneMillimetre", "1", 80.0, "80"},
                                           CurrentCase{"IronHalfMillimetre", "0.5", 24.6, "8.7"},
                                           CurrentCase{"TinTwoMillimetres", "2", 12.8, "36.2"},
                                           CurrentCase{"NickelinOnePointTwo", "1.2", 40.8, "53.63"},
                                           CurrentCase{"Zero", "0", 80.0, "---"},
                                           CurrentCase{"Negative", "-1", 80.0, "---"},
                                           CurrentCase{"Comma", "0,25", 80.0, "---"},
                                           CurrentCase{"TooThinToShow", "1e-20", 80.0, "0"}),
                         testing::kCaseName);

TEST(MeltingCurrentErrors, FaultsCarryTheirMessages) {
    std::string out;
    EXPECT_THROW(AppendMeltingCurrent(out, "1e400", 80.0, Utf8Char(U'.')), FloatingPointOverflow);
    // 100 * I no longer fits 64 bits.
    EXPECT_THROW(AppendMeltingCurrent(out, "1e12", 80.0, Utf8Char(U'.')),
                 InvalidFloatingPointOperation);
    EXPECT_THROW(ComputeMeltingCurrent(0.0, 80.0), DivisionByZero);  // the logarithm of 0
    EXPECT_EQ(out, "");
}

// The current printed for a printed diameter lies within what rounding that diameter to
// hundredths explains: between the currents for d - 0.005 and d + 0.005 mm (each itself
// rounded to hundredths of an ampere).
TEST(MeltingCurrentRoundTrip, CurrentForTheShownDiameterIsWithinItsRounding) {
    for (const Material& m : kMaterials) {
        for (int amperes = 1; amperes <= 5000; ++amperes) {
            const double d = ComputeWireDiameter(amperes, m.k);
            const double back = ComputeMeltingCurrent(d, m.k);
            const long double low = m.k * std::pow(static_cast<long double>(d) - 0.005L, 1.5L);
            const long double high = m.k * std::pow(static_cast<long double>(d) + 0.005L, 1.5L);
            ASSERT_GE(back, low - 0.005L) << m.name << " " << amperes << " A, d " << d;
            ASSERT_LE(back, high + 0.005L) << m.name << " " << amperes << " A, d " << d;
            ASSERT_GE(amperes, low - 0.005L) << m.name << " " << amperes << " A, d " << d;
            ASSERT_LE(amperes, high + 0.005L) << m.name << " " << amperes << " A, d " << d;
        }
    }
}

}  // namespace
}  // namespace fuse
