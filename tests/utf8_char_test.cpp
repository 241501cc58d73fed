#include "utf8_char.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

#include "named_case.h"

namespace fuse {
namespace {

using testing::PrintTo;  // rows print as their names

struct DecodeCase {
    std::string name;
    std::string text;
    char32_t c;        // 0 with size 0: not well-formed
    std::size_t size;  // bytes taken
};

class DecodeUtf8Table : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8Table, FirstCharacter) {
    const DecodeCase& c = GetParam();
    const std::optional<Utf8Decoded> d = DecodeUtf8(c.text);
    EXPECT_EQ(d ? d->c : 0, c.c);
    EXPECT_EQ(d ? d->size : 0, c.size);
    if (d) {
        EXPECT_EQ(Utf8Char(d->c).view(), c.text.substr(0, d->size));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, DecodeUtf8Table,
    ::testing::Values(
        DecodeCase{"Empty", "", 0, 0}, DecodeCase{"Ascii", "ab", U'a', 1},
        DecodeCase{"Nul", std::string(1, '\0'), 0, 1}, DecodeCase{"TwoBytes", "Медь", U'М', 2},
        DecodeCase{"LargestTwoBytes", "\xDF\xBF", 0x7FF, 2}, DecodeCase{"ThreeBytes", "€", U'€', 3},
        DecodeCase{"FourBytes", "\xF0\x9F\x94\x8C", 0x1F50C, 4},
        DecodeCase{"LargestCodePoint", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        DecodeCase{"BeyondU10FFFF", "\xF4\x90\x80\x80", 0, 0},
        DecodeCase{"OverlongNul", "\xC0\x80", 0, 0},
        DecodeCase{"OverlongThreeBytes", "\xE0\x9F\xBF", 0, 0},
        DecodeCase{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", 0, 0},
        DecodeCase{"Surrogate", "\xED\xA0\x80", 0, 0},
        DecodeCase{"StrayContinuation", "\x80", 0, 0}, DecodeCase{"CutShort", "\xD0", 0, 0},
        DecodeCase{"CutByAnAsciiByte",
                   "\xE2\x82"
                   "a",
                   0, 0},
        DecodeCase{"FiveByteLead", "\xF8\x88\x80\x80\x80", 0, 0}),
    testing::kCaseName);

TEST(CountCharacters, CountsABadByteAsOne) {
    EXPECT_EQ(CountCharacters(""), 0u);
    EXPECT_EQ(CountCharacters("tin (Олово)"), 11u);
    EXPECT_EQ(CountCharacters("a\xD0\x80\xD0"
                              "b\x80"),
              5u);  // a, U+0400, a cut lead, b, stray
}

}  // namespace
}  // namespace fuse
