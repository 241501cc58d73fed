// The web page's entry points built natively (with a stand-in for Emscripten's one header):
// the texts of the wire's section, which the page shows as they are, and its statuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "named_case.h"
#include "page_entry_points.h"

namespace {

using fuse::testing::PrintTo;  // rows print as their names

struct Answer {
    int status;
    std::string text;
};

template <class Call>
Answer CallWithInput(std::string_view input, Call call) {
    std::memcpy(page_input(input.size()), input.data(), input.size());
    const int status = call();
    return {status, std::string(page_output(), page_output_size())};
}

struct PageCase {
    std::string name;
    // 0: time to melt, 1: current to melt, 2: curve of 4 points, 3: the same with ",",
    // 4: temperature, 5: design (of copper's page), 6: the curve's rise, 7: a number of at
    // least 1, 8: a positive number, 9: a temperature for the terminals of the material
    int entry;
    unsigned material;
    std::string input;
    int status;
    std::string text;
};

class PageEntry : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageEntry, AnswersAsFuseWire) {
    const PageCase& c = GetParam();
    const Answer a = CallWithInput(c.input, [&] {
        switch (c.entry) {
            case 0:
                return page_time_to_melt(c.material, U',');
            case 1:
                return page_current_to_melt(c.material, U',');
            case 2:
                return page_melting_curve(c.material, 4, U'.');
            case 3:
                return page_melting_curve(c.material, 4, U',');
            case 4:
                return page_temperature(c.material, U',');
            case 6:
                return page_melting_rise(c.material, U'.');
            case 7:
                return page_check_number(1, 0);
            case 8:
                return page_check_number(0, 1);
            case 9:
                return page_check_temperature(c.material);
            default:
                return page_design(c.material, U',');
        }
    });
    EXPECT_EQ(a.status, c.status);
    EXPECT_EQ(a.text, c.text);
}

