#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace dz {

/// Pulls one point of an object's body about by a touch joint, which goes with it. Points are in the object's parent.
class PhysicObjectTranslator {
public:
    static constexpr double DEFAULT_FORCE = 9999999;

    /// Takes hold at `point`, or else at the object's position.
    explicit PhysicObjectTranslator(DisplayObject& object, std::optional<Vec2> point = {},
                                    double maxForce = DEFAULT_FORCE)
        : object_(object),
          initPos_(point.value_or(object.position())),
          touchJoint_(physics().newTouchJoint(object, initPos_)) {
        setMaxForce(maxForce);
    }
    PhysicObjectTranslator(const PhysicObjectTranslator&) = delete;
    PhysicObjectTranslator& operator=(const PhysicObjectTranslator&) = delete;
    ~PhysicObjectTranslator() {
        if (touchJoint_) touchJoint_->removeSelf();
    }

    DisplayObject* getObject() const { return object_.get(); }
    void pause() { setMaxForce(0); }
    void resume() { setMaxForce(DEFAULT_FORCE); }
    /// From where it took hold.
    void translate(Vec2 offset) { translateTo(initPos_ + offset); }
    void translateTo(Vec2 point) {
        if (touchJoint_) touchJoint_->setTarget(point);
    }

private:
    void setMaxForce(double force) {
        if (touchJoint_) touchJoint_->setMaxForce(force);
    }

    Handle<DisplayObject> object_;
    Vec2 initPos_;
    Handle<Joint> touchJoint_;
};

}  // namespace dz
