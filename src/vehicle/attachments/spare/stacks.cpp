/*
 * Sets up three particle objects that give off smoke, soot or bubbles without pause. Each
 * constructor builds a particle type and hands it to the base class with one shared looping
 * emission. Soot starts from the smoke settings, so a change to those reaches both, while bubbles
 * have settings of their own. Soot and bubbles turn their emitter to the object's angle once, at
 * construction.
 */
#include "vehicle/attachments/spare/stacks.h"

#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/render/texture_cache.h"

namespace dz {
namespace {

constexpr Emission STEADY{.rate = 10, .loops = true};

std::vector<TextureRef> pictures(std::initializer_list<std::string_view> names) {
    std::vector<TextureRef> loaded;
    for (const std::string_view name : names) {
        loaded.push_back(textures().require(image(fmt::format("/scene/particle/{}.png", name))));
    }
    return loaded;
}

ParticleType smoke(std::vector<TextureRef> puffs) {
    // Picture size and starting speed both take the layout's factor, so they shrink together: at a
    // factor of 0.5 a puff is 224 wide and starts at 450.
    return {.images = std::move(puffs),
            .imageSize = Vec2{448, 448} * layout().IPAD_PRO,
            .lifeTime = 1500ms,
            .killOutsideScreen = true,
            .velocityStart = 900 * layout().IPAD_PRO,
            .velocityChange = -3,
            .weight = -1,
            .rotationVariation = 360,
            .scaleStart = 0.1,
            .scaleInSpeed = 1,
            .scaleMax = 1,
            .alphaStart = 0.3,
            .fadeInSpeed = 0.5,
            .fadeOutSpeed = -0.5,
            .fadeOutDelay = 350ms};
}

ParticleType soot() {
    ParticleType type = smoke(pictures({"test-smoke-2", "test-smoke-3", "test-smoke-3-1"}));
    type.blendMode = BlendMode::Multiply;
    type.directionVariation = 5;
    type.fadeInSpeed = 1;
    return type;
}

ParticleType bubbles() {
    return {.images = pictures({"equips-qipao-1", "equips-qipao-2", "equips-qipao-3", "equips-qipao-4"}),
            .imageSize = {64, 64},
            .lifeTime = 3000ms,
            .killOutsideScreen = true,
            .velocityStart = 1200,
            .velocityChange = -3,
            .directionVariation = 30,
            .weight = -1,
            .rotationVariation = 360,
            .scaleStart = 2,
            .scaleInSpeed = -1.5,
            .alphaStart = 0.7,
            .fadeInSpeed = 2,
            .fadeOutSpeed = -2,
            .fadeOutDelay = 200ms};
}

}  // namespace

Stack1::Stack1(LevelContext& ctx, const ParticleObjectOptions& options, const std::string& particleImagePath)
    : ParticleObject(ctx, options) {
    // An empty path picks the one default puff; otherwise the given picture is the only one used.
    addEmitter(smoke(particleImagePath.empty() ? pictures({"test-smoke-3-1"})
                                               : std::vector{textures().require(particleImagePath)}),
               STEADY);
}

Stack2::Stack2(LevelContext& ctx, const ParticleObjectOptions& options) : ParticleObject(ctx, options) {
    addEmitter(soot(), STEADY).setRotation(angle());
}

// Only the sticker is passed on, so the other options keep their defaults here.
Stack3::Stack3(LevelContext& ctx, const ParticleObjectOptions& options) : ParticleObject(ctx, {options.sticker}) {
    addEmitter(bubbles(), STEADY).setRotation(angle());
}

}  // namespace dz
