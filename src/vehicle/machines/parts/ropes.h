#pragma once

#include <string_view>

#include "engine/physics/joint.h"

// The pictures of a rig's ropes. They only show: joints do the holding.
namespace dz {

class DisplayObject;
class GodotJoint;
class GodotLoader;
class Shape;

/// Stretches an upright picture from one point of its parent to another.
void stretchRope(DisplayObject& picture, Vec2 from, Vec2 to);

/// A lying picture that repeats between the A anchors of two of a rig's joints. It does nothing when the rig lacks any
/// of the three.
class TiledRope {
public:
    TiledRope() = default;
    /// `line` is the value of the picture's setting "line".
    TiledRope(const GodotLoader& rig, std::string_view line, std::string_view fromJoint = "fake_line_joint1",
              std::string_view toJoint = "fake_line_joint2");

    bool exists() const { return picture_ && from_ && to_; }
    void update() const;

private:
    Handle<Shape> picture_;
    Handle<GodotJoint> from_, to_;
    double invWidth_ = 0;
};

}  // namespace dz
