/*
 * Throws mud in two mirrored sprays. The constructor makes one emitter for each side, and later
 * calls reach them by index, so the order of the sides must match the order in which the emitters
 * were added. Each splash aims both emitters afresh and starts them.
 */
#include "vehicle/attachments/splashing_mud.h"

#include "engine/engine.h"
#include "engine/render/texture_cache.h"

namespace dz {
namespace {

constexpr Vec2 NOZZLE{15, 50};
constexpr double REST_ANGLE = 45;
constexpr int MIN_SPREAD = 10;
constexpr int MAX_SPREAD = 25;
constexpr Emission BURST{.rate = 100, .duration = 200ms};
/// The first emitter throws to the right, the second to the left.
constexpr std::array<double, 2> SIDES{1, -1};

ParticleType clods() {
    return {.images = {textures().require("assets/images/particles/particle.png")},
            .imageSize = {128, 128},
            .colorStart = Color::fromHex("59361f"),
            .lifeTime = 1500ms,
            .killOutsideScreen = true,
            .velocityStart = 1350,
            .velocityVariation = 150,
            .weight = 3.6,
            .autoOrientation = true,
            .scaleStart = 0.1,
            .scaleVariation = 0.3,
            .fadeOutSpeed = -1,
            .fadeOutDelay = 250ms};
}

}  // namespace

SplashingMud::SplashingMud(LevelContext& ctx, const ParticleObjectOptions& options) : ParticleObject(ctx, options) {
    for (const double side : SIDES) {
        EffectEmitter& nozzle = addEmitter(clods(), BURST);
        // Mirroring x alone puts the nozzles at (15, 50) and (-15, 50).
        nozzle.setPosition(NOZZLE * Vec2{side, 1});
        nozzle.setRotation(REST_ANGLE * side);
    }
}

void SplashingMud::splash(double angle) {
    for (size_t i = 0; i < SIDES.size(); ++i) {
        // Each side draws its own spread, so the two may differ: at angle 0 the right one points
        // somewhere from 10 to 25 degrees and the left from -25 to -10.
        emitter(i).setRotation(angle + SIDES[i] * engine().random().integer(MIN_SPREAD, MAX_SPREAD));
        emitter(i).start();
    }
}

void SplashingMud::setMudColor(Color color) {
    for (size_t i = 0; i < SIDES.size(); ++i) emitter(i).editType().colorStart = color;
}

}  // namespace dz
