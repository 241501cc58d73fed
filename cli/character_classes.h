#pragma once

namespace fuse::cli {

// The kinds of character that the tool cannot show as they are or cannot tell apart from a
// number, by their Unicode general category (Unicode 14.0).
enum class CharacterClass {
    kOther,
    kControl,          // Cc: U+0000 to U+001F, U+007F to U+009F
    kFormat,           // Cf: the soft hyphen, zero-width ones, bidi controls, the BOM, ...
    kSpace,            // Zs: U+0020, the no-break space, U+2000 to U+200A, U+3000, ...
    kLineOrParagraph,  // Zl, Zp: U+2028, U+2029
    kDecimalDigit,     // Nd: 0 to 9, and those of other scripts (Arabic-Indic, Devanagari, ...)
};

CharacterClass ClassOf(char32_t c);

// A combining mark (Unicode's Mn, Mc, Me), which joins the character before it.
bool IsCombiningMark(char32_t c);

// A character that a reader of a terminal cannot see, or that moves or reorders the text: the
// classes above but digits, except the plain space U+0020.
bool IsHidden(char32_t c);

}  // namespace fuse::cli
