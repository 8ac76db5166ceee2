#pragma once

#include "engine/display/display_object.h"
#include "engine/particles/particle_quads.h"

namespace dz {

/// What an emitter file holds. Each variance spreads its value to both sides. Times are in seconds.
struct EmitterParams {
    /// The rate is such that this many are alive at once.
    int maxParticles = 30;
    double particleLifespan = 1;
    double particleLifespanVariance = 0;
    /// How long each start emits; negative for ever.
    double duration = -1;
    Vec2 sourcePositionVariance;
    /// Degrees clockwise from the x axis: -90 is up.
    double angle = -90;
    double angleVariance = 0;
    double speed = 100;
    double speedVariance = 0;
    Vec2 gravity;
    double startParticleSize = 32;
    double startParticleSizeVariance = 0;
    double finishParticleSize = 32;
    double finishParticleSizeVariance = 0;
    double rotationStart = 0;
    double rotationStartVariance = 0;
    double rotationEnd = 0;
    double rotationEndVariance = 0;
    Color startColor;
    Color finishColor;
    BlendMode blendMode = BlendMode::Normal;
};

/// A steady source of particles that each go evenly from a start size and colour to a finish. The particles live in the
/// emitter's own coordinates, and add nothing to its parent's size. It starts as soon as it is made.
class Emitter : public DisplayObject {
public:
    Emitter(const EmitterParams& params, TextureRef texture);

    /// Harmless while it runs.
    void start();
    /// The particles that are out live on.
    void stop() { isEmitting_ = false; }
    bool isEmitting() const { return isEmitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    std::optional<Rect> localBounds() const override { return std::nullopt; }
    void draw(Painter& painter, const Placement& placement) const override;

    /// A change holds for the particles made from then on.
    EmitterParams params;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        double lifespan = 0;
        double startSize = 0;
        double finishSize = 0;
        double startRotation = 0;
        double finishRotation = 0;
        double age = 0;
    };

    void update();
    Particle makeParticle() const;

    Paint paint_;
    std::vector<Particle> particles_;
    bool isEmitting_ = true;
    double elapsed_ = 0;
    /// The fraction of a particle that earlier frames have earned.
    double owed_ = 1;
    mutable ParticleQuads quads_;
};

}  // namespace dz
