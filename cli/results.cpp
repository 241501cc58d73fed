#include "results.h"

#include "arithmetic_error.h"
#include "fuse_calculation.h"
#include "melting_current.h"

namespace fuse::cli {

bool AppendResult(std::string& out, std::string_view input, Direction direction, double k,
                  Utf8Char separator) {
    const std::size_t mark = out.size();
    try {
        // The same functions as the window's calculate action, so that the text is the
        // window's to the character.
        if (direction == Direction::kDiameterForCurrent) {
            AppendDiameterText(out, input, k, separator);
        } else {
            AppendMeltingCurrent(out, input, k, separator);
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
