/*
 * Covers a shape with copies of a picture by loading it as a repeating texture and telling an
 * effect how many copies fit, which is shape size over picture size. repeatFill and
 * repeatFillOutline both go through repeatFillWith, which leaves a Tiling on the shape. repeatFill
 * reads that record back to skip a fill already in place and to find the texture to release.
 * compositeRepeatFill handles two pictures by itself and writes no Tiling.
 */
#include "graphics/repeat_fill.h"

#include "foundation/display/paints.h"
#include "graphics/image.h"
#include "graphics/shader.h"

namespace dz {
namespace {

struct OutlineEffect {
    std::string_view name;
    RepeatFunction function;
};

/// In the order of FillOutline.
constexpr OutlineEffect OUTLINE_EFFECTS[] = {
    {"sd_circle", RepeatFunction::SpecialShape}, {"sd_ellipse", RepeatFunction::SpecialShape},
    {"rectangle", RepeatFunction::SpecialShape}, {"trapezoid", RepeatFunction::Shape},
    {"triangle", RepeatFunction::Shape},         {"pointed_shape", RepeatFunction::Shape},
};

/// A shape that is upside down has a negative height; a mirrored one keeps its width.
Vec2 scaledSize(const Shape& shape) {
    return shape.size() * Vec2{std::abs(shape.xScale()), shape.yScale()};
}

// Plain and Image write the same parameters; they differ in the size that repeatFillWith divides,
// which takes in the shape's scale for Image but not for Plain.
void setRepeats(Effect& effect, RepeatFunction function, Vec2 size, Vec2 repeats) {
    switch (function) {
        case RepeatFunction::Plain:
        case RepeatFunction::Image: effect.set("tilingX", repeats.x).set("tilingY", repeats.y); break;
        case RepeatFunction::SpecialShape: effect.set("wh", size).set("tiling", repeats); break;
        case RepeatFunction::Shape: effect.set("wh_tiling", {size.x, size.y, repeats.x, repeats.y}); break;
    }
}

}  // namespace

void repeatFill(Shape& shape, const std::string& path, Directory directory) {
    const Tiling* last = shape.find<Tiling>();
    if (last && last->repaetFunction == RepeatFunction::Plain && last->textureName == path) return;
    // Taken before the refill, which replaces both the shape's texture and the record that last
    // points to.
    TextureRef previous = last && last->textureName != path ? shape.texture() : nullptr;
    repeatFillWith(RepeatFunction::Plain, shape, "tiling", path, directory);
    images().releaseTexture(previous);
}

void repeatFillWith(RepeatFunction function, Shape& shape, std::string_view effectName, const std::string& path,
                    Directory directory) {
    const Vec2 pictureSize = images().requireImageInfo(path);
    const Vec2 size = function == RepeatFunction::Plain ? shape.size() : scaledSize(shape);
    // A 300 by 200 shape and a 100 by 50 picture give repeats of 3 and 4; with a yScale of -1, the
    // functions other than Plain get 3 and -4. The wh kept here is the picture's size, while the
    // effect's "wh" is the shape's.
    Tiling tiling{.repeats = size / pictureSize,
                  .shaderName = std::string(effectName),
                  .repaetFunction = function,
                  .textureName = path,
                  .wh = pictureSize};

    shape.setFill(images().loadRepeatTexture(path, directory));
    shape.setFillScale({1, 1});
    if (Effect* effect = shape.setEffect(shader::registry().filter(effectName))) {
        setRepeats(*effect, function, size, tiling.repeats);
    }
    shape.ensure<Tiling>() = std::move(tiling);
}

void repeatFillOutline(FillOutline outline, Shape& shape, const std::string& path, Directory directory) {
    const OutlineEffect& effect = OUTLINE_EFFECTS[static_cast<int>(outline)];
    repeatFillWith(effect.function, shape, effect.name, path, directory);
}

void compositeRepeatFill(Shape& shape, std::string_view effectName, const std::string& path1, const std::string& path2,
                         Directory directory1, Directory directory2) {
    const Vec2 first = scaledSize(shape) / images().requireImageInfo(path1);
    const Vec2 second = scaledSize(shape) / images().requireImageInfo(path2);
    fillWithCompositePaint(shape, {path1, directory1}, {path2, directory2});
    if (Effect* effect = shape.setEffect(shader::registry().composite(effectName))) {
        effect->set("tilings", {first.x, first.y, second.x, second.y});
    }
}

}  // namespace dz
