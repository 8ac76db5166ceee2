#pragma once

#include "engine/core/millis.h"

namespace dz {

/// How a scene change is animated. The default is an immediate change.
struct SceneTransition {
    enum class Effect {
        None,
        Fade,
        FromRight,  ///< The new scene slides in over the old one.
        FromLeft,
        SlideRight,  ///< The new scene pushes the old one out.
        SlideLeft,
    };

    Effect effect = Effect::None;
    Millis time{};
};

namespace scene_transition {

using enum SceneTransition::Effect;

constexpr SceneTransition fade(Millis time = 400ms) {
    return {Fade, time};
}
constexpr SceneTransition fromRight(Millis time = 400ms) {
    return {FromRight, time};
}
constexpr SceneTransition fromLeft(Millis time = 400ms) {
    return {FromLeft, time};
}
constexpr SceneTransition slideRight(Millis time = 400ms) {
    return {SlideRight, time};
}
constexpr SceneTransition slideLeft(Millis time = 400ms) {
    return {SlideLeft, time};
}
constexpr SceneTransition left2Right() {
    return {};
}
constexpr SceneTransition right2Left() {
    return {};
}

// The app's presets.
constexpr SceneTransition forward(Millis time = 300ms) {
    return fade(time);
}
constexpr SceneTransition back(Millis time = 300ms) {
    return fade(time);
}

}  // namespace scene_transition
}  // namespace dz
