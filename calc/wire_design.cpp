// The design of a fuse wire from its load, its fault current and the time: the diameters, in
// whole hundredths of a mm, that both carry the load with the fusing factor and melt at the
// fault in time (heat_balance.h). Each hundredth is accepted only where both conditions are
// decided for it (heat_balance.cpp says how), so that every diameter shown meets them.
//
// The fusing factor's default, 2, is the ratio of a semi-enclosed (rewirable) fuse's fusing
// current to its rating: BS 3036:1958 ("Semi-enclosed electric fuses") has a clause on fusing
// factors (clause 7 in BSI's catalogue entry), whose text was not at hand; the 2 follows from
// BS 7671, whose Regulation 433.1.1 takes 0.725 = 1.45 / 2 of a cable's rating for a BS 3036
// fuse because such a fuse may need twice its rating to open. A wire whose steady melting
// current in the air is F times the load carries the load with that margin.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "general_number_text.h"
#include "heat_balance.h"
#include "internal/extended_math.h"
#include "internal/design_search.h"
#include "internal/heat_balance_model.h"

namespace fuse {
namespace {


// Whether the wire of h hundredths carries the load with the factor: its steady melting current
// in the air is at least F times the load, p (θm - θair) >= (F I_L)^2 P (equality counts).
bool CarriesLoad(const HeatBalanceWire& w, std::int64_t h, double load, double factor) {
    return Decide([&](auto tag, bool last) -> std::optional<bool> {
        using T = decltype(tag);
        const WireTerms<T> terms = TermsOf(w, Exact<T>(HundredthsInMm(h)));
        const Bounded<T> fused = Exact<T>(factor) * Exact<T>(load);
        const Bounded<T> margin = SteadyMargin(terms, fused);
        if constexpr (std::is_same_v<T, double>) {
            if (!AllNormal({terms.preeceSquare.v, terms.airMargin.v})) return std::nullopt;
        }
        if (SignKnown(margin) || last) return margin.v >= 0;
        return std::nullopt;
    });
}

// Whether the wire of h hundredths melts at the fault within the time, from the load's
// steady state (an estimate equal to the time counts), where a wire that the load itself melts
// counts as melting in time: so the answer holds for every wire up to some diameter and for
// none above it, the order the search for the largest needs. Every wire of the range carries
// the load, so the range holds only wires that truly melt in time.
bool MeltsInTime(const HeatBalanceWire& w, std::int64_t h, double load, double fault,
                 double seconds) {
    return Decide([&](auto tag, bool last) -> std::optional<bool> {
        using T = decltype(tag);
        const double d = HundredthsInMm(h);
        const WireTerms<T> terms = TermsOf(w, Exact<T>(d));
        const Times<T> times = TimesOf<T, false>(terms, Exact<T>(load), Exact<T>(fault));
        if constexpr (std::is_same_v<T, double>) {
            if (!AllNormal({terms.preeceSquare.v, terms.adiabaticSquare.v, times.estimate.v,
                            times.load.v, times.fault.v})) {
                return std::nullopt;
            }
        }
        const std::optional<int> loadSide = SteadySide(w, d, load, times.load, last);
        if (!loadSide) return std::nullopt;
        if (*loadSide > 0) return true;
        const std::optional<int> faultSide = SteadySide(w, d, fault, -times.fault, last);
        if (!faultSide) return std::nullopt;
        if (*faultSide <= 0) return false;
        if (*loadSide == 0) return true;  // at once
        const Bounded<T> ratio = times.estimate / Exact<T>(seconds);
        const T bound = RelativeBound(ratio) + 2 * kUnitRoundoff<T>;
        if (ratio.v <= 1 - bound) return true;
        if (ratio.v >= 1 + bound) return false;
        if (last) return ratio.v <= 1;
        return std::nullopt;
    });
}

}  // namespace

// The diameter in mm where the estimate equals the time, between the load's steady melting
// diameter (time 0) and the fault's (time infinite), by the Illinois form of regula falsi on
// ln t against ln d.
double TimeDiameter(const HeatBalanceWire& w, double load, double fault, double seconds) {
    // d^3 = X P / (k^2 (θm - θair)) where the current X is the steady melting current.
    const double scale =
        (w.meltingPoint - 20.0) / (w.preeceK * w.preeceK * (w.meltingPoint - w.air));
    double lo = std::log(load * load * scale) / 3;
    double hi = std::log(fault * fault * scale) / 3;
    // The diameters at the ends, kept beside their logarithms: one exponential per step.
    double dLo = std::exp(lo);
    double dHi = std::exp(hi);
    double fLo = -HUGE_VAL;
    double fHi = HUGE_VAL;
    int side = 0;
    // Only the hundredth below the root matters: done when both ends lie in the same one, or at
    // the root.
    for (int i = 0; i < 200 && hi - lo > 1e-12 && std::floor(dLo * 100) != std::floor(dHi * 100);
         ++i) {
        double mid = std::isfinite(fLo) && std::isfinite(fHi) ? hi - fHi * (hi - lo) / (fHi - fLo)
                                                              : (lo + hi) / 2;
        if (!(mid > lo && mid < hi)) mid = (lo + hi) / 2;
        const double d = std::exp(mid);
        const double f = std::log(EstimateOf<double>(w, d, load, fault) / seconds);
        // Within 10^-5 of the time: the diameter is within about that of the root, and the
        // decided search from its hundredth corrects the rare one next to a hundredth.
        if (std::fabs(f) < 1e-5) return d;
        if (std::isnan(f) || f < 0) {
            lo = mid;
            dLo = d;
            fLo = std::isnan(f) ? -HUGE_VAL : f;
            if (side == 1) fHi /= 2;
            side = 1;
        } else {
            hi = mid;
            dHi = d;
            fHi = f;
            if (side == -1) fLo /= 2;
            side = -1;
        }
    }
    return std::exp((lo + hi) / 2);
}

namespace {

// The last hundredth from 1 on for which `meets` holds (0 for none), `meets` holding up to some
// point and not after it: from the hint, in steps that double until the answer is bracketed,
// then by halving; two calls where the hint is right.
template <class Meets>
std::int64_t LastTrue(Meets meets, std::int64_t hint) {
    std::int64_t yes = 0;              // meets, or 0
    std::int64_t no = kMaxHundredths;  // does not meet
    if (meets(hint)) {
        yes = hint;
        for (std::int64_t step = 1; yes + step < no; step *= 2) {
            if (!meets(yes + step)) {
                no = yes + step;
                break;
            }
            yes += step;
        }
    } else {
        no = hint;
        for (std::int64_t step = 1; no - step > yes; step *= 2) {
            if (meets(no - step)) {
                yes = no - step;
                break;
            }
            no -= step;
        }
    }
    while (no - yes > 1) {
        const std::int64_t mid = yes + (no - yes) / 2;
        (meets(mid) ? yes : no) = mid;
    }
    return yes;
}

// The gauges whose diameters lie within [smallest, largest] hundredths: in units of 0.001 µm a
// gauge is 254 times its hundredths of a mil, a hundredth of a mm 10000.
void AddGauges(WireDesign& design) {
    // The hundredths run to 10^15; every gauge is far below 10^12 of them, so that the ends are
    // clamped there and multiplied (no 64-bit quotient per gauge).
    constexpr std::int64_t kBeyondGauges = 1'000'000'000'000;
    if (design.smallest > kBeyondGauges) return;
    const std::int64_t smallest = design.smallest * 10000;
    const std::int64_t largest = std::min(design.largest, kBeyondGauges) * 10000;
    design.gauges.reserve(32);
    for (WireGaugeSystem system : kWireGaugeSystems) {
        for (const WireGauge& g : WireGauges(system)) {
            const std::int64_t size = static_cast<std::int64_t>(g.hundredthMils) * 254;
            if (smallest <= size && size <= largest) design.gauges.push_back(g);
        }
    }
}

}  // namespace

WireDesign SearchDesign(const DesignModel& model, double smallestHint, double largestHint) {
    WireDesign design;
    if (!(smallestHint < static_cast<double>(kMaxHundredths))) {
        design.failure = DesignFailure::kBeyondDiameters;
        return design;
    }
    // The smallest: the first hundredth decided to carry the load, from the hint.
    const std::int64_t h = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(smallestHint)));
    design.smallest =
        LastTrue([&](std::int64_t hundredths) { return !model.carries(hundredths); },
                 std::clamp<std::int64_t>(h - 1, 1, kMaxHundredths - 1)) +
        1;
    if (design.smallest >= kMaxHundredths) {
        design.failure = DesignFailure::kBeyondDiameters;
        return design;
    }
    // The largest: the last hundredth decided to melt in time, from the hint.
    const std::int64_t g = std::isfinite(largestHint) &&
                                   largestHint < static_cast<double>(kMaxHundredths)
                               ? static_cast<std::int64_t>(std::floor(largestHint))
                               : kMaxHundredths;
    design.largest = LastTrue(model.meltsInTime, std::clamp<std::int64_t>(g, 1, kMaxHundredths - 1));
    if (design.largest < design.smallest) {
        // Only a design that fails says how the thinnest wire melts: a full time, the
        // costliest of its answers.
        design.atSmallest = model.timeAt(design.smallest);
        design.failure = design.atSmallest.outcome == TimeOutcome::kMelts
                             ? DesignFailure::kTooSlow
                             : DesignFailure::kNeverMelts;
        return design;
    }
    design.loadAtSmallest = model.loadAt(design.smallest);
    design.loadAtLargest = model.loadAt(design.largest);
    AddGauges(design);
    return design;
}

