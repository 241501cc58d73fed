#include "wire_between_terminals.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "internal/decisions.h"
#include "internal/design_search.h"
#include "internal/terminal_wire_model.h"
#include "thermal_conductivity.h"

namespace fuse {

// The model. The long wire's balance (heat_balance.cpp) gains the heat conducted along the
// wire, λ S ∂²θ/∂x² per unit length: the fin equation of heat transfer texts with a heat
// source, and the model of a fuse element between terminals in fuse design texts (the "short
// fuse" whose ends are held at the terminals' temperature). With u = θ + β, λ' = a - b:
//
//   ∂u/∂t = D ∂²u/∂x² + λ' u + b uair,    u(±L/2) = ut.
//
// Steady state. w = u - ut solves D w'' + λ' w + s = 0, s = b uair + λ' ut, w(±L/2) = 0:
// w = (s / -λ') (1 - cosh(κ x) / cosh(κ L/2)), κ^2 = -λ' / D, and in the middle
//
//   w(0) = s L^2 / (8 D) F(Y),    Y = -λ' L^2 / (4 D),    F(Y) = 2 (1 - 1/cosh sqrt(Y)) / Y,
//
// continued through Y = 0 (F = 1) to Y < 0 with cos sqrt(-Y) (λ' > 0: the current heats the
// wire faster than the air cools it, and only the ends hold it). The profile exists while
// Y > -π^2/4; beyond, the middle runs away. In the units of heat_balance.cpp, λ' = -E / (P
// (K S)^2), so that Y = E G and s L^2 / (8 D) = (p um uair - E ut) G / 2. As L grows, Y grows
// with it, F(Y) tends to 2 / Y and w(0) to the long wire's u∞ - ut.
//
// Time to melt. From the load's steady profile, at the fault, w = u - ut solves
// ∂w/∂t = D ∂²w/∂x² + λ'_F w + s_F with w = 0 at the ends. On the modes cos(k_n x),
// k_n = (2n + 1) π / L, of rates μ_n = λ'_F - D k_n^2, with m = 2n + 1:
//
//   w(0, t) = w_F(0) - (4 P ΔX / π) e^{-E_F τ} Σ (-1)^n q^(m^2) (p um uair + ω m^2 ut) /
//             (m (ω m^2 + E_L) (ω m^2 + E_F)),     τ = t / (P (K S)^2),  q = e^{-ω τ},
//
// ΔX = I_F^2 - I_L^2, w_F(0) the fault's steady rise as above (formal where the fault has no
// steady state: the sum then carries the growing modes). The terms fall as q^(m^2): few where
// t is not short against L^2 / D. For short times the middle does not yet feel the ends: the
// solution from the load's profile without ends is, in the middle,
//
//   w(0, t) = e^{-E_F τ} (w_L(0) - (p um uair - E_L ut) τ E1(E_L τ) / C_L)
//             + (p um uair - E_F ut) τ E1(-E_F τ),      E1(z) = (e^z - 1) / z,
//
// C_L = cosh sqrt(Y_L), and the ends change it by at most 2 sup|g| erfc(L / (4 sqrt(D t)))
// (the method of images; g the difference the ends would need, bounded by the maximum
// principle), below e^(-z^2) / (z sqrt π), z^2 = G / (4 τ). Each evaluation takes the form whose
// bound, the sum's tail or the ends' term, is below a few units of the format's precision.
// The series' tail beyond m = 2N + 1, where ω m^2 >= -2 E for both currents, is below
// (4 P ΔX / π) e^{-E_F τ} 4 (p um uair / (ω^2 m^5) + ut / (ω m^3)) q^(m^2) / (1 - q^(8(N+1))).
//
// The time is the root of w(0, t) = θm - θt; the least time is the adiabatic one from the
// hottest start (the middle, the terminals or the air): the uniform wire heated adiabatically
// from there is a supersolution, so the middle reaches θm no sooner.
//
// How the digits are decided: as in heat_balance.cpp, every value is Bounded and every answer
// decided in double, long double, then quadruple precision; exp and the cosh, cos series carry
// their own bounds (internal/bounded_functions.h). The roots (the steady melting current, the
// time, the current within a time) are found in double and decided by the signs of the middle's
// margin at the half-way points of their three digits. What is not proven: the answers that
// even quadruple precision leaves open (taken as computed), and the tail bounds' use of
// first-order error analysis, as everywhere here.

namespace {

// In double, whether the values the bounds rest on are normal numbers (or zeros, where a value
// may be zero); the other formats hold every value here.
template <class T>
bool Normal(std::initializer_list<T> values) {
    if constexpr (std::is_same_v<T, double>) {
        for (double v : values) {
            if (v != 0 && !std::isnormal(v)) return false;
        }
    }
    return true;
}

// In double, whether a value that cannot be zero (a half-way current or time, and its square)
// is normal.
template <class T>
bool NormalNonzero(Bounded<T> x) {
    if constexpr (std::is_same_v<T, double>) return std::isnormal(x.v) && std::isnormal(x.v * x.v);
    return true;
}

// Three digits as a double, as far as double's range goes: infinity above it, 0 below.
double InDouble(ThreeDigits x) {
    if (x.exponent > 305) return HUGE_VAL;
    if (x.exponent < -330) return 0;
    return ThreeDigitsNearest(x);
}

// Whether a computed value is a finite number (no infinity or NaN decides anything).
template <class T>
bool Finite(Bounded<T> x) {
    return x.v == x.v && Magnitude(x.v) <= static_cast<T>(std::numeric_limits<double>::max());
}

template <class T>
Bounded<T> Sign(Bounded<T> x, int sign) {
    return sign < 0 ? -x : x;
}

// Where the steady middle lies against the melting point: 1 above (or no steady state), 0 at
// it, -1 below.
template <class T>
std::optional<int> MiddleSide(const TerminalTerms<T>& t, const SteadyMiddle<T>& s, bool last) {
    if (!Normal<T>({t.g.v, t.omega.v, t.scale.v, t.airHeat.v, t.wire.preeceSquare.v, s.energy.v,
                    s.y.v, s.invC.v, s.rise.v})) {
        return std::nullopt;
    }
    std::optional<bool> exists = s.exists;
    if (!exists) {
        if (!last) return std::nullopt;
        exists = s.y.v + t.quarterPiSquare.v > 0;
    }
    if (!*exists) return 1;
    if (s.beyondExp) {
        // The rise is the long wire's less a term below 10^-304 of it: the middle's margin is
        // -um N / E, N the long wire's margin, and a wire that the long wire carries, or holds
        // exactly at its melting point, the ends hold strictly below it.
        if (SignKnown(s.longMargin) || last) return s.longMargin.v >= 0 ? -1 : 1;
        return std::nullopt;
    }
    const Bounded<T> margin = s.rise - t.meltAboveTerminals;
    if (!Finite(margin) && !last) return std::nullopt;
    if (SignKnown(margin) || last) return margin.v > 0 ? 1 : margin.v < 0 ? -1 : 0;
    return std::nullopt;
}

template <class T>
std::optional<int> SideAt(const TerminalWire& w, double d, Bounded<T> current, bool last) {
    const TerminalTerms<T> t = TerminalTermsOf(w, Exact<T>(d));
    return MiddleSide(t, SteadyMiddleOf(t, current, true), last);
}

// The decided side of a current.
int SideOf(const TerminalWire& w, double d, double current) {
    return Decide([&](auto tag, bool last) -> std::optional<int> {
        return SideAt(w, d, Exact<decltype(tag)>(current), last);
    });
}

// The load and the fault, ready for the transient.
template <class T>
struct Transient {
    SteadyMiddle<T> load;
    SteadyMiddle<T> fault;
    Bounded<T> squares;  // ΔX
};

template <class T>
Transient<T> TransientOf(const TerminalTerms<T>& t, Bounded<T> load, Bounded<T> fault) {
    Transient<T> r;
    r.load = SteadyMiddleOf(t, load);
    r.fault = SteadyMiddleOf(t, fault, true);  // the rise where the modes need it
    r.squares = (fault - load) * (fault + load);
    return r;
}

// The middle's margin w(0, t) - (θm - θt) at `seconds`, with the form's bound (the tail or the
// ends' term) in its relative bound; nothing where neither form's bound is small enough.
template <class T>
std::optional<Bounded<T>> MarginAt(const TerminalTerms<T>& t, Transient<T>& r,
                                   Bounded<T> seconds) {
    const T u = kUnitRoundoff<T>;
    const Bounded<T> tau = seconds / t.scale;
    if (!NormalNonzero(tau) ||
        !Normal<T>({t.g.v, t.omega.v, t.scale.v, t.airHeat.v, r.squares.v, r.load.energy.v,
                    r.fault.energy.v, r.load.rise.v, r.load.invC.v})) {
        return std::nullopt;
    }
    // The bounds of the ends' term and of the tail in long double, whose range holds every
    // value of the formats here (they bound, so their own rounding does not matter).
    using Wide = std::conditional_t<std::is_same_v<T, double>, double, long double>;
    const Wide tauD = static_cast<Wide>(tau.v);
    const Wide g = static_cast<Wide>(t.g.v);
    const Wide eL = static_cast<Wide>(r.load.energy.v);
    const Wide eF = static_cast<Wide>(r.fault.energy.v);
    const Wide ut = static_cast<Wide>(t.terminalsPlusBeta.v);
    const Wide airHeat = static_cast<Wide>(t.airHeat.v);
    const Wide melt = static_cast<Wide>(t.meltAboveTerminals.v) + ut;
    const Wide tolerance = 4 * static_cast<Wide>(u) * melt;
    const auto withAbsolute = [&](Bounded<T> x, Wide absolute) -> std::optional<Bounded<T>> {
        if (!(absolute >= 0) || x.v == 0) return std::nullopt;
        return Bounded<T>{x.v, x.e + static_cast<T>(absolute / (std::fabs(static_cast<Wide>(x.v)) *
                                                               static_cast<Wide>(u)))};
    };
    // The ends' term, against the solution without ends.
    const Wide z2 = g / (4 * tauD);
    // Below z^2 = 30 the ends' term cannot fall below a unit of double's precision: not tried.
    // In logarithms, so that a long time on a very long wire (a huge growth times a vanishing
    // e^{-z^2}) neither overflows nor underflows; an upper bound throughout.
    const Wide ends = [&]() -> Wide {
        if (!(z2 >= 30)) return Wide(HUGE_VAL);
        const Wide aF = std::fabs(eF * tauD);
        const Wide aL = std::fabs(eL * tauD);
        const Wide linear = ut * aF + std::fabs(airHeat - eL * ut) * tauD + airHeat * tauD;
        if (!(linear > 0)) return 0;
        const Wide logEnds = std::log(Wide(3)) + std::max(-eF * tauD, Wide(0)) + 2 * aF +
                             std::max(aF, aL) + std::log(linear) - z2 -
                             std::log(z2 * Wide(3.14159265358979)) / 2;
        // Within the format's range, else 0 or infinity.
        const Wide range = std::is_same_v<Wide, double> ? 700 : 11000;
        return logEnds < -range ? Wide(0) : logEnds > range ? Wide(HUGE_VAL) : std::exp(logEnds);
    }();
    const bool modesPossible = r.fault.formal;
    if ((ends <= tolerance || (!modesPossible && ends < melt)) && r.load.formal) {
        const Bounded<T> eLt = r.load.energy * tau;
        const Bounded<T> eFt = r.fault.energy * tau;
        const Bounded<T> loadSource = r.load.source;
        const Bounded<T> faultSource = r.fault.source;
        const Bounded<T> early =
            ExpOf(-eFt) * (r.load.rise - loadSource * tau * Expm1OverZ(eLt) * r.load.invC) +
            faultSource * tau * Expm1OverZ(-eFt);
        return withAbsolute(early - t.meltAboveTerminals, ends);
    }
    // The modes: the slowest one's factor e^{-(E_F + ω) τ} first, then q^(8(n+1)) from mode to
    // mode, so that no factor overflows where the product does not.
    const Wide slowest = -(eF + static_cast<Wide>(t.omega.v)) * tauD;
    if (slowest > 600) {
        // The fault has no steady state and its slowest mode has grown past e^600 from the load's
        // profile: the middle has long since melted.
        return Bounded<T>{static_cast<T>(1e300), 0};
    }
    if (!r.fault.formal) return std::nullopt;
    if (!r.fault.riseDone) AddRise(t, r.fault);
    const Bounded<T> q = ExpOf(-(t.omega * tau));
    const Bounded<T> q8 = [&] {
        const Bounded<T> q2 = q * q;
        const Bounded<T> q4 = q2 * q2;
        return q4 * q4;
    }();
    const Bounded<T> first = ExpOf(-((r.fault.energy + t.omega) * tau));
    const Bounded<T> front = Exact<T>(4.0) * t.wire.aboveTwenty * r.squares *
                             Reciprocal(Bounded<T>{QuarterPi<T>(), 1}) * Exact<T>(0.25);
    const Wide omega = static_cast<Wide>(t.omega.v);
    const Wide frontD = std::fabs(static_cast<Wide>(front.v));
    Bounded<T> power = first;  // e^{-E_F τ} q^(m^2)
    Bounded<T> step = q8;      // q^(8(n+1))
    Bounded<T> sum = Exact<T>(0.0);
    for (int n = 0; n < 400; ++n) {
        const int m = 2 * n + 1;
        const Bounded<T> wm = t.omega * Exact<T>(static_cast<double>(m * m));
        const Bounded<T> term = power * (t.airHeat + wm * t.terminalsPlusBeta) /
                                (Exact<T>(static_cast<double>(m)) * (wm + r.load.energy) *
                                 (wm + r.fault.energy));
        sum = sum + Sign(term, n % 2 == 0 ? 1 : -1);
        power = power * step;
        step = step * q8;
        // The tail from m + 2 on.
        const Wide next = m + 2;
        if (omega * next * next >= -2 * eF && omega * next * next >= -2 * eL) {
            // e^{-E_F τ} q^(next^2) is the factor just computed (within its small bound, which
            // the 1.5 covers); the geometric ratio beyond it is `step`.
            const Wide next2 = next * next;
            const Wide qm = static_cast<Wide>(power.v);
            const Wide ratio = 1 - static_cast<Wide>(step.v);
            // First without a quotient: the tail below, times the denominators, against the
            // tolerance times them (well above, as in nearly every mode but the last, is enough
            // to go on); the tail itself, for the bound, only where it may be small enough.
            const Wide scaledTail = frontD * 4 * (airHeat + ut * omega * next2) * qm * Wide(1.5);
            if (!(scaledTail <= 2 * tolerance * (omega * omega * next2 * next2 * next) * ratio)) {
                continue;
            }
            const Wide tail = frontD * 4 *
                              (airHeat / (omega * omega * next2 * next2 * next) +
                               ut / (omega * next2 * next)) *
                              qm / ratio * Wide(1.5);
            if (tail <= tolerance) {
                // The sum and the melting point first: near the fault's pole the rise is large
                // and less certain, and it nearly cancels them.
                const Bounded<T> value = r.fault.rise - (front * sum + t.meltAboveTerminals);
                return withAbsolute(value, tail);
            }
        }
    }
    return std::nullopt;
}

// The margin by the modes without the fault's steady state: each mode's own solution from the
// load's profile, (4/π) (-1)^n / m (s_L e^{-x} / (ω m^2 + E_L) + s_F τ E1(-x)), x = (E_F +
// ω m^2) τ, s = p um uair - E ut, which has no pole where a mode neither grows nor decays (as
// the fault's steady form has, at the fault's critical length) and needs no steady state at
// all. The price is a slowly falling tail, s_F / (m (E_F + ω m^2)) with alternating signs once
// every later mode decays: it is bounded by its first term, and the rest of the tail by the
// modes' geometric decay. Summed until the tail is below a quarter of the margin so far (so
// that the margin's sign shows) or below `tolerance`, up to `maxModes`.
template <class T>
struct ModesMargin {
    T value;
    bool signKnown;  // proven: the tail's bound and the sum's rounding below the value
};

template <class T>
std::optional<ModesMargin<T>> MarginByModes(const TerminalTerms<T>& t, const Transient<T>& r,
                                            Bounded<T> tau, long double tolerance,
                                            int maxModes) {
    using Wide = std::conditional_t<std::is_same_v<T, double>, double, long double>;
    const Bounded<T> loadSource = r.load.source;
    const Bounded<T> faultSource = r.fault.source;
    const Bounded<T> fourOverPi = Reciprocal(Bounded<T>{QuarterPi<T>(), 1});
    const Bounded<T> q = ExpOf(-(t.omega * tau));
    const Bounded<T> q2 = q * q;
    const Bounded<T> q4 = q2 * q2;
    const Bounded<T> q8 = q4 * q4;
    Bounded<T> decay = ExpOf(-((r.fault.energy + t.omega) * tau));  // e^{-x} of mode n
    Bounded<T> step = q8;
    if (!(decay.v < static_cast<T>(1e300))) return std::nullopt;
    Bounded<T> sum = Exact<T>(0.0);
    const Wide omega = static_cast<Wide>(t.omega.v);
    const Wide eL = static_cast<Wide>(r.load.energy.v);
    const Wide eF = static_cast<Wide>(r.fault.energy.v);
    const Wide sL = std::fabs(static_cast<Wide>(loadSource.v));
    const Wide sF = std::fabs(static_cast<Wide>(faultSource.v));
    for (int n = 0; n < maxModes; ++n) {
        const double m = 2.0 * n + 1;
        const Bounded<T> wm = t.omega * Exact<T>(m * m);
        const Bounded<T> rate = r.fault.energy + wm;
        const Bounded<T> x = rate * tau;
        const Bounded<T> fromFault = Magnitude(x.v) <= static_cast<T>(0.5)
                                         ? tau * Expm1OverZ(-x)
                                         : (Exact<T>(1.0) - decay) / rate;
        const Bounded<T> term = fourOverPi / Exact<T>(m) *
                                (loadSource * decay / (wm + r.load.energy) + faultSource * fromFault);
        sum = sum + (n % 2 == 0 ? term : -term);
        decay = decay * step;
        step = step * q8;
        const Wide next = m + 2;
        const Wide rateNext = eF + omega * next * next;
        if (rateNext > 0 && omega * next * next + eL > 0) {
            const Wide d = static_cast<Wide>(decay.v);
            const Wide ratio = 1 / (1 - static_cast<Wide>(step.v));
            const Wide tail = 4 / Wide(3.14159265358979) / next *
                              (sL * d / (omega * next * next + eL) * ratio +
                               sF * (1 / rateNext + d / rateNext * ratio)) *
                              Wide(1.5);
            const Wide margin = std::fabs(static_cast<Wide>(sum.v - t.meltAboveTerminals.v));
            if (tail <= tolerance || tail < margin / 4) {
                const Bounded<T> value = sum - t.meltAboveTerminals;
                if (value.v == 0 || !Finite(value)) return std::nullopt;
                // The tail is bounded outright, the sum's rounding to first order (RelativeBound
                // is infinite where that order no longer holds).
                const Wide size = std::fabs(static_cast<Wide>(value.v));
                const Wide rounding = static_cast<Wide>(RelativeBound(value)) * size;
                return ModesMargin<T>{value.v, tail + rounding < size};
            }
        }
    }
    return std::nullopt;
}

// Whether the middle has reached the melting point by `seconds` (reaching it exactly counts):
// by the quick forms, else by the modes without the fault's steady state; at the last attempt,
// the sign as computed.
template <class T>
std::optional<bool> MeltedBy(const TerminalTerms<T>& t, Transient<T>& r, Bounded<T> seconds,
                             bool last) {
    std::optional<Bounded<T>> margin = MarginAt(t, r, seconds);
    if (margin && !Finite(*margin)) margin.reset();
    if (margin && SignKnown(*margin)) return margin->v >= 0;
    const Bounded<T> tau = seconds / t.scale;
    const long double tolerance = 4 * static_cast<long double>(kUnitRoundoff<T>) *
                                  static_cast<long double>(t.meltAboveTerminals.v +
                                                           t.terminalsPlusBeta.v);
    // Only where the quick forms fail for a reason the modes mend: a mode near its turning
    // point (a pole of the steady form), or no steady form at all, with few growing modes.
    const long double eF = static_cast<long double>(r.fault.energy.v);
    const long double omega = static_cast<long double>(t.omega.v);
    const long double pole = eF < 0 ? std::sqrt(-eF / omega) : 0;
    bool nearPole = !r.fault.formal;
    for (long double m = std::max(1.0L, 2 * std::floor((pole - 1) / 2) - 1);
         pole < 2000 && m <= pole + 3; m += 2) {
        if (std::fabs(eF + omega * m * m) < 1e-2L * omega * m * m) nearPole = true;
    }
    // Elsewhere the modes may still show the sign where the steady form's cancellation hides
    // it (just past the pole, with no steady state): a few hundred of them, before a wider
    // format is tried.
    const int modes = nearPole ? (last ? 40000 : 4000) : 400;
    const std::optional<ModesMargin<T>> byModes =
        NormalNonzero(tau) && pole < 2000 && (nearPole || !last)
            ? MarginByModes(t, r, tau, tolerance, modes)
            : std::nullopt;
    if (byModes && byModes->signKnown) return byModes->value >= 0;
    if (!last) return std::nullopt;
    if (byModes) return byModes->value >= 0;
    if (margin) return margin->v >= 0;
    return false;
}

// Plain double companions of the model, for the roots only (no bounds; the library's cosh, cos
// and exp): each root is then decided at the half-way points of its digits.
double PlainF(double y) {
    if (y > 1e-4) return 2 * (1 - 1 / std::cosh(std::sqrt(y))) / y;
    if (y < -1e-4) return 2 * (1 - 1 / std::cos(std::sqrt(-y))) / y;
    return 1 - y * (5.0 / 12) + y * y * (61.0 / 360);
}

double PlainC(double y) { return y >= 0 ? std::cosh(std::sqrt(y)) : std::cos(std::sqrt(-y)); }

double PlainE1(double z) { return std::fabs(z) < 1e-8 ? 1 + z / 2 : std::expm1(z) / z; }

struct PlainTerms {
    double airHeat, ut, meltAbove, g, omega, scale, pUm, aboveTwenty;

