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
    EXPECT_EQ(r.out,
              "0.55\n11.82\n---\nerror: Floating point overflow\n11.29\n---\n0.62\n");
    EXPECT_EQ(r.status, 1);
}

TEST(FuseWireTool, MaterialByCaptionAndSeparator) {
    const ProgramResult r =
        FuseWire({"--material", "Олово", "--separator", ",", "10", "3e27"});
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
                      UsageCase{"LongSeparator", {"--separator", "ab"}, "ab"}),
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
}

}  // namespace
}  // namespace fuse
