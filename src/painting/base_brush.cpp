/*
 * Holds a stamping brush's settings and puts them onto shapes. Presets and copies go through
 * setMode, which keeps the blend in step with the mode, and eraser checks look at the blend rather
 * than the mode's name. Sizes are kept against defaultSize, so scaling starts from the preset's
 * size and not from the last one set.
 */
#include "painting/base_brush.h"

#include <fmt/format.h>

#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "foundation/log.h"
#include "graphics/shader.h"

namespace dz {

BaseBrush::BaseBrush() : defaultSize(ppi(30)), size(defaultSize) {}

// Leaves the colour and smoothing as they were, so a preset can be changed without losing the
// chosen colour.
void BaseBrush::loadPreset(const BrushPreset& preset) {
    const std::string keptMode = preset.mode.value_or(mode);
    name = preset.name;
    size = preset.size;
    spacing = preset.spacing;
    fillPaint = preset.fillPaint;
    hardness = preset.hardness;
    roundness = preset.roundness;
    angle = preset.angle;
    randomDirection = preset.randomDirection.value_or(randomDirection);
    trackDirection = preset.trackDirection.value_or(trackDirection);
    alphaChange = preset.alphaChange.value_or(alphaChange);
    alphaValue = preset.alphaValue.value_or(alphaValue);
    totalAlpha = preset.totalAlpha.value_or(totalAlpha);
    setMode(keptMode);
    defaultSize = size;
    minimalSize = preset.minimalSize.value_or(1);
    previewType = preset.previewType.value_or("line");
}

void BaseBrush::exportSetting(BaseBrush& target) const {
    target.name = name;
    target.defaultSize = defaultSize;
    target.color = color;
    target.size = size;
    target.minimalSize = minimalSize;
    target.previewType = previewType;
    target.randomDirection = randomDirection;
    target.trackDirection = trackDirection;
    target.alphaChange = alphaChange;
    target.alphaValue = alphaValue;
    target.totalAlpha = totalAlpha;
    target.hardness = hardness;
    target.roundness = roundness;
    target.angle = angle;
    target.spacing = spacing;
    target.smoothing = smoothing;
    target.fillPaint = fillPaint;
    // Sets the blend too, which isn't copied above. For a mode other than "draw" or "erase" the
    // target keeps its own blend.
    target.setMode(mode);
}

BaseBrush BaseBrush::clone() const {
    BaseBrush copy;
    exportSetting(copy);
    return copy;
}

double BaseBrush::softness() const {
    // A hardness of 0.8 gives a rim of 0.2. From 1 up, the rim is 3 units wide whatever the size:
    // 0.1 of a stamp of 30.
    return hardness < 1 ? 1 - hardness : 3 / size;
}

void BaseBrush::apply(Shape& shape) const {
    if (std::holds_alternative<ShaderTip>(fillPaint)) {
        shape.setEffect(shader::filters::CIRCLE)->set("softness", softness());
    } else if (const auto* tips = std::get_if<std::vector<ImagePaint>>(&fillPaint)) {
        // One pick for the whole shape, so all stamps in one mesh share a picture. An empty list
        // leaves the fill as it was.
        if (!tips->empty()) fillWithImagePaint(shape, engine().random().pick(*tips).filename);
    } else {
        fillWithImagePaint(shape, std::get<ImagePaint>(fillPaint).filename);
    }
    shape.setFillColor(color);
    shape.setBlendMode(blendMode);
}

RectShape& BaseBrush::createDisplayObject(Group& parent, Vec2 position) const {
    RectShape& disc = shader::newCircle(parent, position, size * 0.5, 3 / size);
    if (isEraserMode()) {
        // Erasing goes by alpha, so the disc must be opaque to clear its middle fully, whatever
        // the brush colour's own alpha.
        disc.setFillColor({1, 1, 1, 1});
        disc.setBlendMode(ERASE_BLEND);
    } else {
        disc.setFillColor(color);
    }
    return disc;
}

void BaseBrush::setColor(std::string_view hex) {
    color = Color::fromHex(hex);
}

void BaseBrush::setSize(double newSize) {
    size = std::max(minimalSize, newSize);
}

void BaseBrush::setSizeScale(double factor) {
    // Works from defaultSize, so calls don't compound: with a default of 30, a factor of 2 and
    // then 0.5 gives 60 and then 15.
    size = std::max(minimalSize, defaultSize * factor);
    logger().debug(fmt::format("brush size {}", size));
}

double BaseBrush::getSize() const {
    // A size of 30 reads as 39 while erasing. The field itself stays 30, and the stamp distance is
    // worked out from that.
    return isEraserMode() ? size * 1.3 : size;
}

void BaseBrush::setMode(const std::string& newMode) {
    mode = newMode;
    if (newMode == "draw") blendMode = BlendMode::Normal;
    if (newMode == "erase") blendMode = ERASE_BLEND;
}

}  // namespace dz