    explicit PlainTerms(const TerminalTerms<double>& t)
        : airHeat(t.airHeat.v),
          ut(t.terminalsPlusBeta.v),
          meltAbove(t.meltAboveTerminals.v),
          g(std::min(t.g.v, 1e250)),  // beyond, a long wire to every digit
          omega(2.4674011002723395 / g),
          scale(t.scale.v),
          pUm(t.wire.preeceSquare.v * t.wire.meltPlusBeta.v),
          aboveTwenty(t.wire.aboveTwenty.v) {}

    // The same wire's terms at `ratio` times its diameter, by the powers of the diameter in
    // them (p as d^3, (K S)^2 as d^4): for the design's hints, without the bounds.
    PlainTerms Scaled(double ratio) const {
        PlainTerms s = *this;
        const double square = ratio * ratio;
        s.airHeat *= square * ratio;
        s.pUm *= square * ratio;
        s.scale *= square * square;
        s.g = std::min(g / (square * square), 1e250);
        s.omega = 2.4674011002723395 / s.g;
        return s;
    }

    double Energy(double current) const { return pUm - current * current * aboveTwenty; }
    // (p um uair - E ut) G F(Y) / 2, as (p um uair - E ut) (1 - 1/C) / E away from Y = 0, so
    // that a very long wire's G (beyond the double range) leaves the long wire's value.
    double Rise(double energy) const { return Rise(energy, HUGE_VAL); }
    // The same with C = PlainC(E G) where the caller has it (else HUGE_VAL).
    double Rise(double energy, double c) const {
        const double y = energy * g;
        if (std::fabs(y) < 1e-4) return (airHeat - energy * ut) * g * 0.5 * PlainF(y);
        return (airHeat - energy * ut) * (1 - 1 / (c == HUGE_VAL ? PlainC(y) : c)) / energy;
    }
};

// The steady melting current's square: the root in Y of h(Y) = 2 (θm - θt) / F(Y) -
// (p um uair G - Y ut), which rises with Y from the pole (-π^2/4, where 1 / F is 0) and is
// nearly linear (1 / F tends to Y / 2). Newton's method from the long wire's root (F = 2 / Y,
// where the ends' term 1 / cosh sqrt(Y) is all that differs, which puts it above the root), kept
// within the bracket, halving where a step leaves it; F' = (2 C' / C^2 - F) / Y with
// C = cosh sqrt(Y) (cos sqrt(-Y) below 0).
double SteadyMeltingSquare(const PlainTerms& t, double tolerance) {
    const double a0 = t.airHeat * t.g;
    const auto h = [&](double y) -> std::pair<double, double> {
        double f = 0;
        double slope = 0;
        if (std::fabs(y) < 1e-4) {
            f = 1 - y * (5.0 / 12) + y * y * (61.0 / 360);
            slope = -5.0 / 12 + y * (61.0 / 180);
        } else {
            const double z = std::sqrt(std::fabs(y));
            double c = 0;
            double dc = 0;
            if (y > 0) {
                const double e = std::exp(z);
                c = (e + 1 / e) / 2;
                dc = (e - 1 / e) / 2 / (2 * z);
            } else {
                c = std::cos(z);
                dc = std::sin(z) / (2 * z);
            }
            f = 2 * (1 - 1 / c) / y;
            slope = (2 * dc / (c * c) - f) / y;
        }
        // In 2 (θm - θt) / F - (p um uair G - Y ut), nearly linear in Y, rising.
        return {2 * t.meltAbove / f - (a0 - y * t.ut), -2 * t.meltAbove * slope / (f * f) + t.ut};
    };
    double lo = -2.4674011002723395;  // -π^2/4, where 1 / F is 0
    double hi = HUGE_VAL;
    // The start: from the pole to Y = 10, 1 / F(Y) is close to its series at 0 to the second
    // power, 1 + 5 Y / 12 + Y^2 / 240 (within 0.003 to Y = -2.4, 2% at Y = 10), so that h's
    // root is near the quadratic's; beyond, the long wire's (1 / F near Y / 2).
    double y = a0 / (t.ut + t.meltAbove);
    {
        // 2 (θm - θt) (1 + 5 Y / 12 + Y^2 / 240) + Y ut - a0 = 0: its larger root (the vertex
        // lies at -50 - 60 ut / (θm - θt), below the pole).
        const double qa = t.meltAbove / 120;
        const double qb = t.meltAbove * (5.0 / 6) + t.ut;
        const double qc = 2 * t.meltAbove - a0;
        const double discriminant = qb * qb - 4 * qa * qc;
        if (discriminant >= 0 && qa > 0) {
            // The larger root, without cancellation: 2 c / (-b - sqrt(D)).
            const double root = -2 * qc / (qb + std::sqrt(discriminant));
            if (root < 10 && root > lo) y = root;
        }
    }
    // Until a step below 10^-12 of Y, or one of Newton's below `tolerance` times the square's
    // own scale, X P G = p um G - Y. h is smooth and nearly linear, so that its error after a
    // step of Newton's is of the order of h'' / h' times the step's square: after a step below
    // 10^-3 of the scale, the square is within about 10^-7 of itself, less than three digits
    // need (a digit that an estimate misses costs a decision more, not a wrong answer).
    for (int i = 0; i < 100; ++i) {
        const auto [value, slope] = h(y);
        if (value < 0) {
            lo = y;
        } else {
            hi = y;
        }
        double next = slope > 0 ? y - value / slope : HUGE_VAL;
        const bool newton = next > lo && next < hi;
        if (!newton) next = std::isfinite(hi) ? (lo + hi) / 2 : 2 * std::fabs(y) + 1;
        const double step = std::fabs(next - y);
        const double scale = t.pUm * t.g - next;
        if (step <= 1e-12 * std::fabs(y) + 1e-300 ||
            (newton && scale < HUGE_VAL && step <= tolerance * scale)) {
            y = next;
            break;
        }
        y = next;
    }
    return (t.pUm - y / t.g) / t.aboveTwenty;
}

// The transient in plain double: the modes' coefficients, computed once for every time.
struct PlainTransient {
    static constexpr int kModes = 64;
    PlainTerms t;
    double eL, eF, cL, riseL, riseF, front;
    // The modes' coefficients (-1)^n (p um uair + ω m^2 ut) / (m (ω m^2 + E_L) (ω m^2 + E_F)),
    // computed as far as a time has needed them.
    mutable double coefficients[kModes];
    mutable int ready = 0;

