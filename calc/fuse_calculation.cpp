#include "fuse_calculation.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "decimal_reader.h"
#include "general_number_text.h"
#include "hundredths_in_double.h"
#include "internal/extended_hundredths.h"
#include "internal/extended_math.h"
#include "materials.h"

namespace fuse {
namespace {

// The extended number nearest 1/3: 64 significant bits, whatever the long double format.
constexpr long double kOneThird = 0xA.AAAAAAAAAAAAAABp-5L;

// B = exp(2 ln k), checked. Called inside an ArithmeticScope, after ClearFaults.
long double SquareOfConstant(double k) {
    using namespace extended;
    return CheckedExp(2.0L * CheckedLn(k));
}

// The same, for the named materials worked out on first use: the steps are exact functions
// of k under the scope's fixed precision and rounding, so the stored bits are those that
// computing anew would give.
long double SquareOfMaterialConstant(double k) {
    static const std::array<long double, kMaterials.size()> named = [] {
        std::array<long double, kMaterials.size()> squares{};
        for (std::size_t i = 0; i < squares.size(); ++i) {
            squares[i] = SquareOfConstant(kMaterials[i].k);
        }
        return squares;
    }();
    for (std::size_t i = 0; i < named.size(); ++i) {
        if (k == kMaterials[i].k) return named[i];
    }
    return SquareOfConstant(k);
}

}  // namespace

std::int64_t ExtendedDiameterHundredths(double current, double k) {
    using namespace extended;
    ClearFaults();
    // The squares and the cube root go through the logarithm and the exponential, as defined;
    // the order of the steps fixes every rounding. A cannot fault for a positive double, so
    // taking B first reports the same fault as taking it second.
    const long double b = SquareOfMaterialConstant(k);
    const long double a = CheckedExp(2.0L * CheckedLn(current));
    const long double r = CheckedExp(Product(CheckedLn(Quotient(a, b)), kOneThird));
    return CheckedRoundToInt64(Product(r, 100.0L));
}

namespace {

// H = R * 100 rounded to a 64-bit integer: the diameter in whole hundredths of a millimetre.
// Decided in double precision where that is provably the same H, which is nearly always.
// The caller holds an ArithmeticScope.
std::int64_t DiameterHundredths(double current, double k) {
    if (const std::optional<std::int64_t> h = DiameterHundredthsInDouble(current, k)) return *h;
    return ExtendedDiameterHundredths(current, k);
}

}  // namespace

double ComputeWireDiameter(double current, double k) {
    const extended::ArithmeticScope scope;
    return extended::StoreHundredths(DiameterHundredths(current, k));
}

double AppendWireDiameter(std::string& out, double current, double k, Utf8Char separator) {
    const extended::ArithmeticScope scope;
    const std::int64_t h = DiameterHundredths(current, k);
    const double diameter = extended::StoreHundredths(h);
    // The text of the diameter, written from H itself where it can be: the same text without
    // the division that checks the double for whole hundredths.
    if (h >= 0 && static_cast<std::uint64_t>(h) <= kMaxWholeHundredths) {
        AppendHundredths(out, static_cast<std::uint64_t>(h), separator);
    } else {
        AppendGeneral(out, diameter, separator);
    }
    return diameter;
}

void AppendDiameterText(std::string& out, std::string_view text, double k, Utf8Char separator,
                        DiameterTextSteps& steps) {
    const DecimalReading reading = ReadDecimal(text);
    // Storing faults on a value beyond the double range, before anything is written.
    steps.current = StoreAsDouble(reading.value);
    steps.errorPos = reading.errorPos;
    if (!(steps.errorPos == 0 && steps.current > 0)) {
        out += kRejectedText;
        return;
    }
    steps.diameter = AppendWireDiameter(out, steps.current, k, separator);
}

void AppendDiameterText(std::string& out, std::string_view text, double k, Utf8Char separator) {
    DiameterTextSteps steps;
    AppendDiameterText(out, text, k, separator, steps);
}

std::string DiameterText(std::string_view text, double k, Utf8Char separator) {
    std::string out;
    AppendDiameterText(out, text, k, separator);
    return out;
}

}  // namespace fuse
