#include "fuse_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "arithmetic_error.h"
#include "calculator_state.h"
#include "named_case.h"

namespace fuse {
namespace {

using testing::PrintTo;  // rows print as their names

class FuseCalculationTest : public ::testing::Test {
protected:
    void SetUp() override {
        state_.DecimalSeparator = Utf8Char(U'.');
        state_.MaterialConstant = 80.0;
    }
    CalculatorState state_;
};

struct WorkedCase {
    std::string name;
    std::string text;
    double k;
    std::string result;
};

class WorkedResults : public FuseCalculationTest,
                      public ::testing::WithParamInterface<WorkedCase> {};

TEST_P(WorkedResults, ResultText) {
    state_.MaterialConstant = GetParam().k;
    EXPECT_EQ(state_.CalculateFuse(GetParam().text), GetParam().result);
    // The pure function beneath the action, as fuse-wire calls it.
    EXPECT_EQ(DiameterText(GetParam().text, GetParam().k, Utf8Char(U'.')), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Currents, WorkedResults,
    ::testing::Values(
        WorkedCase{"Copper10", "10", 80.0, "0.25"}, WorkedCase{"Copper80", "80", 80.0, "1"},
        WorkedCase{"Copper100", "100", 80.0, "1.16"},
        WorkedCase{"Copper1000", "1000", 80.0, "5.39"},
        WorkedCase{"Aluminium10", "10", 59.6, "0.3"}, WorkedCase{"Iron10", "10", 24.6, "0.55"},
        WorkedCase{"Iron1000", "1000", 24.6, "11.82"}, WorkedCase{"Tin10", "10", 12.8, "0.85"},
        WorkedCase{"Nickelin10", "10", 40.8, "0.39"},
        WorkedCase{"CopperHundredthRoundsToZero", "0.01", 80.0, "0"},
        WorkedCase{"SmallestDoubleRoundsToZero", "4.9406564584124654e-324", 80.0, "0"},
        WorkedCase{"Iron933HeldBelowHundredth", "933", 24.6, "11.29"},
        WorkedCase{"Tin291HeldBelowHundredth", "291", 12.8, "8.03"},
        WorkedCase{"ExponentForm", "1e27", 80.0, "5.38608672507971E16"},
        WorkedCase{"Zero", "0", 24.6, "---"}, WorkedCase{"MinusZero", "-0", 24.6, "---"},
        WorkedCase{"Negative", "-5", 12.8, "---"}, WorkedCase{"Comma", "10,5", 40.8, "---"},
        WorkedCase{"Empty", "", 80.0, "---"},
        WorkedCase{"UnderflowsToZero", "1e-5000", 80.0, "---"},
        WorkedCase{"TrailingAfterLargeExponent", "1e400x", 80.0, "---"}),
    testing::kCaseName);

TEST_F(FuseCalculationTest, ComputeWireDiameterGivesTheDoubleNearestTheHundredths) {
    EXPECT_EQ(ComputeWireDiameter(10.0, 80.0), 0x1p-2);
    EXPECT_EQ(ComputeWireDiameter(933.0, 24.6), 0x1.6947ae147ae14p+3);  // 11.29
    EXPECT_EQ(ComputeWireDiameter(0.01, 80.0), 0.0);
}

TEST_F(FuseCalculationTest, StateAfterAcceptedText) {
    EXPECT_EQ(state_.CalculateFuse("  1e3"), "5.39");
    EXPECT_EQ(state_.FuseCurrentText, "  1e3");
    EXPECT_EQ(state_.FuseCurrent, 1000.0);
    EXPECT_EQ(state_.ReadErrorPos, 0);
    EXPECT_EQ(state_.WireDiameter, 5.39);
}

TEST_F(FuseCalculationTest, RejectedTextClearsTheCurrentAndKeepsTheDiameter) {
    ASSERT_EQ(state_.CalculateFuse("10"), "0.25");
    EXPECT_EQ(state_.CalculateFuse("abc"), "---");
    EXPECT_EQ(state_.FuseCurrentText, "abc");
    EXPECT_EQ(state_.FuseCurrent, 0.0);
    EXPECT_EQ(state_.ReadErrorPos, 1);
    EXPECT_EQ(state_.WireDiameter, 0.25);
}

TEST_F(FuseCalculationTest, NonPositiveCurrentIsKept) {
    ASSERT_EQ(state_.CalculateFuse("10"), "0.25");
    EXPECT_EQ(state_.CalculateFuse("-2.5"), "---");
    EXPECT_EQ(state_.FuseCurrent, -2.5);
    EXPECT_EQ(state_.ReadErrorPos, 0);
    EXPECT_EQ(state_.WireDiameter, 0.25);
    EXPECT_EQ(state_.CalculateFuse("-0"), "---");
    EXPECT_TRUE(state_.FuseCurrent == 0.0 && std::signbit(state_.FuseCurrent));
}

TEST_F(FuseCalculationTest, StoredCurrentIsTheReadValueRoundedToDouble) {
    state_.CalculateFuse("379.49998107654406");
    // The extended value of this text lies half-way between two doubles: the stored current is
    // the even one, and the calculation starts from it.
    EXPECT_EQ(state_.FuseCurrent, 0x1.7b7ffec284602p+8);
}

TEST_F(FuseCalculationTest, SeparatorFollowsDecimalSeparator) {
    state_.DecimalSeparator = Utf8Char(U',');
    EXPECT_EQ(state_.CalculateFuse("100"), "1,16");
}

struct ErrorCase {
    std::string name;
    std::string text;
    double k;
    std::string message;
    // FuseCurrent after the fault: the text's value once it was stored before the fault, or
    // else the 10 A of the calculation before.
    double current;
};

class ArithmeticErrors : public FuseCalculationTest,
                         public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ArithmeticErrors, RaiseWithTheirMessageAndKeepTheDiameter) {
    ASSERT_EQ(state_.CalculateFuse("10"), "0.25");
    state_.MaterialConstant = GetParam().k;
    try {
        state_.CalculateFuse(GetParam().text);
        FAIL() << "no error";
    } catch (const ArithmeticError& e) {
        EXPECT_EQ(e.what(), GetParam().message);
    }
    EXPECT_EQ(state_.WireDiameter, 0.25);
    EXPECT_EQ(state_.FuseCurrentText, GetParam().text);
    EXPECT_EQ(state_.FuseCurrent, GetParam().current);
    try {
        DiameterText(GetParam().text, GetParam().k, Utf8Char(U'.'));
        FAIL() << "no error from the pure function";
    } catch (const ArithmeticError& e) {
        EXPECT_EQ(e.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ArithmeticErrors,
    ::testing::Values(
        // Beyond the double range: storing the current overflows, whatever its sign.
        ErrorCase{"CurrentBeyondDouble", "1e400", 80.0, "Floating point overflow", 10.0},
        ErrorCase{"NegativeCurrentBeyondDouble", "-1e400", 80.0, "Floating point overflow", 10.0},
        ErrorCase{"BeyondExtended", "1e5000", 80.0, "Floating point overflow", 10.0},
        ErrorCase{"BeyondExtendedWithTrailingText", "1e5000x", 80.0, "Floating point overflow",
                  10.0},
        ErrorCase{"PowerOfTenTooLarge", "1e-10000", 80.0, "Floating point overflow", 10.0},
        ErrorCase{"ZeroTimesPowerTooLarge", "0e9863", 80.0, "Floating point overflow", 10.0},
        // An exponent beyond 32 bits must not wrap round to 1e1.
        ErrorCase{"ExponentBeyond32Bits", "1e4294967297", 24.6, "Floating point overflow", 10.0},
        // 100 * R no longer fits a 64-bit integer.
        ErrorCase{"CopperAbove2Point24E27", "3e27", 80.0, "Invalid floating point operation", 3e27},
        ErrorCase{"CopperLargest", "1.7976931348623157e308", 80.0,
                  "Invalid floating point operation", 0x1.fffffffffffffp+1023},
        ErrorCase{"NickelinAbove", "1e30", 40.8, "Invalid floating point operation", 1e30},
        // No material chosen: the logarithm of a zero constant.
        ErrorCase{"NoMaterialConstant", "10", 0.0, "Division by zero", 10.0}),
    testing::kCaseName);

TEST_F(FuseCalculationTest, NextCalculationAfterAnErrorIsNormal) {
    EXPECT_THROW(state_.CalculateFuse("3e27"), InvalidFloatingPointOperation);
    EXPECT_EQ(state_.CalculateFuse("10"), "0.25");
    EXPECT_THROW(state_.CalculateFuse("1e400"), FloatingPointOverflow);
    EXPECT_EQ(state_.CalculateFuse("1000"), "5.39");
}

}  // namespace
}  // namespace fuse