    PlainTransient(const PlainTerms& terms, double load, double fault)
        : t(terms),
          eL(terms.Energy(load)),
          eF(terms.Energy(fault)),
          cL(PlainC(eL * terms.g)),
          riseL(terms.Rise(eL, cL)),
          riseF(terms.Rise(eF)),
          front(4 * terms.aboveTwenty * (fault - load) * (fault + load) / 3.14159265358979323846) {
        // A mode that neither grows nor decays puts a pole in the fault's steady form: near one,
        // or beyond the steady form's range, the modes are summed without it.
        // The odd m nearest to sqrt(-E_F / ω), where E_F + ω m^2 changes sign, and its
        // neighbours; past a thousand growing modes the time is too short for the ends to
        // matter, and the quick forms hold.
        const double pole = eF < 0 ? std::sqrt(-eF / t.omega) : 0;
        if (!std::isfinite(riseF)) nearPole = pole < 2000;
        for (double m = std::max(1.0, 2 * std::floor((pole - 1) / 2) - 1); m <= pole + 3 && pole < 2000;
             m += 2) {
            if (std::fabs(eF + t.omega * m * m) < 1e-2 * t.omega * m * m) nearPole = true;
        }
    }

    bool nearPole = false;

    // The margin and its slope by the modes without the fault's steady state (MarginByModes).
    std::pair<double, double> ByModes(double tau) const {
        const double sL = t.airHeat - eL * t.ut;
        const double sF = t.airHeat - eF * t.ut;
        double sum = 0;
        double slope = 0;
        for (int n = 0; n < 200000; ++n) {
            const double m = 2 * n + 1;
            const double wm = t.omega * m * m;
            const double rate = eF + wm;
            const double decay = std::exp(-rate * tau);
            const double fromFault = tau * PlainE1(-rate * tau);
            const double sign = n % 2 == 0 ? 1 : -1;
            const double c = 4 / 3.14159265358979323846 / m * sign;
            sum += c * (sL * decay / (wm + eL) + sF * fromFault);
            slope += c * (-rate * sL * decay / (wm + eL) + sF * decay);
            if (rate > 0 && std::fabs(sF) / (m * rate) < 1e-10 * t.meltAbove &&
                std::fabs(sL) * decay / (m * (wm + eL)) < 1e-10 * t.meltAbove) {
                break;
            }
        }
        return {sum - t.meltAbove, slope * tau};
    }

