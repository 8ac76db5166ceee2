/*
 * Converts lengths between content units, in double precision, and Box2D's metres, in single;
 * values already in SI units, such as gravity, normals and forces, pass through unscaled with only
 * their type changed.
 */
#pragma once

#include "engine/physics/physics.h"

#include <box2d/b2_math.h>

namespace dz {

inline float toMetres(double units) {
    return float(units / Physics::UNITS_PER_METRE);
}
inline b2Vec2 toMetres(Vec2 units) {
    return {toMetres(units.x), toMetres(units.y)};
}
inline double toUnits(float metres) {
    return metres * Physics::UNITS_PER_METRE;
}
inline Vec2 toUnits(b2Vec2 metres) {
    return {toUnits(metres.x), toUnits(metres.y)};
}

/// For what is SI on both sides.
inline b2Vec2 unscaled(Vec2 v) {
    return {float(v.x), float(v.y)};
}
inline Vec2 unscaled(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace dz
