// Any text through the reader and the diameter text: no crash, no undefined behaviour, no
// leak, and only the outcomes the calculation defines.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "arithmetic_error.h"
#include "decimal_reader.h"
#include "fuse_calculation.h"
#include "general_number_text.h"
#include "hundredths_in_double.h"
#include "internal/extended_hundredths.h"
#include "internal/extended_math.h"
#include "materials.h"
#include "utf8_char.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s for %zu-byte input\n", what, text.size());
    std::abort();
}

bool IsResultText(std::string_view s, char separator) {
    if (s == fuse::kRejectedText) return true;
    if (s.empty() || s.size() > 24) return false;
    for (char c : s) {
        if (!((c >= '0' && c <= '9') || c == separator || c == 'E' || c == '-')) return false;
    }
    return true;
}

struct Slowest {
    std::chrono::nanoseconds time{0};
    ~Slowest() {
        std::fprintf(stderr, "slowest input: %lld us of processor time (best of its runs)\n",
                     static_cast<long long>(time.count() / 1000));
    }
} slowest;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // First uses cost once: the reader's table of powers, the unwinder's first exception.
    try {
        fuse::ReadDecimal("1e5000");
    } catch (const fuse::FloatingPointOverflow&) {
    }
    return 0;
}

namespace {

// The processor time this thread has used: unlike the wall clock, it does not count the time
// another process had the processor.
std::chrono::nanoseconds ThreadTime() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// The hundredths decided in double precision, wherever they are, are the extended chain's,
// and are never given where the chain faults: for the value read, as a current and as a
// diameter.
void CompareDecisions(std::string_view text, double k) {
    double value;
    try {
        const fuse::DecimalReading r = fuse::ReadDecimal(text);
        if (r.errorPos != 0) return;
        value = fuse::StoreAsDouble(r.value);
    } catch (const fuse::ArithmeticError&) {
        return;
    }
    struct Way {
        std::optional<std::int64_t> (*inDouble)(double, double);
        std::int64_t (*extended)(double, double);
    };
    for (const Way way :
         {Way{fuse::DiameterHundredthsInDouble, fuse::ExtendedDiameterHundredths},
          Way{fuse::MeltingCurrentHundredthsInDouble, fuse::ExtendedMeltingCurrentHundredths}}) {
        const std::optional<std::int64_t> decided = way.inDouble(value, k);
        if (!decided) continue;
        try {
            const fuse::extended::ArithmeticScope scope;
            if (way.extended(value, k) != *decided) {
                Fail("hundredths decided in double differ from the extended chain's", text);
            }
        } catch (const fuse::ArithmeticError&) {
            Fail("hundredths decided in double where the extended chain faults", text);
        }
    }
}

// One pass of the checks; returns the processor time it took.
std::chrono::nanoseconds CheckOnce(std::string_view text, double k, char separator) {
    const auto start = ThreadTime();
    try {
        const fuse::DecimalReading r = fuse::ReadDecimal(text);
        if (r.errorPos < 0 || r.errorPos > 256) Fail("error position out of range", text);
        if (r.errorPos != 0 && r.value != 0.0L) Fail("rejected text with a value", text);
        if (!std::isfinite(r.value)) Fail("infinite value without an error", text);
    } catch (const fuse::FloatingPointOverflow&) {
    }

    // The diameter text, and the same composed from the steps it is defined by: the current
    // read and stored, the diameter's double, that double in general format. An arithmetic
    // fault counts as its message.
    const fuse::Utf8Char sep(static_cast<char32_t>(separator));
    std::string shown;
    try {
        shown = fuse::DiameterText(text, k, sep);
        if (!IsResultText(shown, separator)) Fail("unexpected result text", text);
    } catch (const fuse::ArithmeticError& e) {
        shown = e.what();
    }
    std::string composed;
    try {
        const fuse::DecimalReading r = fuse::ReadDecimal(text);
        const double current = fuse::StoreAsDouble(r.value);
        composed = r.errorPos == 0 && current > 0
                       ? fuse::FormatGeneral(fuse::ComputeWireDiameter(current, k), sep)
                       : std::string(fuse::kRejectedText);
    } catch (const fuse::ArithmeticError& e) {
        composed = e.what();
    }
    if (shown != composed) Fail("diameter text differs from its steps", text);
    CompareDecisions(text, k);
    return ThreadTime() - start;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the material and the separator; the rest is the text.
    const double k = fuse::kMaterials[data[0] % fuse::kMaterials.size()].k;
    const char separator = (data[0] & 0x80) != 0 ? ',' : '.';
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::chrono::nanoseconds spent = CheckOnce(text, k, separator);
    // A slow pass may be the machine (the sanitizer's allocator, page faults, the hypervisor);
    // an input is slow only if it stays slow when run again.
    constexpr std::chrono::milliseconds kRetry{1};
    constexpr std::chrono::milliseconds kSlow{5};
    for (int retry = 0; spent > kRetry && retry < 3; ++retry) {
        spent = std::min(spent, CheckOnce(text, k, separator));
    }
    if (spent > kSlow) Fail("slow input", text);
    if (spent > slowest.time) slowest.time = spent;
    return 0;
}
