#pragma once

#include "engine/display/container.h"
#include "engine/physics/physics.h"
#include "support/engine/engine_test.h"

namespace dz {

class PhysicsTest : public EngineTest {
protected:
    static DisplayObject& add(Vec2 position, BodyType type, const std::vector<Fixture>& fixtures) {
        auto& object = stage().add<Group>();
        object.setPosition(position);
        physics().addBody(object, type, fixtures);
        return object;
    }

    /// One metre square, so one kilogram.
    static DisplayObject& crate(Vec2 position, BodyType type = BodyType::Dynamic) {
        return add(position, type, {{.shape = FixtureBox{80, 80}, .bounce = 0}});
    }

    /// Its top is at y = 0.
    static DisplayObject& floor() {
        return add({0, 50}, BodyType::Static, {{.shape = FixtureBox{5000, 50}, .bounce = 0}});
    }
};

}  // namespace dz
