#include "engine/render/gl/picture.h"

#include "engine/engine.h"
#include "engine/render/paint.h"

namespace dz::gl {

int Picture::levelFor(double texelsPerPixel) {
    int level = 0;
    for (; texelsPerPixel > 1.95 && level + 1 < LEVEL_COUNT; texelsPerPixel /= 2) ++level;
    return level;
}

Source Picture::source(const Texture& texture, int levelIndex, Atlas* atlas) {
    Level& level = levels_[levelIndex];
    if (!level.isPrepared()) prepare(texture, levelIndex);
    if (!level.coverage) level.coverage = Coverage::of(level.pixels);

    const bool isSmall = !level.pixels.isEmpty() && Atlas::takes(level.pixels.size());
    if (atlas && isSmall) {
        if (!level.slot.page) level.slot = atlas->add(level.pixels);
        return {level.slot.page.get(), level.slot.uv, &*level.coverage};
    }
    if (!level.surface) {
        level.surface = std::make_shared<Surface>(*context_, level.pixels.size(), level.pixels.data());
        if (!isSmall) level.pixels = {};
    }
    return {level.surface.get(), UNIT_SQUARE, &*level.coverage};
}

void Picture::prepareAhead(const Texture& texture) {
    if (!levels_.back().isPrepared()) prepare(texture, LEVEL_COUNT - 1);
}

void Picture::prepare(const Texture& texture, int level) {
    // With the level of its natural size at hand, an object that grows from nothing is decoded only once.
    const int naturalLevel = Atlas::takes(texture.pixelSize()) ? 0 : levelFor(1 / engine().screen().pixelsPerUnit());
    const int finestLevel = std::min(level, naturalLevel);
    Bitmap pixels = texture.bitmap();
    pixels.premultiply();
    for (int index = 0; index < LEVEL_COUNT && !levels_[index].isPrepared(); ++index) {
        Bitmap next = pixels.halved();
        if (index >= finestLevel) levels_[index].pixels = std::move(pixels);
        pixels = std::move(next);
    }
}

}  // namespace dz::gl
