#include "character_classes.h"

#include <algorithm>
#include <iterator>

namespace fuse::cli {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range kFormat[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x13438}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

constexpr Range kSpaces[] = {
    {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A},
    {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

// Each script's decimal digits are ten consecutive code points; these are their zeros.
constexpr char32_t kDigitZeros[] = {
    0x0030,  0x0660,  0x06F0,  0x07C0,  0x0966,  0x09E6,  0x0A66,  0x0AE6,  0x0B66,  0x0BE6,
    0x0C66,  0x0CE6,  0x0D66,  0x0DE6,  0x0E50,  0x0ED0,  0x0F20,  0x1040,  0x1090,  0x17E0,
    0x1810,  0x1946,  0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,
    0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066,
    0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0,
    0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2,
    0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E950, 0x1FBF0,
};

template <std::size_t N>
bool InRanges(const Range (&ranges)[N], char32_t c) {
    const Range* after = std::upper_bound(std::begin(ranges), std::end(ranges), c,
                                          [](char32_t v, const Range& r) { return v < r.first; });
    return after != std::begin(ranges) && c <= std::prev(after)->last;
}

bool IsDecimalDigit(char32_t c) {
    const char32_t* after = std::upper_bound(std::begin(kDigitZeros), std::end(kDigitZeros), c);
    return after != std::begin(kDigitZeros) && c - *std::prev(after) < 10;
}

}  // namespace

CharacterClass ClassOf(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return CharacterClass::kControl;
    if (c == 0x2028 || c == 0x2029) return CharacterClass::kLineOrParagraph;
    if (InRanges(kSpaces, c)) return CharacterClass::kSpace;
    if (InRanges(kFormat, c)) return CharacterClass::kFormat;
    if (IsDecimalDigit(c)) return CharacterClass::kDecimalDigit;
    return CharacterClass::kOther;
}

bool IsHidden(char32_t c) {
    const CharacterClass k = ClassOf(c);
    return c != U' ' && k != CharacterClass::kOther && k != CharacterClass::kDecimalDigit;
}

}  // namespace fuse::cli