std::optional<WireDesign> DesignWire(double preeceK, const AdiabaticConstants& constants,
                                     double air, double load, double fault, double seconds,
                                     double fusingFactor) {
    if (!AirTemperatureValid(constants, air)) return std::nullopt;
    const HeatBalanceWire wire{1.0, preeceK, constants.k, constants.beta, constants.meltingPoint,
                               air};
    const auto wireOf = [&](std::int64_t hundredths) {
        HeatBalanceWire w = wire;
        w.diameter = HundredthsInMm(hundredths);
        return w;
    };
    const DesignModel model{
        [&](std::int64_t h) { return CarriesLoad(wire, h, load, fusingFactor); },
        [&](std::int64_t h) { return MeltsInTime(wire, h, load, fault, seconds); },
        [&](std::int64_t h) { return TimeToMeltFromLoad(wireOf(h), load, fault); },
        [&](std::int64_t h) { return SteadyTemperatureAt(wireOf(h), load); },
    };
    return SearchDesign(model, SmallestCarrying(wire, load, fusingFactor) * 100,
                        TimeDiameter(wire, load, fault, seconds) * 100);
}

double SmallestCarrying(const HeatBalanceWire& wire, double load, double fusingFactor) {
    // The steady melting current in the air is F times the load, d^3 = (F I_L)^2 P /
    // (k^2 (θm - θair)).
    const double scale = (wire.meltingPoint - 20.0) /
                         (wire.preeceK * wire.preeceK * (wire.meltingPoint - wire.air));
    const double fused = fusingFactor * load;
    return std::cbrt(fused * fused * scale);
}

