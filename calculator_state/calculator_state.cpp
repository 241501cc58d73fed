#include "calculator_state.h"

#include "fuse_calculation.h"

namespace fuse {

std::string CalculatorState::CalculateFuse(std::string_view text) {
    FuseCurrentText.assign(text);
    // The steps start from the state, so that a fault leaves the values it did not reach as
    // they were: the current and its error position when storing the current overflows, the
    // diameter when computing it faults.
    DiameterTextSteps steps{ReadErrorPos, FuseCurrent, WireDiameter};
    const auto keep = [&] {
        ReadErrorPos = steps.errorPos;
        FuseCurrent = steps.current;
        WireDiameter = steps.diameter;
    };
    std::string shown;
    try {
        AppendDiameterText(shown, text, MaterialConstant, DecimalSeparator, steps);
    } catch (...) {
        keep();
        throw;
    }
    keep();
    return shown;
}

}  // namespace fuse