    double Coefficient(int n) const {
        for (; ready <= n; ++ready) {
            const double m = 2 * ready + 1;
            const double wm = t.omega * m * m;
            const double c = (t.airHeat + wm * t.ut) / (m * (wm + eL) * (wm + eF));
            coefficients[ready] = ready % 2 == 0 ? c : -c;
        }
        return coefficients[n];
    }

    // The middle's margin w(0, t) - (θm - θt) at `seconds` and its derivative in ln t: without
    // the ends while they cannot reach the middle (z^2 = G / (4 τ) above 40) or the modes would
    // be too many, else by the modes.
    std::pair<double, double> MarginAndSlope(double seconds) const {
        const double tau = seconds / t.scale;
        const double z2 = t.g / (4 * tau);
        const double slowest = -(eF + t.omega) * tau;
        if (slowest > 600) return {1e300, 1e300};
        if (nearPole && z2 <= 40) return ByModes(tau);
        if (z2 > 40 || t.omega * tau * (4.0 * kModes * kModes) < 40) {
            // d(τ E1(a τ))/dτ = e^{a τ}.
            const double growth = std::exp(-eF * tau);
            const double loadSource = t.airHeat - eL * t.ut;
            const double faultSource = t.airHeat - eF * t.ut;
            const double start = riseL - loadSource * tau * PlainE1(eL * tau) / cL;
            const double early = growth * start + faultSource * tau * PlainE1(-eF * tau);
            const double slope = -eF * growth * start -
                                 growth * loadSource * std::exp(eL * tau) / cL +
                                 faultSource * growth;
            return {early - t.meltAbove, slope * tau};
        }
        const double q = std::exp(-t.omega * tau);
        const double q2 = q * q;
        const double q8 = q2 * q2 * q2 * q2;
        double power = std::exp(slowest);
        double step = q8;
        double sum = 0;
        double rates = 0;  // the sum's terms times their rates (E_F + ω m^2)
        for (int n = 0; n < kModes; ++n) {
            const double m = 2 * n + 1;
            const double term = power * Coefficient(n);
            sum += term;
            rates += term * (eF + t.omega * m * m);
            power *= step;
            step *= q8;
            if (power < 1e-18) break;
        }
        return {riseF - front * sum - t.meltAbove, front * rates * tau};
    }
};

// The time at which the plain margin reaches 0, from a time at or before it (the adiabatic
// least time): Newton's method in ln t, kept within the bracket it finds, halving where a step
// leaves it.
double PlainMeltingTime(const PlainTransient& plain, double from) {
    double lo = std::log(from);
    double hi = HUGE_VAL;
    double s = lo;
    for (int i = 0; i < 100; ++i) {
        const auto [margin, slope] = plain.MarginAndSlope(std::exp(s));
        if (margin < 0) {
            lo = s;
        } else {
            hi = s;
        }
        double next = slope > 0 ? s - margin / slope : HUGE_VAL;
        const bool newton = next > lo && next < hi;
        if (!newton) next = std::isfinite(hi) ? (lo + hi) / 2 : lo + 1;
        // A step of Newton's below 3 10^-3 in ln t leaves the time within about 10^-5 of itself
        // (the steps shrink quadratically, each to about its predecessor's square): enough for
        // an estimate of three digits, which rarely costs a decision more.
        if (std::fabs(next - s) < 1e-11 * (1 + std::fabs(s)) ||
            (newton && std::fabs(next - s) < 3e-3)) {
            return std::exp(next);
        }
        s = next;
    }
    return std::exp(s);
}

// The current (2m + side) / 2 * 10^n as a Bounded value.
template <class T>
Bounded<T> Halfway(long long m, int side, int n) {
    return Exact<T>(static_cast<double>(2 * m + side)) * PowerOfTen<T>(n) / Exact<T>(2.0);
}

// Three digits m 10^n of a positive root from its estimate, where `below(m, n)` tells whether
// the root lies above (m - 1/2) 10^n and above (m + 1/2) 10^n, both decided in one attempt;
// moved a step where it does not lie between. Where the estimate is not a positive number (a
// plain double computation beyond its range) the start is `hint()`, and where a few steps do
// not reach the root, a search by decades and then by halving finds it from the decisions
// alone.
template <class Hint, class Below>
ThreeDigits DigitsAround(double root, Hint hint, Below below) {
    int n = 0;
    long long m = 0;
    if (root > 0 && std::isfinite(root) && root >= 1e-300) {
        // 10^(n + 2) near the root's leading digit, from its binary exponent (log10 2 below
        // 0.30103), then moved to within a factor 10: a start, which the steps below settle.
        n = static_cast<int>(std::floor((BinaryExponent(root) - 1) * 0.30102999566398120)) - 2;
        const auto scaled = [&] {
            return n > 22 || n < -22 ? root / std::pow(10.0, n)
                   : n >= 0          ? root / kTenToThe[n]
                                     : root * kTenToThe[-n];
        };
        double digits = scaled();
        while (digits >= 999.5 && n < 400) {
            ++n;
            digits = scaled();
        }
        while (digits < 99.5 && n > -400) {
            --n;
            digits = scaled();
        }
        // The nearest three digits, or near them: the decisions below settle which.
        m = static_cast<long long>(digits + 0.5);
    } else if (const ThreeDigits start = hint(); start.digits >= 100 && start.digits <= 999) {
        n = start.exponent;
        m = start.digits;
    } else {
        m = 100;
        n = 0;
    }
    for (int step = 0; step < 6; ++step) {
        if (m >= 1000) {
            m = (m + 5) / 10;
            ++n;
        } else if (m < 100) {
            m *= 10;
            --n;
        }
        const std::pair<bool, bool> sides = below(m, n);
        if (!sides.first) {
            --m;
        } else if (sides.second) {
            ++m;
        } else {
            return ThreeDigits{static_cast<int>(m), n};
        }
    }
    // The decade: the root above 99.5 10^n and not above 999.5 10^n.
    const auto above = [&](long long digits, int exponent) { return below(digits, exponent).first; };
    for (int i = 0; i < 20000 && !above(100, n); ++i) --n;
    for (int i = 0; i < 20000 && above(1000, n); ++i) ++n;
    long long lo = 100;   // above (lo - 1/2) 10^n
    long long hi = 1000;  // not above (hi - 1/2) 10^n
    while (hi - lo > 1) {
        const long long mid = (lo + hi) / 2;
        (above(mid, n) ? lo : hi) = mid;
    }
    return ThreeDigits{static_cast<int>(lo), n};
}

// The root of an increasing function of ln x by the Illinois form of regula falsi, from a
// bracket [lo, hi] of ln x with f(lo) < 0 < f(hi); NaN counts as above.
template <class F>
double IllinoisRoot(F f, double lo, double hi) {
    double fLo = f(lo);
    double fHi = f(hi);
    for (int i = 0; i < 60 && !(fLo < 0); ++i) fLo = f(lo -= 2);
    for (int i = 0; i < 60 && !(fHi > 0) && !std::isnan(fHi); ++i) fHi = f(hi += 2);
    int side = 0;
    for (int i = 0; i < 100 && hi - lo > 1e-11 * (1 + std::fabs(hi)); ++i) {
        double mid = std::isnan(fHi) ? (lo + hi) / 2 : hi - fHi * (hi - lo) / (fHi - fLo);
        if (!(mid > lo && mid < hi)) mid = (lo + hi) / 2;
        const double v = f(mid);
        if (v < 0) {
            lo = mid;
            fLo = v;
            if (side == 1) fHi /= 2;
            side = 1;
        } else {
            hi = mid;
            fHi = std::isnan(v) ? fHi : v;
            if (side == -1) fLo /= 2;
            side = -1;
        }
    }
    return std::exp((lo + hi) / 2);
}

ThreeDigits SteadyMeltingCurrentAt(const TerminalWire& w, double d) {
    const TerminalTerms<double> inDouble = TerminalTermsOf(w, Exact<double>(d));
    const PlainTerms plain(inDouble);
    // The long wire's as the start where the plain root fails.
    HeatBalanceWire longWire = w.wire;
    longWire.diameter = d;
    return DigitsAround(std::sqrt(SteadyMeltingSquare(plain, 1e-3)),
                        [&] { return SteadyMeltingCurrent(longWire); }, [&](long long m, int n) {
        // Carried (at or below the steady melting current) at each half-way point.
        return Decide([&](auto tag, bool last) -> std::optional<std::pair<bool, bool>> {
            using T = decltype(tag);
            // In double, the terms already computed (the same values).
            TerminalTerms<T> t;
            if constexpr (std::is_same_v<T, double>) {
                t = inDouble;
            } else {
                t = TerminalTermsOf(w, Exact<T>(d));
            }
            if (!NormalNonzero(Halfway<T>(m, -1, n)) || !NormalNonzero(Halfway<T>(m, 1, n))) {
                return std::nullopt;
            }
            const std::optional<int> below =
                MiddleSide(t, SteadyMiddleOf(t, Halfway<T>(m, -1, n), true), last);
            if (!below) return std::nullopt;
            const std::optional<int> above =
                MiddleSide(t, SteadyMiddleOf(t, Halfway<T>(m, 1, n), true), last);
            if (!above) return std::nullopt;
            return std::pair<bool, bool>{*below <= 0, *above <= 0};
        });
    });
}

// The hottest start: the middle's steady temperature, the terminals' or the air's, as u.
template <class T>
Bounded<T> HottestStart(const TerminalTerms<T>& t, const SteadyMiddle<T>& load) {
    Bounded<T> start = load.rise + t.terminalsPlusBeta;
    if (t.wire.airPlusBeta.v > start.v) start = t.wire.airPlusBeta;
    if (t.terminalsPlusBeta.v > start.v) start = t.terminalsPlusBeta;
    return start;
}

// (K S)^2 ln(um / u0): the adiabatic time from the hottest start times the fault's square.
template <class T>
Bounded<T> AdiabaticProduct(const TerminalTerms<T>& t, const SteadyMiddle<T>& load) {
    const Bounded<T> start = HottestStart(t, load);
    const Bounded<T> rise = t.wire.meltPlusBeta - start;
    return t.wire.adiabaticSquare * rise * LnRatioOverDifference(t.wire.meltPlusBeta, start, rise);
}

template <class T>
Bounded<T> LeastTime(const TerminalTerms<T>& t, const SteadyMiddle<T>& load, Bounded<T> square) {
    return AdiabaticProduct(t, load) / square;
}

// The wire's terms and the transient from the load to the fault, in one format.
template <class T>
struct TransientTerms {
    TerminalTerms<T> t;
    Transient<T> r;
};

template <class T>
TransientTerms<T> TransientTermsOf(const TerminalWire& w, double d, double load, double fault) {
    TransientTerms<T> x;
    x.t = TerminalTermsOf(w, Exact<T>(d));
    x.r = TransientOf(x.t, Exact<T>(load), Exact<T>(fault));
    return x;
}

// The transient's terms for an attempt in T: in double those already computed (the same
// values: each attempt computes them alike, and the fault's rise, once one needs it, stays), in
// the wider formats afresh into `own`.
template <class T>
TransientTerms<T>& TermsFor(TransientTerms<double>& inDouble, std::optional<TransientTerms<T>>& own,
                            const TerminalWire& w, double d, double load, double fault) {
    if constexpr (std::is_same_v<T, double>) {
        return inDouble;
    } else {
        own = TransientTermsOf<T>(w, d, load, fault);
        return *own;
    }
}

// The estimate of a time whose least time is known, for a carried load and a fault that melts;
// `inDouble`, the transient's terms in double.
void EstimateTime(HeatBalanceTime& result, const TerminalWire& w, double d, double load,
                  double fault, TransientTerms<double>& inDouble) {
    const auto meltedBy = [&](double seconds) {
        return Decide([&](auto tag, bool last) -> std::optional<bool> {
            using T = decltype(tag);
            std::optional<TransientTerms<T>> own;
            TransientTerms<T>& x = TermsFor(inDouble, own, w, d, load, fault);
            return MeltedBy(x.t, x.r, Exact<T>(seconds), last);
        });
    };
    const double leastSeconds = InDouble(result.leastTime);
    const PlainTransient plain(PlainTerms(inDouble.t), load, fault);
    const double time = PlainMeltingTime(plain, leastSeconds * 0.995);
    result.estimate = DigitsAround(time, [&] { return result.leastTime; }, [&](long long m, int n) {
        // Below the time: not melted by then, at each half-way point.
        return Decide([&](auto tag, bool last) -> std::optional<std::pair<bool, bool>> {
            using T = decltype(tag);
            std::optional<TransientTerms<T>> own;
            TransientTerms<T>& x = TermsFor(inDouble, own, w, d, load, fault);
            const TerminalTerms<T>& t = x.t;
            Transient<T>& r = x.r;
            const std::optional<bool> below = MeltedBy(t, r, Halfway<T>(m, -1, n), last);
            if (!below) return std::nullopt;
            const std::optional<bool> above = MeltedBy(t, r, Halfway<T>(m, 1, n), last);
            if (!above) return std::nullopt;
            return std::pair<bool, bool>{!*below, !*above};
        });
    });
    // Outside 1 ms to 10 s (at most 1 ms, or above 10 s, as the long wire's): the digits' own
    // half-way points bracket the time, so only a bracket that holds an end needs a decision.
    const int exponent = result.estimate.exponent;
    const long double scale = exponent >= 0 && exponent <= 22 ? kTenToThe[exponent]
                              : exponent < 0 && exponent >= -22
                                  ? 1 / kTenToThe[-exponent]
                                  : std::pow(10.0, exponent);
    const long double low = (result.estimate.digits - 0.5L) * scale;   // the time is above
    const long double high = (result.estimate.digits + 0.5L) * scale;  // and at most this
    if (low >= kLongestInRange) {
        result.estimateOutOfRange = true;
    } else if (high > kLongestInRange) {
        result.estimateOutOfRange = !meltedBy(kLongestInRange);
    } else if (high <= kShortestInRange) {
        result.estimateOutOfRange = true;
    } else if (low < kShortestInRange) {
        result.estimateOutOfRange = meltedBy(kShortestInRange);
    } else {
        result.estimateOutOfRange = false;
    }
}

// Where an increasing plain function f of x = ln h crosses 0, h a diameter in hundredths, by
// the secant method from the diameter `start`, until a step below `enough`. f gives its value
// and a guess of its slope, from which the second point (without a guess, 0, 5% below). A hint
// for the search only: `start` where a plain value fails, and the steps kept within half a unit
// of x.
template <class F>
double PlainDiameter(F f, double start, double enough) {
    if (!(start > 0) || !std::isfinite(start)) return start;
    double x0 = std::log(start);
    const auto [f0First, slope] = f(x0);
    double f0 = f0First;
    if (!(std::fabs(f0) < 1e200)) return start;
    double x1 = x0 + (slope > 0 ? std::clamp(-f0 / slope, -0.5, 0.5) : -0.05);
    for (int i = 0; i < 8; ++i) {
        const double f1 = f(x1).first;
        if (!(std::fabs(f1) < 1e200)) return start;
        if (f1 == f0) break;
        const double step = std::clamp(f1 * (x1 - x0) / (f1 - f0), -0.5, 0.5);
        x0 = x1;
        f0 = f1;
        x1 -= step;
        // The secant's steps shrink faster than linearly: after one below `enough`, x is
        // within a small part of it.
        if (std::fabs(step) < enough) break;
    }
    return std::exp(x1);
}

}  // namespace

std::optional<TerminalWire> MakeTerminalWire(const HeatBalanceWire& wire,
                                             const AdiabaticConstants& constants,
                                             double conductivity, double length,
                                             double terminals) {
    if (!(length > 0) || !std::isfinite(length) || !AirTemperatureValid(constants, terminals) ||
        !(conductivity > 0)) {
        return std::nullopt;
    }
    return TerminalWire{wire, length, terminals, ThermalDiffusivity(conductivity, constants)};
}

SteadyTemperature MiddleTemperatureAt(const TerminalWire& w, double current) {
    return Decide([&](auto tag, bool last) -> std::optional<SteadyTemperature> {
        using T = decltype(tag);
        const TerminalTerms<T> t = TerminalTermsOf(w, Exact<T>(w.wire.diameter));
        const SteadyMiddle<T> s = SteadyMiddleOf(t, Exact<T>(current));
        const std::optional<int> side = MiddleSide(t, s, last);
        if (!side) return std::nullopt;
        SteadyTemperature result;
        result.melts = *side > 0;
        if (result.melts) return result;
        if (!last && (!Finite(s.rise) || !Normal<T>({s.rise.v}))) return std::nullopt;
        if (!SteadyCelsiusInto(result.temperature, Exact<T>(w.terminals) + s.rise,
                               w.wire.meltingPoint, last)) {
            return std::nullopt;
        }
        return result;
    });
}

ThreeDigits SteadyMeltingCurrentBetween(const TerminalWire& w) {
    return SteadyMeltingCurrentAt(w, w.wire.diameter);
}

namespace {

// The time to melt, with the estimate or without.
HeatBalanceTime TimeBetween(const TerminalWire& w, double load, double fault, bool estimate) {
    HeatBalanceTime result;
    const double d = w.wire.diameter;
    // The load's and the fault's sides, and the least time, in one attempt.
    struct Start {
        int loadSide = 0;
        int faultSide = 0;
        ThreeDigits least{};
        bool leastOut = false;
    };
    // The transient's terms in double, kept from the first attempt where it gets that far.
    std::optional<TransientTerms<double>> inDouble;
    const Start start = Decide([&](auto tag, bool last) -> std::optional<Start> {
        using T = decltype(tag);
        const TerminalTerms<T> t = TerminalTermsOf(w, Exact<T>(d));
        const SteadyMiddle<T> atLoad = SteadyMiddleOf(t, Exact<T>(load));
        Start r;
        const std::optional<int> loadSide = MiddleSide(t, atLoad, last);
        if (!loadSide) return std::nullopt;
        r.loadSide = *loadSide;
        if (r.loadSide > 0 || !(fault > load)) return r;
        const SteadyMiddle<T> atFault = SteadyMiddleOf(t, Exact<T>(fault), true);
        if constexpr (std::is_same_v<T, double>) {
            inDouble.emplace();
            inDouble->t = t;
            inDouble->r.load = atLoad;
            inDouble->r.fault = atFault;
            inDouble->r.squares =
                (Exact<T>(fault) - Exact<T>(load)) * (Exact<T>(fault) + Exact<T>(load));
        }
        const std::optional<int> faultSide = MiddleSide(t, atFault, last);
        if (!faultSide) return std::nullopt;
        r.faultSide = *faultSide;
        if (r.faultSide <= 0 || r.loadSide == 0) return r;
        const Bounded<T> seconds = LeastTime(t, atLoad, Exact<T>(fault) * Exact<T>(fault));
        if (!last && (!Finite(seconds) || !Normal<T>({seconds.v}) || seconds.v == 0)) {
            return std::nullopt;
        }
        r.least = DigitsOrZero(seconds, 1, last);
        const std::optional<bool> out = OutOfRange(seconds, last);
        if (r.least.digits == 0 || !out) return std::nullopt;
        r.leastOut = *out;
        return r;
    });
    if (start.loadSide > 0) {
        result.outcome = TimeOutcome::kLoadMelts;
        return result;
    }
    if (!(fault > load) || start.faultSide <= 0) return result;
    result.outcome = TimeOutcome::kMelts;
    if (start.loadSide == 0) {
        result.atOnce = true;
        result.estimateOutOfRange = true;
        result.leastTimeOutOfRange = true;
        return result;
    }
    result.leastTime = start.least;
    result.leastTimeOutOfRange = start.leastOut;
    if (!estimate) return result;
    if (!inDouble) inDouble = TransientTermsOf<double>(w, d, load, fault);
    EstimateTime(result, w, d, load, fault, *inDouble);
    return result;
}

}  // namespace

HeatBalanceTime TimeToMeltBetween(const TerminalWire& w, double load, double fault) {
    return TimeBetween(w, load, fault, true);
}

HeatBalanceTime LeastTimeToMeltBetween(const TerminalWire& w, double load, double fault) {
    return TimeBetween(w, load, fault, false);
}

HeatBalanceCurrent CurrentToMeltWithinBetween(const TerminalWire& w, double load, double seconds) {
    HeatBalanceCurrent result;
    const double d = w.wire.diameter;
    result.timeOutOfRange = seconds > kLongestInRange || seconds < kShortestInRange;
    const int loadSide = SideOf(w, d, load);
    if (loadSide > 0) {
        result.loadMelts = true;
        return result;
    }
    const ThreeDigits steady = SteadyMeltingCurrentAt(w, d);
    if (loadSide == 0) {
        result.loadAtMeltingPoint = true;
        result.estimate = steady;
        return result;
    }
    // The adiabatic current from the hottest start.
    result.leastCurrent = Decide([&](auto tag, bool last) -> std::optional<ThreeDigits> {
        using T = decltype(tag);
        const TerminalTerms<T> t = TerminalTermsOf(w, Exact<T>(d));
        const SteadyMiddle<T> s = SteadyMiddleOf(t, Exact<T>(load));
        const Bounded<T> square = AdiabaticProduct(t, s) / Exact<T>(seconds);
        if (!last && (!Finite(square) || !Normal<T>({square.v}))) return std::nullopt;
        return DigitsOf(square, 2, last);
    });
    // The root: the current whose middle reaches the melting point at the time, above the
    // steady melting current; in q = ln(I^2 - I_s^2).
    const PlainTerms plain(TerminalTermsOf(w, Exact<double>(d)));
    // To double's precision: the root below is sought above it.
    const double steadySquare = SteadyMeltingSquare(plain, 0);
    const double adiabatic = InDouble(result.leastCurrent);
    const auto margin = [&](double q) {
        const double current = std::sqrt(steadySquare + std::exp(q));
        return PlainTransient(plain, load, current).MarginAndSlope(seconds).first;
    };
    const double lo =
        std::log(std::max(adiabatic * adiabatic - steadySquare, steadySquare * 1e-12));
    const double hi = std::log(std::max(adiabatic * adiabatic, steadySquare) * 4);
    const double root = IllinoisRoot(margin, lo, hi);
    const double current = std::sqrt(steadySquare + root);
    // Below the answer: a current that does not melt the wire within the time.
    const auto below = [&](auto tag, const TerminalTerms<decltype(tag)>& t, long long m, int side,
                           int n, bool last) -> std::optional<bool> {
        using T = decltype(tag);
        const Bounded<T> i = Halfway<T>(m, side, n);
        if (!NormalNonzero(i)) return std::nullopt;
        const std::optional<int> steady =
            MiddleSide(t, SteadyMiddleOf(t, i, true), last);
        if (!steady) return std::nullopt;
        if (*steady <= 0) return true;
        Transient<T> r = TransientOf(t, Exact<T>(load), i);
        const std::optional<bool> melted = MeltedBy(t, r, Exact<T>(seconds), last);
        if (!melted) return std::nullopt;
        return !*melted;
    };
    // The long wire's answer as the start where the plain root fails (its current is a little
    // lower: a short wire needs more).
    const auto hint = [&] {
        const HeatBalanceCurrent longWire = CurrentToMeltWithin(w.wire, load, seconds);
        return longWire.loadMelts || longWire.loadAtMeltingPoint ? result.leastCurrent
                                                                 : longWire.estimate;
    };
    result.estimate = DigitsAround(current, hint, [&](long long m, int n) {
        return Decide([&](auto tag, bool last) -> std::optional<std::pair<bool, bool>> {
            using T = decltype(tag);
            const TerminalTerms<T> t = TerminalTermsOf(w, Exact<T>(d));
            const std::optional<bool> lower = below(tag, t, m, -1, n, last);
            if (!lower) return std::nullopt;
            const std::optional<bool> upper = below(tag, t, m, 1, n, last);
            if (!upper) return std::nullopt;
            return std::pair<bool, bool>{*lower, *upper};
        });
    });
    return result;
}

std::optional<WireDesign> DesignWireBetween(double preeceK, const AdiabaticConstants& constants,
                                            double conductivity, double air, double load,
                                            double fault, double seconds, double fusingFactor,
                                            double length, double terminals) {
    if (!AirTemperatureValid(constants, air)) return std::nullopt;
    const HeatBalanceWire longWire{1.0, preeceK, constants.k, constants.beta,
                                   constants.meltingPoint, air};
    const std::optional<TerminalWire> base =
        MakeTerminalWire(longWire, constants, conductivity, length, terminals);
    if (!base) return std::nullopt;
    const auto wireOf = [&](std::int64_t hundredths) {
        TerminalWire w = *base;
        w.wire.diameter = HundredthsInMm(hundredths);
        return w;
    };
    const DesignModel model{
        // The fused current F I_L, exact as a product, does not melt the wire.
        [&](std::int64_t h) {
            return Decide([&](auto tag, bool last) -> std::optional<bool> {
                using T = decltype(tag);
                const std::optional<int> side = SideAt(
                    *base, HundredthsInMm(h), Exact<T>(fusingFactor) * Exact<T>(load), last);
                if (!side) return std::nullopt;
                return *side <= 0;
            });
        },
        // The load's side, the fault's and the time, in one attempt on the same terms.
        [&](std::int64_t h) {
            const double d = HundredthsInMm(h);
            return Decide([&](auto tag, bool last) -> std::optional<bool> {
                using T = decltype(tag);
                const TerminalTerms<T> t = TerminalTermsOf(*base, Exact<T>(d));
                Transient<T> r;
                r.load = SteadyMiddleOf(t, Exact<T>(load));
                const std::optional<int> loadSide = MiddleSide(t, r.load, last);
                if (!loadSide) return std::nullopt;
                // The load melts it, or holds it at its melting point.
                if (*loadSide >= 0) return true;
                r.fault = SteadyMiddleOf(t, Exact<T>(fault), true);
                const std::optional<int> faultSide = MiddleSide(t, r.fault, last);
                if (!faultSide) return std::nullopt;
                if (*faultSide <= 0) return false;
                r.squares = (Exact<T>(fault) - Exact<T>(load)) * (Exact<T>(fault) + Exact<T>(load));
                return MeltedBy(t, r, Exact<T>(seconds), last);
            });
        },
        [&](std::int64_t h) { return TimeToMeltBetween(wireOf(h), load, fault); },
        [&](std::int64_t h) { return MiddleTemperatureAt(wireOf(h), load); },
    };
    // The hints: the diameters at which the plain model's steady melting current is the fused
    // current and its middle reaches the melting point at the time, from the long wire's (a
    // wire between terminals carries more, and melts later).
    const PlainTerms unit(TerminalTermsOf(*base, Exact<double>(1.0)));
    const auto plainAt = [&](double x) { return unit.Scaled(std::exp(x) / 100); };
    const double fused = fusingFactor * load;
    // The steady melting current's square nearly as d^3; to about 10^-4 of x, cheaply.
    const double smallest = PlainDiameter(
        [&](double x) {
            return std::pair{std::log(SteadyMeltingSquare(plainAt(x), 1e-3) / (fused * fused)),
                             3.0};
        },
        SmallestCarrying(longWire, load, fusingFactor) * 100, 2e-3);
    // The middle's margin at the time, falling with d, and steeply where the wire has long
    // melted: no guess of its slope (the second point 5% below the long wire's diameter). Each
    // value costs a transient: the secant stops within about 10^-2 of x, a few tenths of a
    // hundredth, which the search's first two decisions nearly always settle.
    const double largest = PlainDiameter(
        [&](double x) {
            return std::pair{
                -PlainTransient(plainAt(x), load, fault).MarginAndSlope(seconds).first, 0.0};
        },
        TimeDiameter(longWire, load, fault, seconds) * 100, 1e-2);
    return SearchDesign(model, smallest, largest);
}

std::vector<double> SteadyProfile(const TerminalWire& w, double current, int points) {
    std::vector<double> out;
    const TerminalTerms<double> t = TerminalTermsOf(w, Exact<double>(w.wire.diameter));
    const SteadyMiddle<double> s = SteadyMiddleOf(t, Exact<double>(current));
    if (s.y.v <= -t.quarterPiSquare.v || s.rise.v > t.meltAboveTerminals.v) return out;
    // w(x) / w(0) = (C - C(x)) / (C - 1), C(x) = cosh(2 sqrt(Y) x / L): by the series in Y.
    out.reserve(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i) {
        const double x = -0.5 + static_cast<double>(i) / (points - 1);  // in units of L
        const double yx = s.y.v * 4 * x * x;
        double shape = 0;
        if (s.y.v > 100) {
            // cosh(2 sqrt(Y) x) / cosh(sqrt(Y)) without either overflowing.
            const double z = std::sqrt(s.y.v);
            shape = 1 - std::exp(z * (2 * std::fabs(x) - 1)) *
                            (1 + std::exp(-2 * z * 2 * std::fabs(x))) / (1 + std::exp(-2 * z));
        } else {
            const double cx = yx < 0 ? std::cos(std::sqrt(-yx)) : std::cosh(std::sqrt(yx));
            const double c = PlainC(s.y.v);
            shape = std::fabs(c - 1) < 1e-12 ? 1 - 4 * x * x : (c - cx) / (c - 1);
        }
        out.push_back(w.terminals + s.rise.v * shape);
    }
    return out;
}

std::vector<double> ProfileWhenMelting(const TerminalWire& w, double load, double fault,
                                       int points) {
    std::vector<double> out;
    const HeatBalanceTime time = TimeToMeltBetween(w, load, fault);
    if (time.outcome != TimeOutcome::kMelts || time.atOnce) return out;
    const double d = w.wire.diameter;
    const PlainTransient plain(PlainTerms(TerminalTermsOf(w, Exact<double>(d))), load, fault);
    const double seconds = IllinoisRoot(
        [&](double lnT) { return plain.MarginAndSlope(std::exp(lnT)).first; },
        std::log(InDouble(time.estimate)) - 0.1,
        std::log(InDouble(time.estimate)) + 0.1);
    // w(x, t) on the modes cos(m π x / L): each mode's coefficient once, then every place by
    // the recurrence of the cosines. Away from a pole of the fault's steady form, that form's
    // closed profile and the modes' decaying parts (few, at the melting time); near one, the
    // modes without it (MarginByModes), more of them.
    const double tau = seconds / plain.t.scale;
    const double ut = plain.t.ut;
    const double omega = plain.t.omega;
    const double sL = plain.t.airHeat - plain.eL * ut;
    const double sF = plain.t.airHeat - plain.eF * ut;
    const bool closed = !plain.nearPole && std::isfinite(plain.riseF);
    std::vector<double> coefficients;
    for (int n = 0; n < 3000; ++n) {
        const double m = 2 * n + 1;
        const double wm = omega * m * m;
        const double rate = plain.eF + wm;
        const double decay = std::exp(-rate * tau);
        const double sign = n % 2 == 0 ? 1 : -1;
        double c = 0;
        if (closed) {
            c = -plain.front * sign * (plain.t.airHeat + wm * ut) / (m * (wm + plain.eL) * rate) *
                decay;
        } else {
            c = 4 / 3.14159265358979323846 * sign / m *
                (sL * decay / (wm + plain.eL) + sF * tau * PlainE1(-rate * tau));
        }
        coefficients.push_back(c);
        if (rate > 0 && std::fabs(c) < 1e-7 * plain.t.meltAbove && (closed || n > 20)) break;
    }
    const double yF = plain.eF * plain.t.g;
    const double cF = PlainC(yF);
    out.reserve(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i) {
        const double x = -0.5 + static_cast<double>(i) / (points - 1);  // in units of L
        double value = 0;
        if (closed) {
            // The fault's steady profile: w_F(0) (C - C(x)) / (C - 1), C(x) = C at 2 x sqrt(Y).
            const double yx = yF * 4 * x * x;
            const double cx = PlainC(yx);
            value = std::fabs(cF - 1) < 1e-12 ? plain.riseF * (1 - 4 * x * x)
                                              : plain.riseF * (cF - cx) / (cF - 1);
        }
        // cos(m θ) for odd m by cos((m + 2) θ) = 2 cos(2 θ) cos(m θ) - cos((m - 2) θ).
        const double theta = 3.14159265358979323846 * x;
        const double twice = 2 * std::cos(2 * theta);
        double previous = std::cos(theta);  // cos(-θ) for the step to m = 1
        double current = std::cos(theta);
        for (std::size_t n = 0; n < coefficients.size(); ++n) {
            value += coefficients[n] * current;
            const double next = twice * current - previous;
            previous = current;
            current = next;
        }
        out.push_back(w.terminals + value);
    }
    return out;
}

}  // namespace fuse
