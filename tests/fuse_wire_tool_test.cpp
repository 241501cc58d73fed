// The fuse-wire program through its real binary.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "named_case.h"
#include "run_program.h"

// Under AddressSanitizer a program reserves terabytes of address space for its shadow memory,
// and its resident memory says little about the program's own.
#if defined(__SANITIZE_ADDRESS__)
#define FUSE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test sits in its own nested #if because a compiler without __has_feature could not
// parse the call, even behind a "defined" check in the same condition. The macro later turns off
// the address space limit and the resident memory check.
#define FUSE_ADDRESS_SANITIZER 1
#endif
#endif

namespace fuse {
namespace {

using testing::PrintTo;  // rows print as their names

using testing::InputPart;
using testing::ProgramResult;
using testing::ProgramSession;
using testing::RunOptions;
using testing::RunProgram;

// With no input words among the arguments the program reads standard input, which is empty unless
// the caller gives text. Only this overload has a default for its second parameter, so a call with
// arguments alone is not ambiguous.
ProgramResult FuseWire(const std::vector<std::string>& args, const std::string& input = {}) {
    return RunProgram(FUSE_WIRE_PROGRAM, args, input);
}

// For runs that need more than a text on standard input: a closed or redirected stream, a repeated
// input, or limits on time and memory.
ProgramResult FuseWire(const std::vector<std::string>& args, const RunOptions& options) {
    return RunProgram(FUSE_WIRE_PROGRAM, args, options);
}

TEST(FuseWireTool, ArgumentsGiveOneLineEach) {
    // The "--" gives no line of its own; it makes "-5" an input instead of an unknown option.
    // Copper is the default material, with 80 A melting 1 mm: (10 / 80)^(2/3) = 0.25. Text that
    // gives no answer prints "---" and leaves the status at 0.
    const ProgramResult r = FuseWire({"10", "1000", "abc", "--", "-5", "1e-5000"});
    EXPECT_EQ(r.out, "0.25\n5.39\n---\n---\n---\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST(FuseWireTool, StandardInputWithCrLfAndAnErrorLine) {
    // Seven lines give seven answers. The "\r" in " 10\r \n" is not right before the "\n", so it
    // stays in the line and spoils the number. The last line has no line end and is still
    // answered. Status 1 comes from the "1e400" error alone; "---" does not cause it.
    const ProgramResult r =
        FuseWire({"--material", "iron"}, "10\r\n1000\r\n0\r\n1e400\r\n933\r\n 10\r \n12");
    EXPECT_EQ(r.out, "0.55\n11.82\n---\nerror: Floating point overflow\n11.29\n---\n0.62\n");
    EXPECT_EQ(r.status, 1);
}

TEST(FuseWireTool, MaterialByCaptionAndSeparator) {
    // The caption selects the same material as the name "tin". An error takes its place among the
    // answers on standard output, so the lines still match the inputs one to one.
    const ProgramResult r = FuseWire({"--material", "Олово", "--separator", ",", "10", "3e27"});
    EXPECT_EQ(r.out, "0,85\nerror: Invalid floating point operation\n");
    EXPECT_EQ(r.status, 1);
}

TEST(FuseWireTool, LongInputCrossesReadBlocks) {
    std::string input;
    std::string expected;
    // 20000 rounds of 6 bytes make 120000 bytes, more than one block of 65536. A cut there leaves
    // 4 bytes of a round, "80\n1", so it falls inside "10"; treating the halves as two lines would
    // print 0.05 and "---" in place of 0.25.
    for (int i = 0; i < 20000; ++i) {
        input += "80\n10\n";
        expected += "1\n0.25\n";
    }
    const ProgramResult r = FuseWire({}, input);
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.status, 0);
}

TEST(FuseWireTool, DiameterGivesTheMeltingCurrent) {
    // The reverse of the default calculation: 80 * 0.25^1.5 = 10, so the copper answer for 10 A
    // leads back to 10 A.
    const ProgramResult r = FuseWire({"--diameter", "0.25", "1", "abc"});
    EXPECT_EQ(r.out, "10\n80\n---\n");
    EXPECT_EQ(r.status, 0);
    // "--diameter" is a flag, so the word after it is read as the next option and not as its
    // value. No input words remain, and the diameters come from standard input.
    const ProgramResult iron = FuseWire({"--diameter", "--material", "iron"}, "0.55\r\n1e400\n");
    EXPECT_EQ(iron.out, "10.03\nerror: Floating point overflow\n");
    EXPECT_EQ(iron.status, 1);
}

// Splits CSV text into rows of fields (RFC 4180: quoted fields, doubled quotes, CRLF).
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    // Starts with one empty row so that rows.back() is valid from the first character. A field is
    // stored only at a comma or a CRLF outside quotes, so the text must end with CRLF.
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // The doubled quote has to be tested before the closing one. In "say ""hi""" with its
            // outer quotes, the last three quotes are read as a pair, which gives one quote
            // character, and then the closing quote. The size check makes a quote at the very end
            // of the text a closing one.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                // Until this point commas and line ends are plain data, because the quoted branch
                // comes before the tests for them. That keeps "0,25" in one field.
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().push_back(std::move(field));
            // A moved-from string is valid but its content is unspecified, so it is cleared before
            // the next field is collected.
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            rows.back().push_back(std::move(field));
            field.clear();
            rows.emplace_back();
            // Steps over the "\n" of the pair, which would otherwise become the first character of
            // the next row. A "\r" or "\n" on its own is ordinary data.
            ++i;
        } else {
            field += c;
        }
    }
    // The CRLF after the last record has opened a row that received no field; without this step
    // every row count would be one too high.
    if (rows.back().empty()) rows.pop_back();
    return rows;
}

