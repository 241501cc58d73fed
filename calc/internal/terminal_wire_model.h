#pragma once

// The wire between terminals in the forms that the decisions take, on Bounded values
// (bounded.h), for wire_between_terminals.cpp; the derivation is there. In the heat balance's
// units (heat_balance.cpp): p = k^2 d^3, P = θm - 20, u = θ + β, X = I^2, E = um p - X P, and
// G = L^2 / (4 D P (K S)^2), so that the argument of the steady profile's cosh is sqrt(E G)
// and ω = π^2 / (4 G) is the slowest mode's rate, in the same units.

#include <cmath>
#include <limits>
#include <optional>

#include "../wire_between_terminals.h"
#include "bounded_functions.h"
#include "heat_balance_model.h"

namespace fuse {

template <class T>
struct TerminalTerms {
    WireTerms<T> wire;
    Bounded<T> terminalsPlusBeta;   // ut = θt + β
    Bounded<T> meltAboveTerminals;  // θm - θt
    Bounded<T> g;                   // G
    Bounded<T> omega;               // ω
    Bounded<T> airHeat;             // p um uair: the source's air term, in units of 1/(P (K S)^2)
    Bounded<T> airAboveTerminals;   // θair - θt
    Bounded<T> scale;               // P (K S)^2: a time over it is τ
    Bounded<T> quarterPiSquare;     // π^2 / 4
};

template <class T>
TerminalTerms<T> TerminalTermsOf(const TerminalWire& w, Bounded<T> d) {
    TerminalTerms<T> t;
    t.wire = TermsOf(w.wire, d);
    t.terminalsPlusBeta = Exact<T>(w.terminals) + Exact<T>(w.wire.beta);
    t.meltAboveTerminals = Exact<T>(w.wire.meltingPoint) - Exact<T>(w.terminals);
    t.scale = t.wire.aboveTwenty * t.wire.adiabaticSquare;
    const Bounded<T> length = Exact<T>(w.length);
    t.g = length * length / (Exact<T>(4.0) * Exact<T>(w.diffusivity) * t.scale);
    const Bounded<T> quarterPi{QuarterPi<T>(), 1};
    t.quarterPiSquare = quarterPi * quarterPi * Exact<T>(4.0);
    t.omega = t.quarterPiSquare / t.g;
    t.airHeat = t.wire.preeceSquare * t.wire.meltPlusBeta * t.wire.airPlusBeta;
    t.airAboveTerminals = Exact<T>(w.wire.air) - Exact<T>(w.terminals);
    return t;
}

// E = um p - X P for a current, as N + p uair (heat_balance_model.h).
template <class T>
Bounded<T> EnergyTerm(const TerminalTerms<T>& t, Bounded<T> current) {
    return SteadyDenominator(t.wire, SteadyMargin(t.wire, current));
}

// The source p um uair - E ut, as p um (θair - θt) + X P ut: both terms at least 0 where the
// terminals are at or below the air, so that no cancellation (or an exact zero, at no current
// and terminals at the air's temperature) is left to the bound.
template <class T>
Bounded<T> SourceTerm(const TerminalTerms<T>& t, Bounded<T> current) {
    return t.wire.preeceSquare * t.wire.meltPlusBeta * t.airAboveTerminals +
           current * current * t.wire.aboveTwenty * t.terminalsPlusBeta;
}

// The steady state at a current: Y = E G, C = cosh sqrt(Y) (cos sqrt(-Y) below 0), and the
// middle's rise above the terminals, (p um uair - E ut) G F(Y) / 2, F(Y) = S^2 / C with
// S = sinh(sqrt(Y)/2) / (sqrt(Y)/2): F is 2 (1 - 1/C) / Y, analytic through Y = 0, with its
// pole where C = 0. Above Y = 2, C from exp (no cancellation: 1 - 1/C is above 1/2); below,
// the series of C and S. `formal` is false where Y is beyond the series' range (below -400): no
// formal rise is computed there. `exists` is the sign of Y + π^2/4 (nothing where unknown).
// Where the steady state is known not to exist, the side needs no rise: asked with `lazy`, C and
// the rise are left to AddRise, for the transient that needs them (`riseDone` false until then).
template <class T>
struct SteadyMiddle {
    Bounded<T> energy;  // E
    Bounded<T> source;  // p um uair - E ut
    Bounded<T> y;       // Y
    Bounded<T> c;       // C (not used where sqrt(Y) is beyond exp's range)
    Bounded<T> invC;    // 1 / C
    Bounded<T> longMargin;   // the long wire's N = p (θm - θair) - X P (heat_balance_model.h)
    bool beyondExp = false;  // 1 / C below every precision here: the long wire's steady state
    Bounded<T> rise;    // u_mid - ut, where formal
    bool formal = true;
    bool riseDone = false;
    std::optional<bool> exists;
};

// C, 1 / C and the rise of a steady middle whose E, Y and source are known.
template <class T>
void AddRise(const TerminalTerms<T>& t, SteadyMiddle<T>& s) {
    s.riseDone = true;
    Bounded<T> f;
    // Beyond exp's range 1 / C is below 10^-304 of the rest: an exact 0, an error that no
    // answer here can see.
    constexpr T kExpRange = std::is_same_v<T, double> ? 700 : 11000;
    if (s.y.v > kExpRange * kExpRange) {
        s.beyondExp = true;
        s.c = Exact<T>(std::numeric_limits<double>::infinity());
        s.invC = Exact<T>(0.0);
        f = Exact<T>(2.0) / s.y;
    } else if (s.y.v > 2) {
        const Bounded<T> e = ExpOf(SqrtOf(s.y));
        s.c = (e + Reciprocal(e)) * Exact<T>(0.5);
        s.invC = Reciprocal(s.c);
        f = (Exact<T>(2.0) - Exact<T>(2.0) * s.invC) / s.y;
    } else if (s.y.v >= -400) {
        s.c = EvenSeries(s.y, 0);
        s.invC = Reciprocal(s.c);
        const Bounded<T> half = EvenSeries(s.y * Exact<T>(0.25), 1);
        f = half * half * s.invC;
    } else {
        s.formal = false;
        return;
    }
    s.rise = s.source * t.g * f * Exact<T>(0.5);
}

template <class T>
SteadyMiddle<T> SteadyMiddleOf(const TerminalTerms<T>& t, Bounded<T> current, bool lazy = false) {
    SteadyMiddle<T> s;
    s.longMargin = SteadyMargin(t.wire, current);
    const Bounded<T> energy = SteadyDenominator(t.wire, s.longMargin);
    s.energy = energy;
    s.source = SourceTerm(t, current);
    s.y = energy * t.g;
    const Bounded<T> beyondPole = s.y + t.quarterPiSquare;
    if (SignKnown(beyondPole)) s.exists = beyondPole.v > 0;
    s.formal = s.y.v >= -400;  // as AddRise finds it
    if (lazy && s.exists && !*s.exists) {
        s.c = s.invC = s.rise = Exact<T>(0.0);
        return s;
    }
    AddRise(t, s);
    return s;
}

// expm1(z) / z: the series below |z| = 1/2 (terms within 3k u, sums within u each, as
// EvenSeries), else from ExpOf.
template <class T>
Bounded<T> Expm1OverZ(Bounded<T> z) {
    if (Magnitude(z.v) <= static_cast<T>(0.5)) {
        const T u = kUnitRoundoff<T>;
        T term = 1;
        T sum = 1;
        T sizes = 1;
        int k = 1;
        for (; k < 60; ++k) {
            term = term * z.v / static_cast<T>(k + 1);
            sum += term;
            sizes += Magnitude(term);
            if (Magnitude(term) < u / 64) break;
        }
        // |E1'(z) / E1(z)| <= 0.55 for |z| <= 1/2: z's error moves E1 by 0.55 |z| of its own.
        return {sum, ((4 * k + 4) * sizes) / sum + static_cast<T>(0.55) * Magnitude(z.v) * z.e + 1};
    }
    return (ExpOf(z) - Exact<T>(1.0)) / z;
}

}  // namespace fuse