void AppendWireDesignText(std::string& out, const WireDesign& design, Utf8Char separator) {
    switch (design.failure) {
        case DesignFailure::kBeyondDiameters:
            out += "none beyond";
            return;
        case DesignFailure::kNeverMelts:
        case DesignFailure::kTooSlow:
            out +=
                design.failure == DesignFailure::kTooSlow ? "none too-slow " : "none never-melts ";
            AppendGeneral(out, HundredthsInMm(design.smallest), separator);
            out += " mm";
            if (design.failure == DesignFailure::kTooSlow) {
                out += ' ';
                AppendThreeDigits(out, design.atSmallest.estimate, separator);
                out += " s";
            }
            return;
        case DesignFailure::kNone:
            break;
    }
    AppendGeneral(out, HundredthsInMm(design.smallest), separator);
    out += ' ';
    AppendGeneral(out, HundredthsInMm(design.largest), separator);
    out += " mm";
    for (WireGaugeSystem system : kWireGaugeSystems) {
        out += ' ';
        out += GaugeSystemName(system);
        bool any = false;
        for (const WireGauge& g : design.gauges) {
            if (g.system != system) continue;
            out += ' ';
            out += g.name;
            any = true;
        }
        if (!any) out += " none";
    }
    out += " load-temperature ";
    AppendCelsius(out, design.loadAtSmallest.temperature, separator);
    out += ' ';
    AppendCelsius(out, design.loadAtLargest.temperature, separator);
    out += " C";
}

}  // namespace fuse