// The same answers as fuse-wire -f 10 (and -a, -l, --separator ,), with the page's separator.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageEntry,
    ::testing::Values(
        PageCase{"CopperTime", 0, 0, "10\n\n\n50", 0, "0,0831 s estimate 0,081 s at-least"},
        PageCase{"CopperAtPreece", 0, 0, "10\n\n\n10", 0, "does not melt"},
        PageCase{"TinAir", 0, 3, "10\n200\n\n50", 0, "0,0294 s estimate 0,0293 s at-least"},
        // From the steady temperature of 5 A: sooner than from the air's.
        PageCase{"CopperTimeUnderLoad", 0, 0, "10\n\n5\n11", 0, "4,23 s estimate 1,44 s at-least"},
        PageCase{"LoadMelts", 0, 0, "10\n\n11\n50", 0, "load melts"},
        PageCase{"RejectedCurrent", 0, 0, "10\n\n\nabc", 0, "---"},
        PageCase{"AluminiumCurrent", 1, 1, "10\n\n\n20", 0,
                 "9,79 A estimate 2,64 A at-least beyond-range"},
        PageCase{"NoWire", 0, 0, "abc\n\n\n50", 3, ""},
        PageCase{"AirAboveMelting", 0, 3, "10\n232\n\n50", 4, "-209\t231.93"},
        PageCase{"AirBelowAbsoluteZero", 0, 0, "10\n-300\n\n50", 4, "-234.5\t1084.62"},
        PageCase{"LoadNotACurrent", 0, 0, "10\n\n-1\n50", 5, ""},
        PageCase{"LoadRoundingToZero", 0, 0, "10\n\n1e-400\n50", 5, ""},
        PageCase{"Fault", 0, 0, "1e400\n\n\n50", 1, "Floating point overflow."},
        PageCase{"TemperatureUnderLoad", 4, 0, "10\n\n5", 0, "84,3 C steady"},
        PageCase{"TemperatureOfTheAir", 4, 0, "10\n\n", 0, "20 C steady"},
        PageCase{"TemperatureMelts", 4, 0, "10\n\n11", 0, "melts"},
        // A line per material: copper, aluminium, iron, tin, nickelin (fuse-wire -l 5 -D 50 0.1).
        PageCase{"Design", 5, 0, "\n5\n50\n0.1", 0,
                 "0,25 0,26 mm SWG 33 AWG 30 load-temperature 84,3 75,6 C\n"
                 "0,31 0,35 mm SWG 29 30 AWG 28 load-temperature 70,9 53,3 C\n"
                 "none too-slow 0,55 mm 0,257 s\n"
                 "none too-slow 0,85 mm 0,211 s\n"
                 "0,4 0,45 mm SWG 27 AWG 26 load-temperature 278 199 C"},
        PageCase{"DesignOfNoLoad", 5, 0, "\n\n50\n0.1", 0, "---\n---\n---\n---\n---"},
        // 0.25 mm of copper: the steady melting current 10 A; the estimate from 10 A (--within
        // 100 rounds to it, and there the wire never melts: no point) to 450 A (--within
        // 0.001), each time as fuse-wire gives it for the current as written (35.6 A: 0.168 s
        // estimate 0.16 s at-least); the least time 202.3 / I^2 s, from the steady current up.
        PageCase{"CopperCurve", 2, 0, "10\n\n", 0,
                 "10\n35.6\t0.168\n127\t0.0126\n450\t0.001\n\n35.6\t0.16\n127\t0.0126\n"
                 "450\t0.001"},
        PageCase{"CopperCurveShown", 3, 0, "10\n\n", 0,
                 "10\n35,6\t0,168\n127\t0,0126\n450\t0,001\n\n35,6\t0,16\n127\t0,0126\n"
                 "450\t0,001"},
        PageCase{"CurveOfNoWire", 2, 0, "0\n\n", 3, ""},
        PageCase{"CurveWhenTheLoadMelts", 2, 0, "10\n\n11", 0, "load melts"},
        // A field's value by fuse-wire's rule for an option's (status 6: not one it takes).
        PageCase{"FactorOfOne", 7, 0, "1", 0, ""},
        PageCase{"FactorJustBelowOne", 7, 0, "0.999999999999999999", 6, ""},
        PageCase{"FactorRoundingToOne", 7, 0, "0.99999999999999999999", 0, ""},
        PageCase{"FactorNotANumber", 7, 0, "x", 6, ""},
        PageCase{"FactorBeyondTheDoubleRange", 7, 0, "1e400", 1, "Floating point overflow."},
        PageCase{"CurrentRoundingToZero", 8, 0, "1e-400", 6, ""},
        PageCase{"CurrentOfZero", 8, 0, "0", 6, ""},
        // The rise of 0.08 mm of nickelin (sized for 1 A) from the curve's first three-digit
        // current towards the steady melting current: each time is fuse-wire -m nickelin -f 1's
        // estimate for the current as written (every point checked so), up to 100 s or where
        // a double's digits end.
        PageCase{"RiseOfNickelin", 6, 4, "1\n\n", 0,
                 "0.923198613517157\t11.6\n0.923198613517161\t11\n"
                 "0.923198613517219\t10.1\n0.923198613517452\t9.53\n"
                 "0.923198613517918\t9.21\n0.923198613518849\t8.94\n"
                 "0.923198613520712\t8.68\n0.923198613524437\t8.44\n"
                 "0.923198613643647\t7.46\n0.923198614120484\t6.93\n"
                 "0.923198616027832\t6.44\n0.923198623657226\t5.97\n"
                 "0.923198638916016\t5.65\n0.923198669433594\t5.38\n"
                 "0.92319873046875\t5.13\n0.92319921875\t4.57\n0.923203125\t3.88\n"
                 "0.92321875\t3.37\n0.92325\t3.05\n0.9235\t2.45"},
        PageCase{"RiseWhenTheLoadMelts", 6, 0, "10\n\n11", 0, ""},
        // A wire of a length between terminals: the lines after the question's, as fuse-wire
        // -f 10 --length=50 (--terminals=30) gives them; the middle's answers.
        PageCase{"TemperatureBetweenTerminals", 4, 0, "10\n\n5\n\n50", 0, "68,5 C steady"},
        PageCase{"TemperatureOfWarmerTerminals", 4, 0, "10\n\n5\n\n50\n30", 0,
                 "70,9 C steady"},
        PageCase{"TimeBetweenTerminals", 0, 0, "10\n\n5\n50\n50", 0,
                 "0,0747 s estimate 0,0724 s at-least"},
        PageCase{"CurrentBetweenTerminals", 1, 0, "10\n\n\n0.1\n50", 0,
                 "45,7 A estimate 45 A at-least"},
        // Without a length the terminals change nothing (the page checks them all the same).
        PageCase{"TerminalsWithoutALength", 4, 0, "10\n\n5\n\n\n30", 0, "84,3 C steady"},
        PageCase{"LengthNotANumber", 4, 0, "10\n\n5\n\nabc", 7, ""},
        PageCase{"LengthOfZero", 0, 0, "10\n\n\n50\n0", 7, ""},
        PageCase{"LengthBelowZero", 0, 0, "10\n\n\n50\n-5", 7, ""},
        PageCase{"LengthBeyondTheDoubleRange", 4, 0, "10\n\n\n\n1e400", 7, ""},
        PageCase{"LengthRoundingToZero", 4, 0, "10\n\n\n\n1e-400", 7, ""},
        PageCase{"TerminalsAboveMelting", 4, 3, "10\n\n\n\n10\n300", 8, "-209\t231.93"},
        PageCase{"TerminalsBeyondTheDoubleRange", 4, 0, "10\n\n\n\n10\n1e400", 8,
                 "-234.5\t1084.62"},
        PageCase{"CheckedTerminalsOfTin", 9, 3, "231.93", 8, "-209\t231.93"},
        PageCase{"CheckedTerminalsOfNickelin", 9, 4, "-273.15", 0, ""},
        PageCase{"CheckedTerminalsNotANumber", 9, 0, "warm", 8, "-234.5\t1084.62"},
        // fuse-wire -l 5 -D 50 0.1 --length=20 --separator , for each material.
        PageCase{"DesignBetweenTerminals", 5, 0, "\n5\n50\n0.1\n\n20", 0,
                 "0,18 0,26 mm SWG 33 34 35 36 AWG 30 31 32 33 load-temperature 87,2 34,8 C\n"
                 "0,24 0,34 mm SWG 30 31 32 33 AWG 28 29 30 load-temperature 71,1 32,8 C\n"
                 "none too-slow 0,44 mm 0,102 s\n"
                 "0,56 0,68 mm SWG 23 AWG 22 23 load-temperature 52,3 34,7 C\n"
                 "0,38 0,45 mm SWG 27 AWG 26 load-temperature 292 177 C"},
        // Terminals above tin's melting point: no wire of tin, the others as --terminals=300.
        PageCase{"DesignWithTerminalsTooHotForTin", 5, 0, "\n5\n50\n0.1\n\n20\n300", 0,
                 "0,19 0,29 mm SWG 32 33 34 35 36 AWG 29 30 31 32 load-temperature 284 238 C\n"
                 "0,26 0,4 mm SWG 28 29 30 31 32 AWG 27 28 29 load-temperature 235 217 C\n"
                 "0,46 0,46 mm SWG none AWG none load-temperature 232 232 C\n"
                 "---\n"
                 "0,39 0,45 mm SWG 27 AWG 26 load-temperature 300 212 C"},
        PageCase{"DesignOfNoLength", 5, 0, "\n5\n50\n0.1\n\n0", 0,
                 "---\n---\n---\n---\n---"},
        // The steady melting current of 50 mm, 11.8 A (--within 1e300), at which the middle
        // melts in 15.4 s, each point's times as fuse-wire -f 10 --length=50 gives them.
        PageCase{"CurveBetweenTerminals", 2, 0, "10\n\n\n\n50", 0,
                 "11.8\n11.8\t15.4\n39.7\t0.134\n134\t0.0113\n450\t0.001\n\n"
                 "11.8\t1.45\n39.7\t0.128\n134\t0.0113\n450\t0.001"}),
    fuse::testing::kCaseName);

