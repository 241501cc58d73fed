// The double decision against the extended chain where it is hardest: inputs whose exact value
// 100 (I / k)^(2/3), or 100 k d^(3/2), lies within a few hundred units in the double's last
// place of a half-way point n + 0.5. MPFR finds the input nearest each half-way point; its
// neighbours, a unit in the last place apart, step the value by about 2/3 (or 3/2) of a unit
// of its own, so some land within a fraction of a unit. Wherever the double decision gives
// an answer, it must be the chain's.

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "arithmetic_error.h"
#include "hundredths_in_double.h"
#include "internal/extended_hundredths.h"
#include "internal/extended_math.h"
#include "materials.h"

namespace fuse {

void PrintTo(const Material& m, std::ostream* os) { *os << m.name; }

namespace {

struct Direction {
    const char* name;
    // The input whose exact value is `value`, in 256-bit MPFR: I = k (v / 100)^(3/2) or
    // d = (v / (100 k))^(2/3).
    double (*inputFor)(double k, mpfr_t value);
    std::optional<std::int64_t> (*inDouble)(double input, double k);
    std::int64_t (*extended)(double input, double k);
};

double CurrentFor(double k, mpfr_t value) {
    mpfr_div_ui(value, value, 100, MPFR_RNDN);
    mpfr_pow_ui(value, value, 3, MPFR_RNDN);
    mpfr_sqrt(value, value, MPFR_RNDN);
    mpfr_mul_d(value, value, k, MPFR_RNDN);
    return mpfr_get_d(value, MPFR_RNDN);
}

double DiameterFor(double k, mpfr_t value) {
    mpfr_div_d(value, value, 100 * k, MPFR_RNDN);  // 100 k is exact for the materials' k
    mpfr_sqr(value, value, MPFR_RNDN);
    mpfr_cbrt(value, value, MPFR_RNDN);
    return mpfr_get_d(value, MPFR_RNDN);
}

const Direction kDiameter{"diameter", CurrentFor, DiameterHundredthsInDouble,
                          ExtendedDiameterHundredths};
const Direction kMeltingCurrent{"melting current", DiameterFor, MeltingCurrentHundredthsInDouble,
                                ExtendedMeltingCurrentHundredths};

// Neighbours of the nearest input, in units in the last place: a close ring and a wide one.
constexpr int kCloseSteps = 6;
constexpr int kWideSteps = 300;
constexpr int kWideStride = 30;
constexpr int kHalfwayPoints = 3000;

class NearHalfway : public ::testing::TestWithParam<Material> {
protected:
    void Compare(const Direction& direction) {
        const double k = GetParam().k;
        mpfr_t value;
        mpfr_init2(value, 256);
        // Half-way points from 0.5 to about 2^40 hundredths, log-uniformly, fixed seed.
        std::mt19937_64 random(0x4a1f + static_cast<unsigned>(k * 10));
        std::uniform_real_distribution<double> exponent(0.0, 40.0);
        long cases = 0;
        long declined = 0;
        long differing = 0;
        const extended::ArithmeticScope scope;
        for (int i = 0; i < kHalfwayPoints; ++i) {
            const double n = std::floor(std::exp2(exponent(random)));
            mpfr_set_d(value, n + 0.5, MPFR_RNDN);
            const double nearest = direction.inputFor(k, value);
            for (int step = -kWideSteps; step <= kWideSteps; ++step) {
                if (std::abs(step) > kCloseSteps && step % kWideStride != 0) continue;
                double input = nearest;
                for (int s = 0; s < std::abs(step); ++s) {
                    input = std::nextafter(input, step < 0 ? 0.0 : INFINITY);
                }
                ++cases;
                const std::optional<std::int64_t> decided = direction.inDouble(input, k);
                if (!decided) {
                    ++declined;
                    continue;
                }
                const std::int64_t h = direction.extended(input, k);
                if (*decided != h && ++differing <= 10) {
                    ADD_FAILURE() << direction.name << " for " << std::hexfloat << input
                                  << std::defaultfloat << ", k " << k << ": decided in double "
                                  << *decided << ", extended chain " << h;
                }
            }
        }
        mpfr_clear(value);
        EXPECT_EQ(differing, 0);
        std::printf("[ near     ] %s, %s: %ld cases, %ld declined to the extended chain\n",
                    direction.name, std::string(GetParam().name).c_str(), cases, declined);
    }
};

TEST_P(NearHalfway, DiameterDecidedInDoubleIsTheExtendedChains) { Compare(kDiameter); }

TEST_P(NearHalfway, MeltingCurrentDecidedInDoubleIsTheExtendedChains) { Compare(kMeltingCurrent); }

INSTANTIATE_TEST_SUITE_P(Materials, NearHalfway, ::testing::ValuesIn(kMaterials),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fuse
