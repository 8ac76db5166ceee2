#pragma once

#include <string_view>
#include <vector>

#include "engine/render/effect.h"

namespace dz {

class Shape;

/// The parameters that the app gives one of the engine's built-in effects. Those of a pass are "<pass>.<parameter>".
struct FilterPreset {
    std::string_view effect;
    std::vector<std::pair<std::string_view, EffectValue>> parameters;

    /// Gives the shape the effect, with these parameters.
    void applyTo(Shape& shape) const;
};

/// The blur of a level's background.
FilterPreset gaussianBlurPreset();

}  // namespace dz