TEST(FuseWireTool, DefaultTableHasTheFuseRatings) {
    const ProgramResult r = FuseWire({"--table"});
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> lines;
    // Collects only lines that end in "\n"; text after the last one would not be counted.
    for (std::size_t start = 0, nl; (nl = r.out.find('\n', start)) != std::string::npos;
         start = nl + 1) {
        lines.push_back(r.out.substr(start, nl - start));
    }
    // One heading and 18 currents. This is an ASSERT because the checks below index up to
    // lines[18] and must not run on a shorter table.
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0], "current (A)  copper  aluminium  iron   tin  nickelin");
    // Columns are right-aligned and as wide as their longest cell, two spaces apart: "current (A)"
    // makes the first one 11 characters wide, so "10" gets 9 spaces before it.
    EXPECT_EQ(lines[8], "         10    0.25        0.3  0.55  0.85      0.39");
    EXPECT_EQ(lines[18], "        100    1.16       1.41  2.55  3.94      1.82");
}

TEST(FuseWireTool, CsvOpensAsATable) {
    const ProgramResult r =
        FuseWire({"--table", "--csv", "--separator", ",", "10", "1e400", "say \"hi\""});
    // The "1e400" row sets the status to 1, yet the table is completed, including the row after
    // it.
    EXPECT_EQ(r.status, 1);
    const auto rows = ParseCsv(r.out);
    // The heading and one row for each of the three inputs. The rows are indexed below, so a wrong
    // count ends the test here.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"current (A)", "copper", "aluminium", "iron",
                                                 "tin", "nickelin"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"10", "0,25", "0,3", "0,55", "0,85", "0,39"}));
    EXPECT_EQ(rows[2][3], "error: Floating point overflow");
    // An input that is not a number is repeated as it was given, its quotes doubled in the CSV
    // text and restored by ParseCsv, with "---" under each material.
    EXPECT_EQ(rows[3], (std::vector<std::string>{"say \"hi\"", "---", "---", "---", "---", "---"}));
    EXPECT_NE(r.out.find("\"0,25\""), std::string::npos);  // the comma separator is quoted
}

TEST(FuseWireTool, DiameterTableGivesCurrents) {
    // At 1 mm the current equals the material's constant, since 1^1.5 = 1. At 0.25 mm it is an
    // eighth of that, since 0.25^1.5 = 0.125: aluminium 59.6 / 8 = 7.45, and iron 24.6 / 8 =
    // 3.075, printed as 3.08.
    const ProgramResult r = FuseWire({"--diameter", "--table", "--csv", "0.25", "1"});
    EXPECT_EQ(r.out,
              "diameter (mm),copper,aluminium,iron,tin,nickelin\r\n"
              "0.25,10,7.45,3.08,1.6,5.1\r\n"
              "1,80,59.6,24.6,12.8,40.8\r\n");
}

struct UsageCase {
    std::string name;
    std::vector<std::string> args;
    std::string message;  // the first line on standard error; a line pointing to --help follows
};

class FuseWireUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(FuseWireUsage, ExitsWithTwoAndNamesTheWord) {
    const ProgramResult r = FuseWire(GetParam().args);
    EXPECT_EQ(r.status, 2);
    // Some rows put a valid input before the bad word, such as "10" before "-5". Its answer must
    // not appear, so the whole command line is checked before anything is printed.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "fuse-wire: " + GetParam().message + "\nTry 'fuse-wire --help'.\n");
}

