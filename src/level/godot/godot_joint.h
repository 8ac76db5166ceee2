#pragma once

#include "engine/physics/joint.h"
#include "level/godot/records/records.h"

namespace dz {

class GodotLoader;

/// One joint of a scene export, owned by its loader. A "fake" one joins a rig to its vehicle, and has no physics joint
/// until `replaceFakeJoint` is told the vehicle's body.
class GodotJoint : public Owner {
public:
    /// `scale` is the scene's; a negative x mirrors anchors, axes and rotation limits. When a body is missing or has
    /// no physics, no joint is made.
    GodotJoint(godot::JointRecord record, const GodotLoader& loader, Vec2 scale = {1, 1});

    const std::string& name() const { return info_.name; }
    godot::JointKind type() const { return info_.type; }
    /// The physics joint, if there is one.
    Handle<Joint> getKestroJoint() const { return joint_; }
    DisplayObject* bodyA() const { return bodyA_.get(); }
    DisplayObject* bodyB() const { return bodyB_.get(); }
    /// True for a fake joint that has not been replaced.
    bool isFake() const { return isFake_; }
    /// In the bodies' space. Without a physics joint, both are the record's anchor on body A, wherever that is now.
    Vec2 getAnchorA() const;
    Vec2 getAnchorB() const;

    /// Joins the vehicle's body to the fake joint's part, as bodies A and B. Other kinds ignore it.
    void replaceFakeJoint(DisplayObject& body);
    /// Removes the physics joint.
    void removeSelf();

private:
    void correctAnchorsForTerrains();
    Vec2 pointAt(const DisplayObject& body, Vec2 offset) const;
    Vec2 axis() const;

    Handle<Joint> makeJoint(DisplayObject& a, DisplayObject& b) const;
    Handle<Joint> makePivot(DisplayObject& a, DisplayObject& b, Vec2 anchor) const;
    Handle<Joint> makePiston(DisplayObject& a, DisplayObject& b, Vec2 anchor) const;
    Handle<Joint> makeTouch(DisplayObject& a) const;
    Handle<Joint> makeGear(const GodotLoader& loader) const;
    Handle<Joint> withMotor(Handle<Joint> joint) const;
    Handle<Joint> withSpring(Handle<Joint> joint) const;

    godot::JointRecord info_;
    Vec2 scale_;
    Handle<DisplayObject> bodyA_;
    Handle<DisplayObject> bodyB_;
    Handle<Joint> joint_;
    bool isFake_;
    /// Where the record's anchor lay when the joint was created.
    Vec2 firstAnchor_;
};

}  // namespace dz