// The profiles' temperatures, line by line: the ends, and the middle to three digits.
struct ProfileCase {
    std::string name;
    std::string input;
    // The profile's ends and middle (of 5 points) as written, or "" for an empty profile.
    std::string steadyEnds, steadyMiddle, meltingEnds, meltingMiddle;
};

class PageProfile : public ::testing::TestWithParam<ProfileCase> {};

// Each profile runs from terminal to terminal: the ends at the terminals' temperature, the
// middle the answer fuse-wire gives for it (-f 10 --length=50 --temperature 5: 68.5 C; with
// --terminals=300: 137 C, below its ends), or at the moment it melts the melting point, 1084.62 °C.
TEST_P(PageProfile, RunsFromTerminalToTerminalThroughTheMiddlesAnswer) {
    const ProfileCase& c = GetParam();
    const Answer a = CallWithInput(c.input, [] { return page_profile(0, 5, U','); });
    EXPECT_EQ(a.status, 0);
    if (c.steadyEnds.empty() && c.meltingEnds.empty() && c.steadyMiddle == "none") {
        EXPECT_EQ(a.text, "");
        return;
    }
    std::vector<std::vector<std::string>> lines;
    std::string_view rest = a.text;
    for (;;) {
        std::vector<std::string> values;
        const std::string_view line = rest.substr(0, rest.find('\n'));
        for (std::string_view v = line; !v.empty();) {
            values.emplace_back(v.substr(0, v.find('\t')));
            v.remove_prefix(std::min(v.size(), values.back().size() + 1));
        }
        lines.push_back(values);
        if (line.size() == rest.size()) break;
        rest.remove_prefix(line.size() + 1);
    }
    ASSERT_EQ(lines.size(), 3u) << a.text;
    EXPECT_EQ(lines[0], (std::vector<std::string>{"1084.62", "1084,62"}));
    // The steady middle to fuse-wire's three digits; the melting one as written.
    const auto check = [](const std::vector<std::string>& profile, const std::string& ends,
                          const std::string& middle, bool threeDigits) {
        if (ends.empty()) {
            EXPECT_TRUE(profile.empty());
            return;
        }
        ASSERT_EQ(profile.size(), 5u);
        EXPECT_EQ(profile.front(), ends);
        EXPECT_EQ(profile.back(), ends);
        EXPECT_EQ(profile[1], profile[3]);
        char digits[16];
        std::snprintf(digits, sizeof digits, "%.3g", std::stod(profile[2]));
        EXPECT_EQ(threeDigits ? digits : profile[2], middle);
    };
    check(lines[1], c.steadyEnds, c.steadyMiddle, true);
    check(lines[2], c.meltingEnds, c.meltingMiddle, false);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageProfile,
    ::testing::Values(
        ProfileCase{"LoadThenFault", "10\n\n5\n50\n50", "20", "68.5", "20", "1084.62"},
        ProfileCase{"WarmTerminals", "10\n\n5\n50\n50\n300", "300", "137", "300", "1084.62"},
        ProfileCase{"FaultThatDoesNotMelt", "10\n\n5\n11\n50", "20", "68.5", "", ""},
        ProfileCase{"NoFault", "10\n\n5\n\n50", "20", "68.5", "", ""},
        ProfileCase{"LoadThatMelts", "10\n\n20\n50\n50", "", "", "", ""},
        ProfileCase{"NoLength", "10\n\n5\n50\n", "", "none", "", ""}),
    fuse::testing::kCaseName);

}  // namespace
