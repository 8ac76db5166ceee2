/*
 * Maps an element type to a fixed palette and picks one of its colours with the engine's random
 * generator, so repeated calls for one type can differ.
 */
#include "devtools/sand_simulation/color_constants.h"

#include <span>

#include "engine/engine.h"

namespace dz {
namespace {

constexpr double STONE_GREY = 150.0 / 255;

const Color SAND_COLORS[] = {Color::rgb(0xfde3c5), Color::rgb(0xffedc8), Color::rgb(0xeecdad)};
const Color STONE_COLORS[] = {Color::grey(STONE_GREY)};
const Color SLIME_COLORS[] = {Color::rgb(0x8fc43a), Color::rgb(0x6fae2c), Color::rgb(0xa9d65a)};
const Color SPARK_COLORS[] = {Color::rgb(0xff7a1a), Color::rgb(0xffb020), Color::rgb(0xffe04a)};
const Color BOID_COLORS[] = {Color::rgb(0x2f6fe0), Color::rgb(0x4a8cf0)};
const Color EMPTY_COLORS[] = {Color{0, 0, 0, 0}};

// The spans point into the constant arrays above and stay valid after the return. Types without a
// case of their own end at the transparent palette.
std::span<const Color> colorsOf(ElementType type) {
    switch (type) {
        case ElementType::Sand:
        case ElementType::Particle: return SAND_COLORS;
        case ElementType::SlimeMold: return SLIME_COLORS;
        case ElementType::ExplosionSpark: return SPARK_COLORS;
        case ElementType::Boid: return BOID_COLORS;
        case ElementType::Stone:
        case ElementType::RigidStone: return STONE_COLORS;
        case ElementType::EmptyCell: break;
    }
    return EMPTY_COLORS;
}

}  // namespace

Color getColorForElementType(ElementType type) {
    const std::span<const Color> colors = colorsOf(type);
    // Both bounds are inclusive, hence the - 1: three colours give indexes 0 to 2. A palette must
    // not be empty.
    return colors[engine().random().integer(0, static_cast<int>(colors.size()) - 1)];
}

}  // namespace dz
