/*
 * Puts a named engine effect on a shape, then sets the preset's parameters on the object that
 * setEffect returned, which is why that pointer is checked first.
 */
#include "graphics/filters.h"

#include "engine/display/shape.h"

namespace dz {

void FilterPreset::applyTo(Shape& shape) const {
    Effect* applied = shape.setEffect(effect);
    require(applied, "there is no effect {}", effect);
    for (const auto& [name, value] : parameters) applied->set(name, value);
}

FilterPreset gaussianBlurPreset() {
    return {EffectLibrary::BLUR_GAUSSIAN,
            {{"horizontal.blurSize", 4}, {"horizontal.sigma", 140}, {"vertical.blurSize", 4}, {"vertical.sigma", 240}}};
}

}  // namespace dz