// Ends the message for every refused word that starts with "-", since such a word may have been
// meant as an input. Messages about a missing or an unwanted value do not carry it.
const std::string kPutDashesFirst = "; to give an input that starts with '-', put '--' before it";

// The rows fix which word the message quotes. "--frob=1" is named without its value, while a
// joined group such as "-dx" is named whole although "d" is a known flag. The table conflict is
// described with the long names even when "-c" and "-m" were typed.
INSTANTIATE_TEST_SUITE_P(
    Words, FuseWireUsage,
    ::testing::Values(
        UsageCase{"UnknownMaterial",
                  {"--material", "gold", "10"},
                  "unknown material 'gold'; valid: copper (Медь), aluminium (Алюминий), iron "
                  "(Железо), tin (Олово), nickelin (Никелин)"},
        UsageCase{
            "UnknownOption", {"--frobnicate"}, "unknown option '--frobnicate'" + kPutDashesFirst},
        UsageCase{
            "UnknownOptionWithValue", {"--frob=1"}, "unknown option '--frob'" + kPutDashesFirst},
        UsageCase{
            "SingleDashWord", {"-m", "iron", "-x", "10"}, "unknown option '-x'" + kPutDashesFirst},
        UsageCase{
            "UnknownFlagAmongKnownOnes", {"-dx", "1"}, "unknown option '-dx'" + kPutDashesFirst},
        UsageCase{"NegativeNumber", {"10", "-5"}, "unknown option '-5'" + kPutDashesFirst},
        UsageCase{"LoneDash", {"-"}, "unknown option '-'" + kPutDashesFirst},
        UsageCase{"MissingValue", {"10", "--material"}, "option '--material' needs a value"},
        UsageCase{"MissingShortValue", {"10", "-s"}, "option '-s' needs a value"},
        UsageCase{"ValueForAFlag", {"--diameter=1"}, "option '--diameter' takes no value"},
        UsageCase{"LongSeparator",
                  {"--separator", "ab"},
                  "separator 'ab' is not one character; valid: one character but a digit, '+', "
                  "'-', 'e', 'E' or one that looks like them, a space, a control or format "
                  "character, a line or paragraph separator, or a combining mark; such as '.', "
                  "',' or '٫'"},
        UsageCase{"MaterialWithTable",
                  {"--table", "--material", "tin"},
                  "option '--material' does not go with a table ('--table' or '--csv'), which "
                  "shows every material"},
        UsageCase{"MaterialWithCsv",
                  {"-c", "-m", "tin"},
                  "option '--material' does not go with a table ('--table' or '--csv'), which "
                  "shows every material"}),
    testing::kCaseName);

// A separator that a reader could not tell from the digits, the sign or the exponent of a
// number, or from the single spaces between an answer's fields, or could not see.
UsageCase RefusedSeparator(std::string name, std::string separator, std::string shown,
                           std::string what) {
    // FuseWireKeptSeparator gets answers from the same "-f 10" and "50" with other separators, so
    // the separator is the only reason for the refusal here. The caller passes the character as
    // the message shows it, followed by its code point.
    return {std::move(name),
            {"-f", "10", "-s", std::move(separator), "50"},
            "separator " + std::move(shown) + " is " + std::move(what) +
                "; valid: one character but a digit, '+', '-', 'e', 'E' or one that looks like "
                "them, a space, a control or format character, a line or paragraph separator, "
                "or a combining mark; such as '.', ',' or '٫'"};
}

