// The fuse-wire program through its real binary.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "run_program.h"

namespace fuse {
namespace {

using testing::ProgramResult;
using testing::RunProgram;

ProgramResult FuseWire(const std::vector<std::string>& args, const std::string& input = {}) {
    return RunProgram(FUSE_WIRE_PROGRAM, args, input);
}

TEST(FuseWireTool, ArgumentsGiveOneLineEach) {
    const ProgramResult r = FuseWire({"10", "1000", "abc", "--", "-5", "1e-5000"});
    EXPECT_EQ(r.out, "0.25\n5.39\n---\n---\n---\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST(FuseWireTool, StandardInputWithCrLfAndAnErrorLine) {
    const ProgramResult r =
        FuseWire({"--material", "iron"}, "10\r\n1000\r\n0\r\n1e400\r\n933\r\n 10\r \n12");
    EXPECT_EQ(r.out, "0.55\n11.82\n---\nerror: Floating point overflow\n11.29\n---\n0.62\n");
    EXPECT_EQ(r.status, 1);
}

TEST(FuseWireTool, MaterialByCaptionAndSeparator) {
    const ProgramResult r = FuseWire({"--material", "Олово", "--separator", ",", "10", "3e27"});
    EXPECT_EQ(r.out, "0,85\nerror: Invalid floating point operation\n");
    EXPECT_EQ(r.status, 1);
}

TEST(FuseWireTool, LongInputCrossesReadBlocks) {
    std::string input;
    std::string expected;
    for (int i = 0; i < 20000; ++i) {
        input += "80\n10\n";
        expected += "1\n0.25\n";
    }
    const ProgramResult r = FuseWire({}, input);
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.status, 0);
}

TEST(FuseWireTool, DiameterGivesTheMeltingCurrent) {
    const ProgramResult r = FuseWire({"--diameter", "0.25", "1", "abc"});
    EXPECT_EQ(r.out, "10\n80\n---\n");
    EXPECT_EQ(r.status, 0);
    const ProgramResult iron = FuseWire({"--diameter", "--material", "iron"}, "0.55\r\n1e400\n");
    EXPECT_EQ(iron.out, "10.03\nerror: Floating point overflow\n");
    EXPECT_EQ(iron.status, 1);
}

// Splits CSV text into rows of fields (RFC 4180: quoted fields, doubled quotes, CRLF).
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().push_back(std::move(field));
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            rows.back().push_back(std::move(field));
            field.clear();
            rows.emplace_back();
            ++i;
        } else {
            field += c;
        }
    }
    if (rows.back().empty()) rows.pop_back();
    return rows;
}

TEST(FuseWireTool, DefaultTableHasTheFuseRatings) {
    const ProgramResult r = FuseWire({"--table"});
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> lines;
    for (std::size_t start = 0, nl; (nl = r.out.find('\n', start)) != std::string::npos;
         start = nl + 1) {
        lines.push_back(r.out.substr(start, nl - start));
    }
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0], "current (A)  copper  aluminium  iron   tin  nickelin");
    EXPECT_EQ(lines[8], "         10    0.25        0.3  0.55  0.85      0.39");
    EXPECT_EQ(lines[18], "        100    1.16       1.41  2.55  3.94      1.82");
}

TEST(FuseWireTool, CsvOpensAsATable) {
    const ProgramResult r =
        FuseWire({"--table", "--csv", "--separator", ",", "10", "1e400", "say \"hi\""});
    EXPECT_EQ(r.status, 1);
    const auto rows = ParseCsv(r.out);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"current (A)", "copper", "aluminium", "iron",
                                                 "tin", "nickelin"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"10", "0,25", "0,3", "0,55", "0,85", "0,39"}));
    EXPECT_EQ(rows[2][3], "error: Floating point overflow");
    EXPECT_EQ(rows[3], (std::vector<std::string>{"say \"hi\"", "---", "---", "---", "---", "---"}));
    EXPECT_NE(r.out.find("\"0,25\""), std::string::npos);  // the comma separator is quoted
}

TEST(FuseWireTool, DiameterTableGivesCurrents) {
    const ProgramResult r = FuseWire({"--diameter", "--table", "--csv", "0.25", "1"});
    EXPECT_EQ(r.out,
              "diameter (mm),copper,aluminium,iron,tin,nickelin\r\n"
              "0.25,10,7.45,3.08,1.6,5.1\r\n"
              "1,80,59.6,24.6,12.8,40.8\r\n");
}

struct UsageCase {
    std::string name;
    std::vector<std::string> args;
    std::string named;  // the word the message must name
    friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }
};

class FuseWireUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(FuseWireUsage, ExitsWithTwoAndNamesTheWord) {
    const ProgramResult r = FuseWire(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("'" + GetParam().named + "'"), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Words, FuseWireUsage,
    ::testing::Values(UsageCase{"UnknownMaterial", {"--material", "gold", "10"}, "gold"},
                      UsageCase{"UnknownOption", {"--frobnicate"}, "--frobnicate"},
                      UsageCase{"MissingValue", {"10", "--material"}, "--material"},
                      UsageCase{"LongSeparator", {"--separator", "ab"}, "ab"},
                      UsageCase{
                          "MaterialWithTable", {"--table", "--material", "tin"}, "--material"}),
    [](const auto& info) { return info.param.name; });

TEST(FuseWireTool, UnknownMaterialListsTheValidOnes) {
    const ProgramResult r = FuseWire({"--material", "gold"});
    EXPECT_NE(r.err.find("copper (Медь), aluminium (Алюминий), iron (Железо), tin (Олово), "
                         "nickelin (Никелин)"),
              std::string::npos);
}

TEST(FuseWireTool, HelpNamesMaterialsAndSyntax) {
    const ProgramResult r = FuseWire({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("aluminium (Алюминий)"), std::string::npos);
    EXPECT_NE(r.out.find("k = 59.6"), std::string::npos);
    EXPECT_NE(r.out.find("2.5E-1"), std::string::npos);
    EXPECT_NE(r.out.find("--diameter"), std::string::npos);
    EXPECT_NE(r.out.find("margin below its melting"), std::string::npos);
}

}  // namespace
}  // namespace fuse
