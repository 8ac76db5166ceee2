/*
 * Translates element types to names and back, and builds the element that belongs to a type. The
 * search by name compares against the names the switch hands out, so a spelling is written in one
 * place, but a type is found only if ELEMENT_TYPES lists it too. The factories are given no
 * matrix: putting the result in a cell is left to the caller, as when a particle lands.
 */
#include "devtools/sand_simulation/element_type.h"

#include "devtools/sand_simulation/boid.h"
#include "devtools/sand_simulation/color_constants.h"
#include "devtools/sand_simulation/explosion_spark.h"
#include "devtools/sand_simulation/particle.h"
#include "devtools/sand_simulation/solids.h"

namespace dz {

std::string_view elementTypeName(ElementType type) {
    switch (type) {
        case ElementType::EmptyCell: return "EMPTYCELL";
        case ElementType::Stone: return "STONE";
        case ElementType::RigidStone: return "RIGIDSTONE";
        case ElementType::Sand: return "SAND";
        case ElementType::SlimeMold: return "SLIMEMOLD";
        case ElementType::Particle: return "PARTICLE";
        case ElementType::ExplosionSpark: return "EXPLOSIONSPARK";
        case ElementType::Boid: return "BOID";
    }
    return "";
}

// The match is exact, capitals included: "SAND" gives ElementType::Sand, "sand" gives nullopt.
std::optional<ElementType> elementTypeNamed(std::string_view name) {
    for (const ElementType type : ELEMENT_TYPES) {
        if (elementTypeName(type) == name) return type;
    }
    return std::nullopt;
}

std::shared_ptr<Element> createElementByMatrix(ElementType type, int x, int y, const DisplayTarget& target) {
    switch (type) {
        case ElementType::EmptyCell: return EmptyCell::getInstance();
        case ElementType::Stone: return std::make_shared<Stone>(x, y, target);
        case ElementType::RigidStone: return std::make_shared<RigidStone>(x, y, target);
        case ElementType::Sand: return std::make_shared<Sand>(x, y, target);
        case ElementType::SlimeMold: return std::make_shared<SlimeMold>(x, y, target);
        case ElementType::Particle:
            return createParticleByMatrix(ElementType::Sand, x, y, target, {},
                                          getColorForElementType(ElementType::Sand));
        case ElementType::ExplosionSpark: return std::make_shared<ExplosionSpark>(x, y, target);
        case ElementType::Boid: return std::make_shared<Boid>(x, y, target);
    }
    // Reached only by a value outside the enumerators. The shared empty cell keeps the result from
    // being null, and Particle::becomeContained uses it without a check.
    return EmptyCell::getInstance();
}

std::shared_ptr<Element> createParticleByMatrix(ElementType contained, int x, int y, const DisplayTarget& target,
                                                Vec2 velocity, Color color, bool isIgnited) {
    return std::make_shared<Particle>(contained, x, y, target, velocity, color, isIgnited);
}

}  // namespace dz
