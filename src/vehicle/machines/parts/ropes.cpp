/*
 * Lays a picture between two points by centring it on their midpoint, fitting its length and
 * turning it along the line. `stretchRope` stretches the height, while `TiledRope` widens the
 * picture and raises the number of repeats to match.
 */
#include "vehicle/machines/parts/ropes.h"

#include "engine/display/shape.h"
#include "graphics/shader.h"
#include "level/godot/godot_joint.h"
#include "level/godot/godot_loader.h"
#include "vehicle/machines/parts/rig_parts.h"

namespace dz {

void stretchRope(DisplayObject& picture, Vec2 from, Vec2 to) {
    // The scale multiplies the height again, so it is divided out: 100 apart at a scale of 0.5
    // needs a height of 200.
    picture.setHeight(from.distanceTo(to) / std::abs(picture.yScale()));
    picture.setPosition(lerp(from, to, 0.5));
    // The picture's length runs along y, a quarter turn from the line's angle.
    picture.setRotation((to - from).angleDegrees() + 90);
}

TiledRope::TiledRope(const GodotLoader& rig, std::string_view line, std::string_view fromJoint,
                     std::string_view toJoint)
    : picture_(dynamic_cast<Shape*>(objectWithCustomData(rig, "line", line))),
      from_(rig.jointWithUniqueName(fromJoint)),
      to_(rig.jointWithUniqueName(toJoint)) {
    if (!exists()) return;
    picture_->setEffect(shader::filters::TILING);
    // Taken before `update` changes the width, so it stands for one tile: from 50 wide, a length
    // of 200 gives 200 / 50 = 4 repeats.
    invWidth_ = 1 / picture_->width();
}

void TiledRope::update() const {
    if (!exists()) return;
    const Vec2 from = from_->getAnchorA(), to = to_->getAnchorA();
    const double length = from.distanceTo(to) / std::abs(picture_->xScale());
    picture_->setWidth(length);
    picture_->setPosition(lerp(from, to, 0.5));
    picture_->setRotation((to - from).angleDegrees());
    // A glow may be standing in for the tiling just now.
    if (Effect* effect = picture_->effect(); effect && effect->has("tilingX")) {
        effect->set("tilingX", length * invWidth_);
    }
}

}  // namespace dz
