#pragma once

#include "engine/core/color.h"
#include "engine/core/vec2.h"

namespace dz {

class DisplayObject;

/// How a liquid particle behaves. With none set it is plain water.
struct LiquidFlags {
    /// Holds together in drops.
    bool tensile = false;
    /// Grips its neighbours and the ground, and so heaps up.
    bool powder = false;
    /// Flows slowly.
    bool viscous = false;
    /// Meets only the shapes that the system's filter admits.
    bool fixtureContactFilter = false;
    /// Reports the objects that it meets.
    bool fixtureContactListener = false;
};

struct LiquidParticle {
    Vec2 position;
    Vec2 velocity;
    LiquidFlags flags;
    Color color;
    /// Seconds left to live; 0 or less at its making means for ever.
    double lifetime = 0;
    /// Kept by the system, only to compare: the object that it met last in the latest step.
    const DisplayObject* touched = nullptr;
};

}  // namespace dz
