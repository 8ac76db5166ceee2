/*
 * Drives emitters whose particles are drawn in another group, so that they do not move along with
 * the vehicle. A derived class adds the emitters before `onCreate`, which hands them their draw
 * parent. While playing, each frame sets the rotation and rate of the first emitter from the
 * vehicle's speed.
 */
#include "vehicle/attachments/particle_object.h"

#include "engine/engine.h"
#include "level/context/level_context.h"
#include "vehicle/train.h"

namespace dz {
namespace {

constexpr double MAX_TILT = 45;
/// From this drive speed on, the vehicle counts as working hard.
constexpr double BUSY_SPEED = 50;
constexpr double IDLE_RATE = 8;
constexpr double BUSY_RATE = 20;
constexpr double AUTO_OFFSET_INSET = 32;

}  // namespace

ParticleObject::ParticleObject(LevelContext& ctx, const ParticleObjectOptions& options)
    : ctx_(ctx), drawParent_(options.drawParent), angle_(options.sticker.rotation) {
    const EmitterDefinition& sticker = options.sticker;
    addView(sticker.imagePath, false);
    // Both automatic offsets come from the height: a view 100 high gives x = 50 and y = 50 - 32 =
    // 18.
    const double half = view().height() / 2;
    view().setPosition({sticker.offsetX.value_or(sticker.autoOffsetX ? half : 0),
                        sticker.offsetY.value_or(sticker.autoOffsetY ? half - AUTO_OFFSET_INSET : 0)});
}

void ParticleObject::onCreate() {
    setPosition(-view().position());
    // This waits until creation because finding the vehicle needs the chain of parents. With no
    // draw parent at all, the emitters are left as they are.
    if (!drawParent_ && vehicle()) drawParent_ = vehicle()->particleParent();
    if (!drawParent_) return;
    for (EffectEmitter* each : emitters_) each->setDrawParent(*drawParent_);
}

EffectEmitter& ParticleObject::addEmitter(ParticleType type, Emission emission) {
    return *emitters_.emplace_back(&add<EffectEmitter>(std::move(type), emission));
}

void ParticleObject::startPlay() {
    if (frame_.isActive()) return;
    // Only the first emitter is started, and there must be one, since `emitter()` throws on an
    // empty list. Stopping covers them all.
    emitter().start();
    frame_ = engine().onFrame(*this, [this] { steer(); });
}

void ParticleObject::stopPlay() {
    frame_.cancel();
    for (EffectEmitter* each : emitters_) each->stop();
}

void ParticleObject::clearSelf() {
    stopPlay();
    for (EffectEmitter* each : emitters_) each->clearParticles();
    removeSelf();
}

Train* ParticleObject::vehicle() const {
    if (Train* carrier = vehicleOf(*this)) return carrier;
    return ctx_ && ctx_->car ? ctx_->car->as<Train>() : nullptr;
}

void ParticleObject::steer() {
    const Train* train = vehicle();
    if (!train) return;
    emitter().setRotation(angle_ - MAX_TILT * train->getCurrentSpeedScale());
    // Direction does not matter here: a speed of 49 gives rate 8, and -50 gives 20.
    emitter().setRate(std::abs(train->getSpeed()) < BUSY_SPEED ? IDLE_RATE : BUSY_RATE);
}

}  // namespace dz
