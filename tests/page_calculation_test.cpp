// The web page's entry points built natively (with a stand-in for Emscripten's one header):
// the texts of the wire's section, which the page shows as they are, and its statuses.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "named_case.h"

extern "C" {
char* page_input(std::size_t size);
const char* page_output();
std::size_t page_output_size();
int page_time_to_melt(unsigned material, char32_t separator);
int page_current_to_melt(unsigned material, char32_t separator);
int page_melting_curve(unsigned material, int count, char32_t separator);
int page_temperature(unsigned material, char32_t separator);
int page_design(unsigned material, char32_t separator);
}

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
    // 4: temperature, 5: design (of copper's page)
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
        PageCase{"CopperTimeUnderLoad", 0, 0, "10\n\n5\n11", 0,
                 "4,23 s estimate 1,44 s at-least"},
        PageCase{"LoadMelts", 0, 0, "10\n\n11\n50", 0, "load melts"},
        PageCase{"RejectedCurrent", 0, 0, "10\n\n\nabc", 0, "---"},
        PageCase{"AluminiumCurrent", 1, 1, "10\n\n\n20", 0,
                 "9,79 A estimate 2,64 A at-least beyond-range"},
        PageCase{"NoWire", 0, 0, "abc\n\n\n50", 3, ""},
        PageCase{"AirAboveMelting", 0, 3, "10\n232\n\n50", 4, "-209\t231.93"},
        PageCase{"AirBelowAbsoluteZero", 0, 0, "10\n-300\n\n50", 4, "-234.5\t1084.62"},
        PageCase{"LoadNotACurrent", 0, 0, "10\n\n-1\n50", 5, ""},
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
        PageCase{"CurveWhenTheLoadMelts", 2, 0, "10\n\n11", 0, "load melts"}),
    fuse::testing::kCaseName);

}  // namespace
