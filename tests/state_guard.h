#pragma once

#include <string>

#include "calculator_state.h"
#include "utf8_char.h"

namespace fuse::testing {

// Saves the process-wide calculator state and separator, and puts them back, so each test
// starts from the state the previous one found.
class StateGuard {
public:
    StateGuard()
        : k_(MaterialConstant),
          text_(FuseCurrentText),
          current_(FuseCurrent),
          pos_(ReadErrorPos),
          diameter_(WireDiameter),
          separator_(DecimalSeparator) {}
    ~StateGuard() {
        MaterialConstant = k_;
        FuseCurrentText = text_;
        FuseCurrent = current_;
        ReadErrorPos = pos_;
        WireDiameter = diameter_;
        DecimalSeparator = separator_;
    }
    StateGuard(const StateGuard&) = delete;
    StateGuard& operator=(const StateGuard&) = delete;

private:
    double k_;
    std::string text_;
    double current_;
    std::int32_t pos_;
    double diameter_;
    Utf8Char separator_;
};

}  // namespace fuse::testing
