#include "fuse_calculation.h"

#include <cfloat>
#include <cmath>

#include "extended_math.h"

namespace fuse {
namespace {

// The long double nearest 1/3; the literal holds enough bits for any long double format.
constexpr long double kOneThird = 0x1.5555555555555555555555555555p-2L;
#if LDBL_MANT_DIG == 64
static_assert(kOneThird == 0xA.AAAAAAAAAAAAAABp-5L, "the 80-bit value nearest 1/3");
#endif

}  // namespace

double ComputeWireDiameter(double current, double k) {
    using namespace extended;
    const ArithmeticScope scope;
    ClearFaults();
    // The squares and the cube root go through the logarithm and the exponential, as defined;
    // the order of the steps fixes every rounding.
    const long double a = CheckedExp(2.0L * CheckedLn(current));
    const long double b = CheckedExp(2.0L * CheckedLn(k));
    const long double r = CheckedExp(CheckedLn(a / b) * kOneThird);
    return StoreHundredths(CheckedRoundToInt64(r * 100.0L));
}

void AppendCalculateFuse(std::string& out, std::string_view text) {
    FuseCurrentText.assign(text);
    const DecimalReading reading = ReadDecimal(text);
    FuseCurrent = StoreAsDouble(reading.value);
    ReadErrorPos = reading.errorPos;
    if (ReadErrorPos == 0 && FuseCurrent > 0) {
        WireDiameter = ComputeWireDiameter(FuseCurrent, MaterialConstant);
        AppendGeneral(out, WireDiameter);
    } else {
        out += kRejectedText;
    }
}

std::string CalculateFuse(std::string_view text) {
    std::string out;
    AppendCalculateFuse(out, text);
    return out;
}

}  // namespace fuse
