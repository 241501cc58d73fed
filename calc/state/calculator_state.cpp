#include "calculator_state.h"

namespace fuse {

double MaterialConstant = 0.0;
std::string FuseCurrentText;
double FuseCurrent = 0.0;
std::int32_t ReadErrorPos = 0;
double WireDiameter = 0.0;
Utf8Char DecimalSeparator;

}  // namespace fuse
