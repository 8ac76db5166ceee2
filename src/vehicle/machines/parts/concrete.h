#pragma once

#include "engine/core/rect.h"
#include "engine/particles/liquid_particle.h"

namespace dz {

class Group;
class LiquidSystem;

}  // namespace dz

// What concrete is like, wet and set.
namespace dz::concrete {

LiquidSystem& addSystem(Group& layer);
/// One that lies still.
LiquidParticle particleAt(Vec2 position);

/// For an object of a level, this is in the space of the liquids.
Rect boxInParent(const DisplayObject& region);
/// Puts paving just behind the region, in the shape that the wet concrete has there now. It stays with the level.
void pave(DisplayObject& region, const LiquidSystem& wet);

}  // namespace dz::concrete
