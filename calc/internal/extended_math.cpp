#include "extended_math.h"

namespace fuse::extended {

void RaiseFault(unsigned faults) {
    // With the exceptions unmasked, the first of these would have trapped; the checks run
    // after every step, so at most one step's flags are ever seen together.
    if (faults & kInvalid) throw InvalidFloatingPointOperation();
    if (faults & kDivByZero) throw DivisionByZero();
    throw FloatingPointOverflow();
}

}  // namespace fuse::extended
