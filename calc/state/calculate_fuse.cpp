#include "calculate_fuse.h"

#include "calculator_state.h"
#include "decimal_reader.h"
#include "fuse_calculation.h"

namespace fuse {

std::string CalculateFuse(std::string_view text) {
    FuseCurrentText.assign(text);
    const DecimalReading reading = ReadDecimal(text);
    FuseCurrent = StoreAsDouble(reading.value);
    ReadErrorPos = reading.errorPos;
    if (ReadErrorPos != 0 || !(FuseCurrent > 0)) return std::string(kRejectedText);
    std::string shown;
    WireDiameter = AppendWireDiameter(shown, FuseCurrent, MaterialConstant, DecimalSeparator);
    return shown;
}

}  // namespace fuse
