#pragma once

#include <utility>

#include "engine/physics/body.h"
#include "engine/physics/fixture.h"

namespace dz {

/// What a road block's body is: its kind, and the stuff that every one of its fixtures is made of.
struct RoadBody {
    BodyType type = BodyType::Static;
    double density = 0.2;
    double friction = 1;
    double bounce = 0.2;
    CollisionFilter filter{};

    /// A fixture of this stuff in the given shape.
    Fixture fixture(FixtureShape shape) const {
        return {
            .shape = std::move(shape), .density = density, .friction = friction, .bounce = bounce, .filter = filter};
    }
};

}  // namespace dz
