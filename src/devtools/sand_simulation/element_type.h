#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "devtools/sand_simulation/display_target.h"
#include "engine/core/color.h"

namespace dz {

class Element;

/// What a cell of the falling sand can hold. Sand and slime mould fall and pile; a particle flies until it meets
/// something and then turns into the element it carries; a spark of an explosion flickers out; boids flock.
enum class ElementType { EmptyCell, Stone, RigidStone, Sand, SlimeMold, Particle, ExplosionSpark, Boid };

inline constexpr std::array ELEMENT_TYPES{ElementType::EmptyCell,      ElementType::Stone,     ElementType::RigidStone,
                                          ElementType::Sand,           ElementType::SlimeMold, ElementType::Particle,
                                          ElementType::ExplosionSpark, ElementType::Boid};

/// The type's name in capitals, such as "SAND" or "EXPLOSIONSPARK".
std::string_view elementTypeName(ElementType type);
std::optional<ElementType> elementTypeNamed(std::string_view name);

/// A new element of the type for cell (x, y); the empty type gives the one shared empty cell, which keeps no cell. A
/// particle made so carries sand and is still.
std::shared_ptr<Element> createElementByMatrix(ElementType type, int x, int y, const DisplayTarget& target);
/// A particle for cell (x, y) that carries an element of the type in that colour, moving at the velocity.
std::shared_ptr<Element> createParticleByMatrix(ElementType contained, int x, int y, const DisplayTarget& target,
                                                Vec2 velocity, Color color, bool isIgnited = false);

}  // namespace dz
