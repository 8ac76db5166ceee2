/*
 * Runs an emitter from a file and adjusts it every frame to the vehicle that carries it.
 * `startPlay` subscribes to frames, `isLegal` lets a frame through only on a started vehicle that
 * has a body and counts this as its attachment, and `steer` then sets angle, speed and emission.
 * `Jet` replaces only that last step. The file's parameters are kept unchanged as the base for
 * every adjustment.
 */
#include "vehicle/attachments/kestro_particle_object.h"

#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "foundation/display/world.h"
#include "foundation/math/numbers.h"
#include "graphics/emitter_file.h"
#include "vehicle/train.h"

namespace dz {
namespace {

/// Degrees that the smoke leans at full speed, and at most.
constexpr double MAX_TILT = 65;
/// The smoke comes out as fast as the vehicle goes, within these.
constexpr double MIN_COUNTED_SPEED = -200;
constexpr double MAX_COUNTED_SPEED = 8000;
/// From the edge of the picture to the emitter, where the definition gives no offset.
constexpr Vec2 AUTO_OFFSET_MARGIN{-32, 64};
constexpr double JET_IGNITION_SPEED = 20;

}  // namespace

KestroParticleObject::KestroParticleObject(const EmitterDefinition& definition)
    : emitterParams_(readEmitterFile(definition.filename)),
      angle_(definition.rotation + emitterParams_.angle),
      emitter_(add<Emitter>(emitterParams_, textures().require(emitterTexturePath(definition.filename)))) {
    emitter_.stop();
    // It stays unseen until `setEmitting` first gets true, even though `startPlay` already starts
    // the emitter.
    emitter_.setVisible(false);
    addView(definition.imagePath, definition.viewVisible);
    // A view of 100 by 80 gives 50 - 32 = 18 across and 40 + 64 = 104 down.
    const Vec2 automatic = view().size() / 2 + AUTO_OFFSET_MARGIN;
    view().setPosition({definition.offsetX.value_or(definition.autoOffsetX ? automatic.x : 0),
                        definition.offsetY.value_or(definition.autoOffsetY ? automatic.y : 0)});
}

void KestroParticleObject::startPlay() {
    if (frame_.isActive()) return;
    emitter_.start();
    frame_ = engine().onFrame(*this, [this] {
        if (const Train* vehicle = vehicleOf(*this); isLegal(vehicle)) steer(*vehicle);
    });
}

void KestroParticleObject::stopPlay() {
    frame_.cancel();
    emitter_.stop();
}

void KestroParticleObject::scaleView(Vec2 factor) {
    EmitterAttachment::scaleView(factor);
    // Sizes are worked out from the file's values, and a mirroring factor must not make them
    // negative: a size of 20 at -1.5 becomes 30.
    for (const auto size : {&EmitterParams::startParticleSize, &EmitterParams::startParticleSizeVariance,
                            &EmitterParams::finishParticleSize, &EmitterParams::finishParticleSizeVariance}) {
        emitter_.params.*size = emitterParams_.*size * std::abs(factor.x);
    }
}

void KestroParticleObject::clearSelf() {
    stopPlay();
    removeSelf();
}

bool KestroParticleObject::isLegal(const Train* vehicle) const {
    return vehicle && vehicle->isStarted() && vehicle->isChildAttachment(*this) && vehicle->getBody().body();
}

void KestroParticleObject::steer(const Train& vehicle) {
    // The view's own rotation is taken off, so the lean is relative to the world and not to the
    // vehicle. At half speed on a view turned 10 degrees it is 32.5 - 10 = 22.5.
    const double lean = MAX_TILT * vehicle.getCurrentSpeedScale() - display::getWorldRotation(view());
    // In a mirrored emitter angles run the other way round.
    const int handedness = sign(getWorldScale(*this).x);
    emitter_.params.angle = angle_ - clamp(lean, -MAX_TILT, MAX_TILT) * handedness;

    setEmitting(vehicle.isPowering());
    if (!vehicle.isPowering()) return;
    // The clamp comes before the absolute value, so reversing counts for at most 200: -500 gives
    // 200, while 500 stays 500. The file's speed is the least used.
    const double speed = std::abs(clamp(vehicle.getLinearSpeed(), MIN_COUNTED_SPEED, MAX_COUNTED_SPEED));
    emitter_.params.speed = std::max(emitterParams_.speed, speed);
}

void KestroParticleObject::setEmitting(bool isEmitting) {
    if (!isEmitting) return emitter_.stop();
    emitter_.setVisible(true);
    emitter_.start();
}

void Jet::steer(const Train& vehicle) {
    // A mirrored jet pushes the other way: with a negative x scale, a speed of -25 counts as 25
    // and lights it, while 25 does not.
    setEmitting(vehicle.isPowering() && vehicle.getSpeed() * sign(xScale()) >= JET_IGNITION_SPEED);
}

}  // namespace dz
