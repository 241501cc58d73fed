#include "melting_current.h"

#include "decimal_reader.h"
#include "fuse_calculation.h"
#include "general_number_text.h"
#include "internal/extended_math.h"

namespace fuse {

double ComputeMeltingCurrent(double diameter, double k) {
    using namespace extended;
    const ArithmeticScope scope;
    ClearFaults();
    const long double d32 = CheckedExp(Product(CheckedLn(diameter), 1.5L));
    return StoreHundredths(CheckedRoundToInt64(Product(Product(d32, k), 100.0L)));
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
