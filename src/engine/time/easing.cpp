/*
 * Turns the progress of a tween into an eased share of the way. One accelerating form is defined
 * for each curve, and the call operator derives the other modes from it by mirroring, halving or
 * folding. The lookup by name joins a mode's prefix to a curve's suffix and compares the whole.
 */
#include "engine/time/easing.h"

#include <string>

#include "engine/core/vec2.h"

namespace dz {
namespace {

using namespace easing;

constexpr std::pair<const char*, Easing::Curve> CURVE_NAMES[] = {
    {"Quad", Quad}, {"Cubic", Cubic}, {"Quart", Quart}, {"Quint", Quint},     {"Sine", Sine},
    {"Expo", Expo}, {"Circ", Circ},   {"Back", Back},   {"Elastic", Elastic}, {"Bounce", Bounce}};
constexpr std::pair<const char*, Easing::Mode> MODE_NAMES[] = {
    {"in", In}, {"out", Out}, {"inOut", InOut}, {"outIn", OutIn}};

/// Gives the back curve an overshoot of a tenth.
constexpr double OVERSHOOT = 1.70158;
constexpr double ELASTIC_PERIOD = 0.3;

/// A ball dropped from height 1 that bounces three times, each a quarter as high, measured from where it fell.
double fall(double t) {
    const double time = t * 2.75;
    // Neighbouring arcs meet at the floor, which is 1: at time 1 the first gives 1 * 1, and the
    // second gives 0.25 + 1 - 0.25.
    const auto arc = [time](double middle, double height) { return (time - middle) * (time - middle) + 1 - height; };
    if (time < 1) return arc(0, 1);
    if (time < 2) return arc(1.5, 1.0 / 4);
    return time < 2.5 ? arc(2.25, 1.0 / 16) : arc(2.625, 1.0 / 64);
}

double easeIn(Easing::Curve curve, double t) {
    // The ends are pinned because some formulas miss them: Expo at 0 would give 2^-10, and Circ
    // above 1 would take the root of a negative number.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (curve) {
        case Linear: break;
        case Quad: return t * t;
        case Cubic: return t * t * t;
        case Quart: return t * t * t * t;
        case Quint: return t * t * t * t * t;
        case Sine: return 1 - std::cos(t * PI / 2);
        case Expo: return std::exp2(10 * (t - 1));
        case Circ: return 1 - std::sqrt(1 - t * t);
        case Back: return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
        case Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / ELASTIC_PERIOD);
        case Bounce: return 1 - fall(1 - t);
    }
    return t;
}

}  // namespace

Easing Easing::named(std::string_view name) {
    for (const auto& [prefix, mode] : MODE_NAMES) {
        for (const auto& [suffix, curve] : CURVE_NAMES) {
            if (name == std::string(prefix) + suffix) return {curve, mode};
        }
    }
    // ThereAndBack has no prefix in the table, so its one constant is matched by its whole name.
    return name == "continuousLoop" ? continuousLoop : linear;
}

double Easing::operator()(double t) const {
    const auto in = [this](double u) { return easeIn(curve, u); };
    const auto out = [this](double u) { return 1 - easeIn(curve, 1 - u); };
    switch (mode) {
        case In: break;
        case Out: return out(t);
        // Each half runs at double pace and half height: Quad at 0.25 gives 0.5 * 0.5 / 2 = 0.125,
        // and at 0.75 gives (1 + 0.75) / 2 = 0.875.
        case InOut: return t < 0.5 ? in(2 * t) / 2 : (1 + out(2 * t - 1)) / 2;
        case OutIn: return t < 0.5 ? out(2 * t) / 2 : (1 + in(2 * t - 1)) / 2;
        // Progress is folded in the middle: 0.25 and 0.75 both give in(0.5), and 1 gives 0.
        case ThereAndBack: return in(1 - std::abs(2 * t - 1));
    }
    return in(t);
}

}  // namespace dz
