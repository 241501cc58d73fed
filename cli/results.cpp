#include "results.h"

#include "fuse_calculation.h"
#include "melting_current.h"

namespace fuse::cli {

bool AppendResult(std::string& out, std::string_view input, Direction direction, double k) {
    const std::size_t mark = out.size();
    try {
        if (direction == Direction::kDiameterForCurrent) {
            // The calculate action itself, so that the text is the window's to the character.
            MaterialConstant = k;
            AppendCalculateFuse(out, input);
        } else {
            AppendMeltingCurrent(out, input, k, DecimalSeparator);
        }
        return false;
    } catch (const ArithmeticError& e) {
        out.resize(mark);
        out += "error: ";
        out += e.what();
        return true;
    }
}

}  // namespace fuse::cli
