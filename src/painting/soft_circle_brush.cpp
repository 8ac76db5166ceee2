/*
 * Creates the soft disc for a sample of a stroke, in the brush's colour or as an eraser.
 */
#include "painting/soft_circle_brush.h"

#include "config/layout.h"
#include "engine/core/error.h"
#include "engine/display/rect_shape.h"
#include "graphics/shader.h"
#include "painting/base_brush.h"

namespace dz {

// size reads defaultSize, so defaultSize has to stay declared before it in the class.
SoftCircleBrush::SoftCircleBrush(std::optional<double> radius, std::optional<Color> tint)
    : color(tint.value_or(Color{0, 0, 0, 0.7})), defaultSize(ppi(30)), size(radius.value_or(defaultSize)) {}

RectShape& SoftCircleBrush::createDisplayObject(Group& parent, Vec2 position) const {
    // A share of the radius that shrinks as the brush grows, which keeps the rim's width: 0.15 at
    // radius 10, 0.05 at radius 30.
    const double softness = 1.5 / size;
    if (isEraserMode()) {
        RectShape& disc = shader::newCircle(parent, position, 1.3 * size, softness);
        disc.setFillColor({1, 1, 1, 1});
        disc.setBlendMode(ERASE_BLEND);
        return disc;
    }
    RectShape& disc = shader::newCircle(parent, position, size, softness);
    disc.setFillColor(color);
    return disc;
}

void SoftCircleBrush::setColor(std::string_view hex) {
    color = Color::fromHex(hex);
}

void SoftCircleBrush::setMode(std::string_view name) {
    // Checked before the assignment, so a wrong name leaves mode as it was.
    require(name == "draw" || name == "erase", "Invalid brush mode {}", name);
    mode = name == "draw" ? Mode::Draw : Mode::Erase;
}

}  // namespace dz
