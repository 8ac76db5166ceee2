#pragma once

#include "engine/display/group.h"
#include "engine/particles/particle_field.h"

namespace dz {

struct Emission {
    /// Particles a second.
    double rate = 10;
    /// Absent for no end.
    std::optional<Millis> duration;
    Millis delay{};
    /// Whether it begins again when its duration is over.
    bool loops = false;
};

/// Throws particles of one type from where it stands, the way it points (rotation 0 is up). They stay behind in the
/// group that they are drawn in when the emitter moves on. It is made stopped.
class EffectEmitter : public Group {
public:
    EffectEmitter(ParticleType type, Emission emission);

    /// Begins the emission afresh.
    void start();
    /// The particles of one second, at once.
    void burst();
    /// The particles that are out play on.
    void stop() { startTime_.reset(); }
    bool isEmitting() const { return startTime_.has_value(); }

    const ParticleType& type() const { return *type_; }
    /// For changing the particles made from now on. Do not keep the reference.
    ParticleType& editType();
    void setRate(double particlesPerSecond) { emission_.rate = particlesPerSecond; }
    /// Multiplies the size, speed and weight of the particles made from now on.
    void setParticleScale(double scale) { particleScale_ = scale; }
    /// Without one, particles are drawn in the group that holds the emitter, just below it.
    void setDrawParent(Group& parent) { drawParent_ = parent; }

    int particleCount() const { return field_ ? field_->particleCount() : 0; }
    void clearParticles();

protected:
    void onRemove() override;

private:
    void update();
    void emit(int count);
    ParticleField& field();

    std::shared_ptr<ParticleType> type_;
    Emission emission_;
    double particleScale_ = 1;
    std::optional<Millis> startTime_;
    /// The fraction of a particle that earlier frames have earned.
    double owed_ = 0;
    Handle<Group> drawParent_;
    Handle<ParticleField> field_;
};

/// Removes every EffectEmitter and all their particles, wherever they are.
void cleanUpParticleEffects();

}  // namespace dz
