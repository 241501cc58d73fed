#include "melting_current.h"

#include <cstdint>
#include <optional>

#include "decimal_reader.h"
#include "fuse_calculation.h"
#include "general_number_text.h"
#include "hundredths_in_double.h"
#include "internal/extended_hundredths.h"
#include "internal/extended_math.h"

namespace fuse {

std::int64_t ExtendedMeltingCurrentHundredths(double diameter, double k) {
    using namespace extended;
    ClearFaults();
    const long double d32 = CheckedExp(Product(CheckedLn(diameter), 1.5L));
    return CheckedRoundToInt64(Product(Product(d32, k), 100.0L));
}

double ComputeMeltingCurrent(double diameter, double k) {
    const extended::ArithmeticScope scope;
    // Decided in double precision where that is provably the same H.
    const std::optional<std::int64_t> h = MeltingCurrentHundredthsInDouble(diameter, k);
    return extended::StoreHundredths(h ? *h : ExtendedMeltingCurrentHundredths(diameter, k));
}

void AppendMeltingCurrent(std::string& out, std::string_view text, double k, Utf8Char separator) {
    const DecimalReading reading = ReadDecimal(text);
    const double diameter = StoreAsDouble(reading.value);
    if (reading.errorPos == 0 && diameter > 0) {
        AppendGeneral(out, ComputeMeltingCurrent(diameter, k), separator);
    } else {
        out += kRejectedText;
    }
}

}  // namespace fuse
