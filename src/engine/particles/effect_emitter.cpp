/*
 * Spawns particles at a steady rate once started, or all at once in a burst. Each frame turns the
 * rate into a whole count, and emit places that many in a separate field, which stays after the
 * emitter is removed until it is empty. Emitters and fields alike are removed by the clean-up
 * signal.
 */
#include "engine/particles/effect_emitter.h"

#include "engine/engine.h"

namespace dz {
namespace {

struct ParticleEffects {
    Signal<> onCleanUp;
};

void removeAtCleanUp(DisplayObject& object) {
    engine().service<ParticleEffects>().onCleanUp.connect(object, [&object] { object.removeSelf(); });
}

}  // namespace

void cleanUpParticleEffects() {
    engine().service<ParticleEffects>().onCleanUp.emit();
}

EffectEmitter::EffectEmitter(ParticleType type, Emission emission)
    : type_(std::make_shared<ParticleType>(std::move(type))), emission_(emission) {
    engine().onFrame(*this, [this] { update(); });
    removeAtCleanUp(*this);
}

void EffectEmitter::start() {
    startTime_ = engine().now() + emission_.delay;
    owed_ = 0;
}

void EffectEmitter::burst() {
    stop();
    // Here the rate is a number of particles, not a number per second.
    emit(static_cast<int>(std::lround(emission_.rate)));
}

ParticleType& EffectEmitter::editType() {
    // Live particles keep the type that they were made with.
    if (type_.use_count() > 1) type_ = std::make_shared<ParticleType>(*type_);
    return *type_;
}

void EffectEmitter::clearParticles() {
    if (field_) field_->clear();
}

void EffectEmitter::onRemove() {
    if (field_) field_->removeWhenEmpty();
}

void EffectEmitter::update() {
    if (!startTime_ || !hasReached(engine().now(), *startTime_)) return;
    owed_ += emission_.rate * toSeconds(FRAME_TIME);
    // Fractions carry over: at 1.5 a frame the counts run 1, 2, 1, 2. The small term keeps a sum
    // such as 0.9999999999 from coming out one short.
    const int count = static_cast<int>(owed_ + 1e-9);
    owed_ -= count;
    emit(count);
    if (emission_.duration && hasReached(engine().now(), *startTime_ + *emission_.duration)) {
        startTime_ = emission_.loops ? std::optional(engine().now() + emission_.delay) : std::nullopt;
    }
}

ParticleField& EffectEmitter::field() {
    Group& home = drawParent_ ? *drawParent_ : *parent();
    // A changed home gets a new field; the old one stays until its particles are gone.
    if (!field_ || field_->parent() != &home) {
        if (field_) field_->removeWhenEmpty();
        field_ = home.add<ParticleField>();
        removeAtCleanUp(*field_);
        if (&home == parent()) home.insert(home.indexOf(*this), *field_);
    }
    return *field_;
}

void EffectEmitter::emit(int count) {
    if (count <= 0 || isRemoved()) return;
    ParticleField& particles = field();
    const Vec2 origin = particles.contentToLocal(localToContent());
    // Subtracting the two converted points leaves only the direction of the emitter's up, and
    // adding 90 makes straight up a heading of 0.
    const double heading = (particles.contentToLocal(localToContent({0, -1})) - origin).angleDegrees() + 90;
    for (int i = 0; i < count; ++i) particles.spawn(type_, origin, heading, particleScale_);
}

}  // namespace dz
