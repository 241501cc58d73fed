// The calculation's entry points for the web page. JavaScript writes the field's text as UTF-8
// into the buffer that page_input returns, calls one function, and reads the text it leaves
// behind (page_output, page_output_size). An arithmetic fault is caught here and comes back as
// a status with its message as the text, so that no exception crosses into JavaScript.
// JavaScript only moves text in and out: every result text, with the decimal separator
// JavaScript passes, is written here by the calculation's own code.

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "arithmetic_error.h"
#include "fuse_calculation.h"
#include "fuse_ratings.h"
#include "materials.h"
#include "melting_current.h"
#include "wire_gauges.h"

namespace {

// One page, one thread: a call's input and output live here until the next call.
std::string input;
std::string output;

enum Status : int { kAnswered = 0, kFault = 1, kNoSuchMaterial = 2 };

// The window's error report shows the message as a sentence.
void AppendFaultMessage(const fuse::ArithmeticError& e) {
    const std::string_view message = e.what();
    output += message;
    if (!message.ends_with('.')) output += '.';
}

// A line per gauge system: the thickest gauge not above `diameter`, a tab and its diameter;
// empty when even the thinnest gauge is thicker.
void AppendGauges(double diameter, fuse::Utf8Char separator) {
    for (const auto system : {fuse::WireGaugeSystem::kSwg, fuse::WireGaugeSystem::kAwg}) {
        output += '\n';
        const auto gauge = fuse::ThickestGaugeNotAbove(system, fuse::WholeHundredths(diameter));
        if (!gauge) continue;
        output += gauge->name;
        output += '\t';
        fuse::AppendGaugeDiameter(output, *gauge, separator);
    }
}

template <typename Append>
int Answer(unsigned material, char32_t separator, Append append) {
    output.clear();
    if (material >= fuse::kMaterials.size()) return kNoSuchMaterial;
    try {
        append(fuse::kMaterials[material].k, fuse::Utf8Char(separator));
        return kAnswered;
    } catch (const fuse::ArithmeticError& e) {
        output.clear();
        AppendFaultMessage(e);
        return kFault;
    }
}

}  // namespace

extern "C" {

// Room for `size` bytes of input; the input is then those bytes.
EMSCRIPTEN_KEEPALIVE char* page_input(std::size_t size) {
    input.resize(size);
    return input.data();
}

EMSCRIPTEN_KEEPALIVE const char* page_output() { return output.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t page_output_size() { return output.size(); }

// The diameter for the input read as a current: the window's result text; then, for a
// diameter, the gauges' lines.
EMSCRIPTEN_KEEPALIVE int page_diameter(unsigned material, char32_t separator) {
    return Answer(material, separator, [](double k, fuse::Utf8Char sep) {
        // The diameter stays below zero unless the text gives one.
        fuse::DiameterTextSteps steps{.diameter = -1.0};
        fuse::AppendDiameterText(output, input, k, sep, steps);
        if (steps.diameter >= 0) AppendGauges(steps.diameter, sep);
    });
}

// The melting current for the input read as a diameter.
EMSCRIPTEN_KEEPALIVE int page_melting_current(unsigned material, char32_t separator) {
    return Answer(material, separator, [](double k, fuse::Utf8Char sep) {
        fuse::AppendMeltingCurrent(output, input, k, sep);
    });
}

// The common fuse ratings with their diameters: a line per rating, the rating, a tab and the
// diameter text (or the fault's message, though no rating comes near one).
EMSCRIPTEN_KEEPALIVE int page_ratings(unsigned material, char32_t separator) {
    return Answer(material, separator, [](double k, fuse::Utf8Char sep) {
        for (const std::string_view rating : fuse::kFuseRatings) {
            output += rating;
            output += '\t';
            try {
                fuse::AppendDiameterText(output, rating, k, sep);
            } catch (const fuse::ArithmeticError& e) {
                AppendFaultMessage(e);
            }
            output += '\n';
        }
    });
}

}  // extern "C"
