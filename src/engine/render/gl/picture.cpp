#include "engine/render/gl/picture.h"

#include "engine/engine.h"
#include "engine/render/encoded_texture.h"
#include "engine/render/paint.h"

namespace dz::gl {
namespace {

/// The level that draws the texture at its own size. With that at hand, an object that grows from nothing is decoded
/// only once.
int naturalLevel(const Texture& texture) {
    return Atlas::takes(texture.pixelSize()) ? 0 : Picture::levelFor(1 / engine().screen().pixelsPerUnit());
}

/// The finest level that a decoding makes unless a finer one is to be drawn. A large picture drawn at its own size
/// waits for that level with the next coarser one standing in; one that is only ever drawn smaller, as a sheet of
/// many pictures often is, never takes the memory of its own size.
int firstLevel(const Texture& texture) {
    const int natural = naturalLevel(texture);
    return Atlas::takes(texture.pixelSize()) ? natural : std::min(natural + 1, LEVEL_COUNT - 1);
}

}  // namespace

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

void Picture::prepareAhead(const Texture& texture, DecodingQueue& queue) {
    const bool isFirst = std::ranges::none_of(levels_, [](const Level& level) { return level.isPrepared(); });
    if (!ahead_ && isFirst) enqueue(texture, firstLevel(texture), queue);
}

int Picture::levelAtHand(const Texture& texture, int level, DecodingQueue& queue) {
    if (levels_[level].isPrepared()) return level;
    if (ahead_ && queue.isDue(*ahead_)) adopt(*std::exchange(ahead_, nullptr));
    if (levels_[level].isPrepared()) return level;
    const std::optional<int> standIn = standInFor(level);
    if (!standIn) return level;
    if (!ahead_) enqueue(texture, level, queue);
    return ahead_ ? *standIn : level;
}

std::optional<int> Picture::standInFor(int level) const {
    if (level + 1 < LEVEL_COUNT && levels_[level + 1].isPrepared()) return level + 1;
    for (int finer = level - 1; finer >= 0; --finer) {
        if (levels_[finer].isUploaded()) return finer;
    }
    return std::nullopt;
}

void Picture::dropUndrawnLevels(std::int64_t decodedBefore) {
    for (Level& level : levels_) {
        if (!level.isUploaded() && level.decodedIn < decodedBefore) level = {};
    }
}

bool Picture::isAtHand(const Texture& texture, int level, DecodingQueue& queue) {
    if (levels_[level].isPrepared()) return true;
    // One that brings coarser levels only is taken up all the same, or it would stand in the way.
    if (ahead_ && queue.isDue(*ahead_)) adopt(*std::exchange(ahead_, nullptr));
    if (levels_[level].isPrepared()) return true;
    if (!ahead_) enqueue(texture, level, queue);
    return !ahead_;
}

std::int64_t Picture::firstUploadBytes(const Texture& texture, int level) const {
    if (std::ranges::any_of(levels_, [](const Level& known) { return known.isUploaded(); })) return 0;
    const auto bytes = [](PixelSize size) { return std::int64_t{size.width} * size.height * 4; };
    if (const Bitmap& pixels = levels_[level].pixels; !pixels.isEmpty()) return bytes(pixels.size());
    // A texture that is not encoded has its level made as it is drawn.
    const PixelSize size = texture.pixelSize();
    const int halvings = std::min(level, naturalLevel(texture));
    return bytes({std::max(size.width >> halvings, 1), std::max(size.height >> halvings, 1)});
}

Source Picture::nothing() {
    static const Coverage CLEAR{.visible = {}, .isOpaque = false, .reachesEdge = false};
    constexpr Pixel NO_PIXEL{0, 0, 0, 0};
    if (!clear_) clear_ = std::make_shared<Surface>(*context_, PixelSize{1, 1}, &NO_PIXEL);
    return {clear_.get(), UNIT_SQUARE, &CLEAR};
}

void Picture::enqueue(const Texture& texture, int level, DecodingQueue& queue) {
    if (const auto* encoded = dynamic_cast<const EncodedTexture*>(&texture)) {
        const PixelSize size = texture.pixelSize();
        ahead_ = std::make_shared<Decoding>(encoded->reader(), std::min(level, firstLevel(texture)),
                                            std::int64_t{size.width} * size.height);
        queue.add(ahead_);
    }
}

void Picture::prepare(const Texture& texture, int level) {
    if (const auto ahead = std::exchange(ahead_, nullptr); ahead && ahead->finestLevel() <= level) return adopt(*ahead);
    Decoding decoding([&] { return texture.bitmap(); }, std::min(level, naturalLevel(texture)));
    adopt(decoding);
}

void Picture::adopt(Decoding& decoding) {
    auto& [pixels, coverage] = decoding.finish();
    levels_[decoding.finestLevel()].coverage = std::move(coverage);
    for (int index = decoding.finestLevel(); index < LEVEL_COUNT; ++index) {
        if (levels_[index].isPrepared()) continue;
        levels_[index].pixels = std::move(pixels[index]);
        levels_[index].decodedIn = engine().frame();
    }
}

}  // namespace dz::gl
