#include "three_digits_value.h"

#include <gtest/gtest.h>

#include <string>

#include "decimal_reader.h"

namespace fuse {
namespace {

// Every three-digit number from 10^-40 to 10^43, against the reader given its text: among
// them the few whose extended quotient rounds to another double (4.91E-6, 2.91E-11).
TEST(ThreeDigitsAsRead, IsTheValueOfTheText) {
    for (int exponent = -42; exponent <= 40; ++exponent) {
        for (int digits = 100; digits <= 999; ++digits) {
            std::string text;
            AppendThreeDigits(text, ThreeDigits{digits, exponent}, Utf8Char(U'.'));
            ASSERT_EQ(ThreeDigitsAsRead(ThreeDigits{digits, exponent}),
                      StoreAsDouble(ReadDecimal(text).value))
                << text;
        }
    }
}

}  // namespace
}  // namespace fuse
