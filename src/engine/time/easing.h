#pragma once

#include <string_view>

namespace dz {

/// The pace of a tween: maps progress 0..1 to the share of the way covered.
struct Easing {
    enum class Curve { Linear, Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Back, Elastic, Bounce };
    /// `ThereAndBack` reaches the end half way through and returns to the start.
    enum class Mode { In, Out, InOut, OutIn, ThereAndBack };

    /// By the name of one of the constants below, or "outIn" and a curve. An unknown name is linear.
    static Easing named(std::string_view name);

    double operator()(double progress) const;
    constexpr bool operator==(const Easing&) const = default;

    Curve curve = Curve::Linear;
    Mode mode = Mode::In;
};

namespace easing {

using enum Easing::Curve;
using enum Easing::Mode;

inline constexpr Easing linear{}, continuousLoop{Linear, ThereAndBack};
inline constexpr Easing inQuad{Quad, In}, outQuad{Quad, Out}, inOutQuad{Quad, InOut};
inline constexpr Easing inCubic{Cubic, In}, outCubic{Cubic, Out}, inOutCubic{Cubic, InOut};
inline constexpr Easing inQuart{Quart, In}, outQuart{Quart, Out}, inOutQuart{Quart, InOut};
inline constexpr Easing inQuint{Quint, In}, outQuint{Quint, Out}, inOutQuint{Quint, InOut};
inline constexpr Easing inSine{Sine, In}, outSine{Sine, Out}, inOutSine{Sine, InOut};
inline constexpr Easing inExpo{Expo, In}, outExpo{Expo, Out}, inOutExpo{Expo, InOut};
inline constexpr Easing inCirc{Circ, In}, outCirc{Circ, Out}, inOutCirc{Circ, InOut};
inline constexpr Easing inBack{Back, In}, outBack{Back, Out}, inOutBack{Back, InOut};
inline constexpr Easing inElastic{Elastic, In}, outElastic{Elastic, Out}, inOutElastic{Elastic, InOut};
inline constexpr Easing inBounce{Bounce, In}, outBounce{Bounce, Out}, inOutBounce{Bounce, InOut};

}  // namespace easing
}  // namespace dz
