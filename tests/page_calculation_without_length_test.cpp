// The module the page loads first, built without the wire between terminals: every answer of a
// long wire as the whole module gives it (fuse-wire's), and for a length status 9: the page
// gives a length only to the whole module. A length that is no length is refused as by the whole
// module, so the page says so without loading it.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "named_case.h"
#include "page_entry_points.h"

namespace {

using fuse::testing::PrintTo;  // rows print as their names

constexpr int kAnswered = 0;
constexpr int kBadLength = 7;
constexpr int kLengthElsewhere = 9;

enum class Entry { kTime, kWithin, kCurve, kRise, kTemperature, kDesign, kProfile };

struct Case {
    std::string name;
    Entry entry;
    std::string input;
    int status;
    std::string text;  // checked where the status is kAnswered
};

class PageWithoutLength : public ::testing::TestWithParam<Case> {};

TEST_P(PageWithoutLength, AnswersTheLongWireAndLeavesALengthToTheWholeModule) {
    const Case& c = GetParam();
    std::memcpy(page_input(c.input.size()), c.input.data(), c.input.size());
    const int status = [&] {
        switch (c.entry) {
            case Entry::kTime:
                return page_time_to_melt(0, U',');
            case Entry::kWithin:
                return page_current_to_melt(0, U',');
            case Entry::kCurve:
                return page_melting_curve(0, 4, U'.');
            case Entry::kRise:
                return page_melting_rise(0, U'.');
            case Entry::kTemperature:
                return page_temperature(0, U',');
            case Entry::kDesign:
                return page_design(0, U',');
            case Entry::kProfile:
                return page_profile(0, 5, U'.');
        }
        return -1;
    }();
    EXPECT_EQ(status, c.status);
    if (c.status == kAnswered) {
        EXPECT_EQ(std::string(page_output(), page_output_size()), c.text);
    }
}

// The long wire's answers as fuse-wire -f 10 (-l 5, --within, -D 50 0.1 per material) gives
// them with --separator ,.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageWithoutLength,
    ::testing::Values(
        Case{"TimeOfALongWire", Entry::kTime, "10\n\n\n50", kAnswered,
             "0,0831 s estimate 0,081 s at-least"},
        Case{"WithinOfALongWire", Entry::kWithin, "10\n\n\n0.1", kAnswered,
             "45,7 A estimate 45 A at-least"},
        Case{"TemperatureWithTerminalsButNoLength", Entry::kTemperature, "10\n\n5\n\n\n30",
             kAnswered, "84,3 C steady"},
        Case{"DesignOfLongWires", Entry::kDesign, "\n5\n50\n0.1", kAnswered,
             "0,25 0,26 mm SWG 33 AWG 30 load-temperature 84,3 75,6 C\n"
             "0,31 0,35 mm SWG 29 30 AWG 28 load-temperature 70,9 53,3 C\n"
             "none too-slow 0,55 mm 0,257 s\n"
             "none too-slow 0,85 mm 0,211 s\n"
             "0,4 0,45 mm SWG 27 AWG 26 load-temperature 278 199 C"},
        Case{"ProfileOfALongWire", Entry::kProfile, "10\n\n5\n50\n", kAnswered, ""},
        Case{"LengthNotANumber", Entry::kTemperature, "10\n\n5\n\nabc", kBadLength, ""},
        Case{"TimeWithALength", Entry::kTime, "10\n\n\n50\n50", kLengthElsewhere, ""},
        Case{"WithinWithALength", Entry::kWithin, "10\n\n\n0.1\n50", kLengthElsewhere, ""},
        Case{"CurveWithALength", Entry::kCurve, "10\n\n\n\n50", kLengthElsewhere, ""},
        Case{"RiseWithALength", Entry::kRise, "10\n\n\n\n50", kLengthElsewhere, ""},
        Case{"TemperatureWithALength", Entry::kTemperature, "10\n\n5\n\n50\n30",
             kLengthElsewhere, ""},
        Case{"DesignWithALength", Entry::kDesign, "\n5\n50\n0.1\n\n20", kLengthElsewhere, ""},
        Case{"ProfileWithALength", Entry::kProfile, "10\n\n5\n50\n50", kLengthElsewhere, ""}),
    fuse::testing::kCaseName);

}  // namespace