// A visible character is quoted as itself; one that could not be seen is shown as escapes of its
// UTF-8 bytes, so U+00A0 appears as \xc2\xa0. The message therefore cannot hide or reorder its own
// text. The prefix keeps these cases apart from the "Words" ones of the same suite.
INSTANTIATE_TEST_SUITE_P(
    Separators, FuseWireUsage,
    ::testing::Values(
        RefusedSeparator("Space", " ", "' ' (U+0020)", "a space"),
        // Those that look like a sign, an exponent or a digit, and a mark that joins the
        // character before it.
        RefusedSeparator("MinusSign", "\u2212", "'\u2212' (U+2212)", "a sign"),
        RefusedSeparator("EnDash", "\u2013", "'\u2013' (U+2013)", "a sign"),
        RefusedSeparator("FullWidthPlus", "\uFF0B", "'\uFF0B' (U+FF0B)", "a sign"),
        RefusedSeparator("FullWidthE", "\uFF25", "'\uFF25' (U+FF25)", "an exponent letter"),
        RefusedSeparator("SuperscriptTwo", "\u00B2", "'\u00B2' (U+00B2)", "a digit"),
        RefusedSeparator("CombiningAcute", "\u0301", "'\u0301' (U+0301)", "a combining mark"),
        RefusedSeparator("NoBreakSpace", "\u00A0", "'\\xc2\\xa0' (U+00A0)", "a space"),
        RefusedSeparator("NarrowNoBreakSpace", "\u202F", "'\\xe2\\x80\\xaf' (U+202F)", "a space"),
        RefusedSeparator("IdeographicSpace", "\u3000", "'\\xe3\\x80\\x80' (U+3000)", "a space"),
        RefusedSeparator("Tab", "\t", "'\\t' (U+0009)", "a control character"),
        RefusedSeparator("CapitalE", "E", "'E' (U+0045)", "an exponent letter"),
        RefusedSeparator("SmallE", "e", "'e' (U+0065)", "an exponent letter"),
        RefusedSeparator("Zero", "0", "'0' (U+0030)", "a digit"),
        RefusedSeparator("ArabicIndicThree", "\u0663", "'\u0663' (U+0663)", "a digit"),
        RefusedSeparator("Plus", "+", "'+' (U+002B)", "a sign"),
        RefusedSeparator("Minus", "-", "'-' (U+002D)", "a sign"),
        RefusedSeparator("StartOfHeading", "\x01", "'\\x01' (U+0001)", "a control character"),
        RefusedSeparator("Escape", "\x1b", "'\\x1b' (U+001B)", "a control character"),
        RefusedSeparator("Delete", "\x7f", "'\\x7f' (U+007F)", "a control character"),
        RefusedSeparator("NextLine", "\u0085", "'\\xc2\\x85' (U+0085)", "a control character"),
        RefusedSeparator("LineSeparator", "\u2028", "'\\xe2\\x80\\xa8' (U+2028)",
                         "a line or paragraph separator"),
        RefusedSeparator("ParagraphSeparator", "\u2029", "'\\xe2\\x80\\xa9' (U+2029)",
                         "a line or paragraph separator"),
        RefusedSeparator("RightToLeftOverride", "\u202E", "'\\xe2\\x80\\xae' (U+202E)",
                         "a format character"),
        RefusedSeparator("ZeroWidthSpace", "\u200B", "'\\xe2\\x80\\x8b' (U+200B)",
                         "a format character"),
        RefusedSeparator("ByteOrderMark", "\uFEFF", "'\\xef\\xbb\\xbf' (U+FEFF)",
                         "a format character"),
        RefusedSeparator("SoftHyphen", "\u00AD", "'\\xc2\\xad' (U+00AD)", "a format character")),
    testing::kCaseName);

// A separator that a locale uses, or any other that can be told apart, in each layout: "%"
// in the expected texts stands for it.
struct KeptSeparatorCase {
    std::string name;
    std::string separator;
    std::string csvTimes;  // the CSV fields of 0.0831 s (the estimate) and 0.081 s (the least)
};

class FuseWireKeptSeparator : public ::testing::TestWithParam<KeptSeparatorCase> {};

std::string WithSeparator(std::string text, const std::string& separator) {
    // Each search starts again at the beginning and the loop ends when no "%" is left, so the
    // separator itself must not contain "%"; it would be found again without end.
    for (std::size_t at; (at = text.find('%')) != std::string::npos;) {
        text.replace(at, 1, separator);
    }
    return text;
}

TEST_P(FuseWireKeptSeparator, WritesTheNumberWithIt) {
    const KeptSeparatorCase& c = GetParam();
    // The three inputs cover the three kinds of row: 50 melts and gets two times, 5 does not melt,
    // and "x" is not a number. None of them is an error, so the status stays 0.
    const std::vector<std::string> args{"-f", "10", "-s", c.separator, "50", "5", "x"};
    const ProgramResult lines = FuseWire(args);
    EXPECT_EQ(lines.out, WithSeparator("0%0831 s estimate 0%081 s at-least\ndoes not melt\n---\n",
                                       c.separator));
    EXPECT_EQ(lines.status, 0);
    std::vector<std::string> tableArgs = args;
    tableArgs.push_back("--table");
    const ProgramResult table = FuseWire(tableArgs);
    // The spaces are the same for separators of one to four bytes, so the widths must be counted
    // in characters and not in bytes. "does not melt" is the longest cell of the second column and
    // sets its width to 13. Rows with no marks end without trailing spaces.
    EXPECT_EQ(table.out, WithSeparator("current (A)   estimate (s)  least time (s)  marks\n"
                                       "         50         0%0831           0%081\n"
                                       "          5  does not melt\n"
                                       "          x            ---\n",
                                       c.separator));
    EXPECT_EQ(table.status, 0);
    // Replaces "--table" instead of adding to it, so this run also shows that "--csv" alone
    // selects the table.
    tableArgs.back() = "--csv";
    const ProgramResult csv = FuseWire(tableArgs);
    // Each record keeps four fields: a row without times or marks still has its commas, as in
    // "5,does not melt,,".
    EXPECT_EQ(csv.out, "current (A),estimate (s),least time (s),marks\r\n50," + c.csvTimes +
                           ",\r\n5,does not melt,,\r\nx,---,,\r\n");
    EXPECT_EQ(csv.status, 0);
    // The joined text is empty only if all three runs left standard error empty.
    EXPECT_EQ(lines.err + table.err + csv.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Separators, FuseWireKeptSeparator,
    ::testing::Values(
        KeptSeparatorCase{"Point", ".", "0.0831,0.081"},
        KeptSeparatorCase{"Comma", ",", "\"0,0831\",\"0,081\""},
        KeptSeparatorCase{"ArabicDecimalSeparator", "\u066B", "0\u066B0831,0\u066B081"},
        KeptSeparatorCase{"MiddleDot", "\u00B7", "0\u00B70831,0\u00B7081"},
        KeptSeparatorCase{"DecimalSeparatorKeyThreeBytes", "\u2396", "0\u23960831,0\u2396081"},
        KeptSeparatorCase{"FourBytes", "\U00010140", "0\U000101400831,0\U00010140081"},
        KeptSeparatorCase{"Apostrophe", "'", "0'0831,0'081"},
        KeptSeparatorCase{"QuoteInCsv", "\"", "\"0\"\"0831\",\"0\"\"081\""}),
    testing::kCaseName);

struct SpellingCase {
    std::string name;
    std::vector<std::string> args;
    std::string out;
};

class FuseWireSpelling : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(FuseWireSpelling, MeansTheSameAsTheLongForm) {
    const ProgramResult r = FuseWire(GetParam().args);
    EXPECT_EQ(r.out, GetParam().out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// Shared by three spellings, which must agree byte for byte: "-t -c", "-tc" and "--csv" alone.
const std::string kCsvOfTen =
    "current (A),copper,aluminium,iron,tin,nickelin\r\n10,0.25,0.3,0.55,0.85,0.39\r\n";

// In a joined group the first option that takes a value uses the rest of the word, or the next
// word if nothing is left. "-dmiron" and "-dm iron" both mean diameter and iron, and 1 mm of iron
// gives 24.6. After "--" even a lone "-" is an input, answered with "---".
INSTANTIATE_TEST_SUITE_P(
    Options, FuseWireSpelling,
    ::testing::Values(SpellingCase{"MaterialLong", {"--material", "iron", "10"}, "0.55\n"},
                      SpellingCase{"MaterialLongJoined", {"--material=iron", "10"}, "0.55\n"},
                      SpellingCase{"MaterialShort", {"-m", "iron", "10"}, "0.55\n"},
                      SpellingCase{"MaterialShortJoined", {"-miron", "10"}, "0.55\n"},
                      SpellingCase{"MaterialShortByCaption", {"-m", "Железо", "10"}, "0.55\n"},
                      SpellingCase{"SeparatorLongJoined", {"--separator=,", "10"}, "0,25\n"},
                      SpellingCase{"SeparatorShort", {"-s", ",", "10"}, "0,25\n"},
                      SpellingCase{"SeparatorShortJoined", {"-s,", "10"}, "0,25\n"},
                      SpellingCase{"DiameterShort", {"-d", "0.25"}, "10\n"},
                      SpellingCase{"FlagsJoinedWithAValue", {"-dmiron", "1"}, "24.6\n"},
                      SpellingCase{"FlagsJoinedValueNext", {"-dm", "iron", "1"}, "24.6\n"},
                      SpellingCase{"InputsAfterDashes",
                                   {"-m", "iron", "--", "-5", "-", "10"},
                                   "---\n---\n0.55\n"},
                      SpellingCase{"TableAndCsvShort", {"-t", "-c", "10"}, kCsvOfTen},
                      SpellingCase{"TableAndCsvJoined", {"-tc", "10"}, kCsvOfTen},
                      SpellingCase{"CsvAloneIsTheCsvTable", {"--csv", "10"}, kCsvOfTen}),
    testing::kCaseName);

TEST(FuseWireTool, ShortHelpAndVersion) {
    const ProgramResult help = FuseWire({"--help"});
    EXPECT_EQ(FuseWire({"-h"}).out, help.out);
    const ProgramResult version = FuseWire({"-V"});
    EXPECT_EQ(version.out, FuseWire({"--version"}).out);
    // A search backwards from position 0 can match only at the start, so this tests the prefix and
    // leaves the version number open.
    EXPECT_EQ(version.out.rfind("fuse-wire ", 0), 0u) << version.out;
    EXPECT_EQ(version.status, 0);
}

TEST(FuseWireTool, AlignedTableShowsControlCharactersAsEscapes) {
    // Escapes keep each row on one line. They change only what is shown: "\t10" is still
    // calculated as 10. The backslash is doubled so that typed text cannot be mistaken for an
    // escape. Widths count the escaped form: "1\n2" takes four characters and gets 7 spaces to
    // fill 11.
    const ProgramResult r = FuseWire({"--table", "1\n2", "\t10", "a\\b", "\x01", "10"});
    EXPECT_EQ(r.out,
              "current (A)  copper  aluminium  iron   tin  nickelin\n"
              "       1\\n2     ---        ---   ---   ---       ---\n"
              "       \\t10    0.25        0.3  0.55  0.85      0.39\n"
              "       a\\\\b     ---        ---   ---   ---       ---\n"
              "       \\x01     ---        ---   ---   ---       ---\n"
              "         10    0.25        0.3  0.55  0.85      0.39\n");
    EXPECT_EQ(r.status, 0);
    // CSV keeps the line feed as it is, inside quotes, because a reader must get back the exact
    // input.
    const ProgramResult csv = FuseWire({"--csv", "1\n2"});
    EXPECT_EQ(csv.out,
              "current (A),copper,aluminium,iron,tin,nickelin\r\n\"1\n2\",---,---,---,---,---\r\n");
}

// A read that fails ends the input with a message that names the cause, and status 3.
struct ReadFailureCase {
    std::string name;
    RunOptions options;
    std::string cause;
};

class FuseWireReadFailure : public ::testing::TestWithParam<ReadFailureCase> {};

TEST_P(FuseWireReadFailure, IsReportedOnce) {
    const ProgramResult r = FuseWire({}, GetParam().options);
    // A failure on the first read must not look like empty input or an empty line, so no answer is
    // printed.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "fuse-wire: reading standard input: " + GetParam().cause + "\n");
    EXPECT_EQ(r.status, 3);
}

RunOptions InputClosed() {
    RunOptions options;
    options.inputClosed = true;
    return options;
}

RunOptions InputFrom(std::string path) {
    RunOptions options;
    options.inputPath = std::move(path);
    return options;
}

// The two cases fail in different ways: a closed descriptor cannot be read at all, while a
// directory can be opened for reading and fails only at the read. The causes are the system's own
// error texts.
INSTANTIATE_TEST_SUITE_P(
    Inputs, FuseWireReadFailure,
    ::testing::Values(ReadFailureCase{"Closed", InputClosed(), "Bad file descriptor"},
                      ReadFailureCase{"Directory", InputFrom("/"), "Is a directory"}),
    testing::kCaseName);

TEST(FuseWireTool, ReadFailurePartWayKeepsTheAnswersSoFar) {
    // A socket is needed because its peer can reset the connection, which makes the next read
    // fail. Closing a pipe would only look like the normal end of input.
    ProgramSession tool(FUSE_WIRE_PROGRAM, {}, ProgramSession::InputKind::kSocket);
    tool.Write("10\n80\n");
    // Waits for all 7 bytes, "0.25\n" and "1\n", before the reset. A reset sent earlier could
    // discard input that the program had not read yet, and the answers would then vary from run to
    // run.
    tool.ReadOutput(7, 10);
    tool.ResetInput();
    const ProgramResult r = tool.Wait(10);
    EXPECT_EQ(r.out, "0.25\n1\n");
    EXPECT_EQ(r.err, "fuse-wire: reading standard input: Connection reset by peer\n");
    EXPECT_EQ(r.status, 3);
}

// A failed write is reported once, with status 3, whatever was being written.
struct WriteFailureCase {
    std::string name;
    std::vector<std::string> args;
    std::string input;
};

class FuseWireWriteFailure : public ::testing::TestWithParam<WriteFailureCase> {};

TEST_P(FuseWireWriteFailure, IsReportedOnce) {
    RunOptions options;
    // A piece of input is a text and the number of times it is sent.
    options.input.push_back({GetParam().input, 1});
    // Every write to this device fails as if the disk were full. The whole of standard error is
    // compared below, so a second report, for instance at exit, would fail the test.
    options.outputPath = "/dev/full";
    const ProgramResult r = FuseWire(GetParam().args, options);
    EXPECT_EQ(r.err, "fuse-wire: writing the output: No space left on device\n");
    EXPECT_EQ(r.status, 3);
}

INSTANTIATE_TEST_SUITE_P(FullDevice, FuseWireWriteFailure,
                         ::testing::Values(WriteFailureCase{"Help", {"--help"}, ""},
                                           WriteFailureCase{"Version", {"--version"}, ""},
                                           WriteFailureCase{"Arguments", {"10", "80"}, ""},
                                           WriteFailureCase{"Table", {"--table"}, ""},
                                           WriteFailureCase{"StandardInput", {}, "10\n80\n"}),
                         testing::kCaseName);

TEST(FuseWireTool, StopsAtTheFirstFailedWrite) {
    // As `yes 10 | fuse-wire | head -1` with SIGPIPE ignored: the input never ends.
    RunOptions options;
    // The largest count stands for an endless input. The program can finish only by noticing that
    // its output is gone, not by reaching the end of the input.
    options.input.push_back({"10\n", static_cast<std::size_t>(-1)});
    options.outputKept = 5;
    // With the signal ignored, the write returns an error that the program can report. Under the
    // default action the signal would end the process with no message and no status 3.
    options.ignoreBrokenPipe = true;
    // Turns a program that goes on reading after the failure into a failed check instead of a test
    // that never ends.
    options.timeLimitSeconds = 20;
    const ProgramResult r = FuseWire({}, options);
    EXPECT_FALSE(r.timedOut);
    // Looks only at the first answer, so any output captured after it does not matter.
    EXPECT_EQ(r.out.substr(0, 5), "0.25\n");
    EXPECT_EQ(r.err, "fuse-wire: writing the output: Broken pipe\n");
    EXPECT_EQ(r.status, 3);
}

TEST(FuseWireTool, AnswersEachLineBeforeTheNextIsRead) {
    ProgramSession tool(FUSE_WIRE_PROGRAM, {}, ProgramSession::InputKind::kPipe);
    tool.Write("10\n");
    // The input is still open here, so a program that waited for a full block or for the end of
    // input would have printed nothing yet.
    EXPECT_EQ(tool.ReadOutput(5, 10), "0.25\n");
    tool.Write("80\r\n1000");
    // The count and the text run from the start of the output: 5 bytes of the first answer and 2
    // of the second. "1000" has no line end yet, so its answer comes only after EndInput.
    EXPECT_EQ(tool.ReadOutput(7, 10), "0.25\n1\n");
    tool.EndInput();
    const ProgramResult r = tool.Wait(10);
    EXPECT_EQ(r.out, "0.25\n1\n5.39\n");
    EXPECT_EQ(r.status, 0);
}

TEST(FuseWireTool, AtATerminalOneEndOfFileEndsIt) {
    ProgramSession tool(FUSE_WIRE_PROGRAM, {}, ProgramSession::InputKind::kTerminal);
    tool.Write("10\n");
    EXPECT_EQ(tool.ReadOutput(5, 10), "0.25\n");
    // End of file at a terminal is not permanent: another read would wait for the keyboard again.
    // The program has to stop at the first one, or it would still be running when Wait gives up.
    tool.EndInput();
    const ProgramResult r = tool.Wait(10);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.out, "0.25\n");
    EXPECT_EQ(r.status, 0);
}

// A line longer than the reader takes is "---" whatever follows; the tool keeps only its start.
TEST(FuseWireTool, MemoryStaysSmallOnAGigabyteLine) {
    RunOptions options;
    // 65536 zeros sent 16384 times make one line of 2^30 bytes. That is more than the address
    // space limit, so storing the line would fail. The short lines before it and the "10" after it
    // must keep their answers, which shows that reading resumes at the right place.
    options.input = {{"1\n2\n3\n4\n5\n", 1}, {std::string(1 << 16, '0'), 1 << 14}, {"\n10\n", 1}};
#if !defined(FUSE_ADDRESS_SANITIZER)
    // As `ulimit -v 400000`.
    options.addressSpaceLimit = 400'000'000;
#endif
    const ProgramResult r = FuseWire({}, options);
    EXPECT_EQ(r.out, "0.05\n0.09\n0.11\n0.14\n0.16\n---\n0.25\n");
    EXPECT_EQ(r.status, 0);
#if !defined(FUSE_ADDRESS_SANITIZER)
    // The limit is 10 MiB, written in KiB to match the measured value.
    EXPECT_LT(r.maxResidentKiB, 10 * 1024);
#endif
    std::printf("peak resident memory on a 1 GiB line: %ld KiB\n", r.maxResidentKiB);
}

// Lines around the reader's limit of 255 bytes, each laid across the boundary between two
// reads of the file; the "\r" of a "\r\n" line end does not count.
struct LongLineCase {
    std::string name;
    std::string line;       // without its "\n"
    // Must be less than kReadSize, since the filler before the line takes up the rest of the first
    // read.
    std::size_t beforeCut;  // how many of its bytes come in the first read
    std::string answer;
};

class FuseWireLongLine : public ::testing::TestWithParam<LongLineCase> {};

TEST_P(FuseWireLongLine, KeepsItsAnswer) {
    constexpr std::size_t kReadSize = 1 << 16;
    const LongLineCase& c = GetParam();
    // A writable array, because mkstemp replaces the X characters in place with the name it
    // created.
    char path[] = "/tmp/fuse-wire-test-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // Only the name is needed from here on: the file is opened again by path, once for writing and
    // once as the program's input.
    close(fd);
    {
        // The inner block closes the stream, so the whole file is written before the program
        // starts.
        std::ofstream file(path, std::ios::binary);
        // The filler with its "\n" is kReadSize - beforeCut bytes: for 100, 65435 blanks and the
        // line end make 65436, and 100 bytes of the tested line complete the 65536. The filler is
        // itself too long and gives the first "---". The "80" at the end shows that the next line
        // is found again.
        file << std::string(kReadSize - c.beforeCut - 1, ' ') << '\n' << c.line << "\n80\n";
    }
    const ProgramResult r = FuseWire({}, InputFrom(path));
    unlink(path);
    EXPECT_EQ(r.out, "---\n" + c.answer + "\n1\n");
    EXPECT_EQ(r.status, 0);
}

// With "10" after them the blanks make exactly 255 bytes, the longest line that is answered.
const std::string kBlanks253(253, ' ');

// Leading blanks are allowed, so length alone decides. With "10\r" a cut at 256 falls between "\r"
// and "\n", and the "\r" must still be dropped. With "10\r\r" only one is dropped, which leaves
// 256 bytes and "---". The 70000-byte lines are longer than a whole read, so they also cover a
// read with no line end in it.
INSTANTIATE_TEST_SUITE_P(
    AcrossReads, FuseWireLongLine,
    ::testing::Values(LongLineCase{"Bytes255", kBlanks253 + "10", 100, "0.25"},
                      LongLineCase{"Bytes255AndCr", kBlanks253 + "10\r", 100, "0.25"},
                      LongLineCase{"Bytes255AndCrThenCut", kBlanks253 + "10\r", 256, "0.25"},
                      LongLineCase{"Bytes256", kBlanks253 + " 10", 100, "---"},
                      LongLineCase{"Bytes255AndTwoCr", kBlanks253 + "10\r\r", 100, "---"},
                      LongLineCase{"Bytes255AndTwoCrCutBetween", kBlanks253 + "10\r\r", 256, "---"},
                      LongLineCase{"Bytes70000", std::string(69998, ' ') + "10", 100, "---"},
                      LongLineCase{"Bytes70000AndCr", std::string(69998, ' ') + "10\r", 100,
                                   "---"}),
    testing::kCaseName);

TEST(FuseWireTool, UnknownMaterialListsTheValidOnes) {
    const ProgramResult r = FuseWire({"--material", "gold"});
    // Searches for the list alone, so the wording around it is left to the UnknownMaterial case,
    // which compares the full message.
    EXPECT_NE(r.err.find("copper (Медь), aluminium (Алюминий), iron (Железо), tin (Олово), "
                         "nickelin (Никелин)"),
              std::string::npos);
}

TEST(FuseWireTool, HelpNamesMaterialsAndSyntax) {
    const ProgramResult r = FuseWire({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("aluminium (Алюминий)"), std::string::npos);
    // The constant of aluminium, the same 59.6 that the diameter table gives at 1 mm.
    EXPECT_NE(r.out.find("k = 59.6"), std::string::npos);
    EXPECT_NE(r.out.find("2.5E-1"), std::string::npos);
    EXPECT_NE(r.out.find("--diameter"), std::string::npos);
    EXPECT_NE(r.out.find("margin below its melting"), std::string::npos);
    // The spaces and the line break are part of the match, so moving the option columns or
    // wrapping the help text differently fails here.
    EXPECT_NE(
        r.out.find("  -c, --csv            the table as comma-separated values (RFC 4180), for\n"
                   "                       spreadsheets; implies --table\n"),
        std::string::npos);
    EXPECT_NE(r.out.find("3 when reading the\ninput or writing the output failed"),
              std::string::npos);
}

}  // namespace
}  // namespace fuse
