/*
 * Runs a continuous particle source from a frame callback connected at construction. Each update
 * moves and ages the particles that are out, erases the expired ones and only then adds new ones,
 * so a new particle is first drawn at age 0. Drawing works out size, rotation and colour from the
 * age alone.
 */
#include "engine/particles/emitter.h"

#include "engine/engine.h"

namespace dz {
namespace {

constexpr double STEP = toSeconds(FRAME_TIME);

double vary(double value, double variance) {
    return engine().random().between(value - variance, value + variance);
}

Color blend(const Color& a, const Color& b, double t) {
    return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)};
}

}  // namespace

Emitter::Emitter(const EmitterParams& params, TextureRef texture)
    : params(params), paint_{.blendMode = params.blendMode, .picture = {std::move(texture)}} {
    engine().onFrame(*this, [this] { update(); });
}

void Emitter::start() {
    // Only a stopped emitter has its time reset, so repeated calls cannot stretch a finite
    // duration.
    if (!std::exchange(isEmitting_, true)) elapsed_ = 0;
}

// The lifespan is held to at least one frame whatever the variance, because draw divides by it.
Emitter::Particle Emitter::makeParticle() const {
    return {.position = {vary(0, params.sourcePositionVariance.x), vary(0, params.sourcePositionVariance.y)},
            .velocity = Vec2{vary(params.speed, params.speedVariance), 0}.rotatedDegrees(
                vary(params.angle, params.angleVariance)),
            .lifespan = std::max(STEP, vary(params.particleLifespan, params.particleLifespanVariance)),
            .startSize = vary(params.startParticleSize, params.startParticleSizeVariance),
            .finishSize = vary(params.finishParticleSize, params.finishParticleSizeVariance),
            .startRotation = vary(params.rotationStart, params.rotationStartVariance),
            .finishRotation = vary(params.rotationEnd, params.rotationEndVariance)};
}

void Emitter::update() {
    for (Particle& particle : particles_) {
        particle.age += STEP;
        particle.velocity += params.gravity * STEP;
        particle.position += particle.velocity * STEP;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    if (!isEmitting_) return;
    // With 30 particles and a lifespan of 1, a frame earns 30 * STEP of a particle. The rest below
    // 1 carries over, but a particle that finds no room is still paid for, so no backlog bursts
    // out later.
    for (owed_ += STEP * params.maxParticles / std::max(STEP, params.particleLifespan); owed_ >= 1; --owed_) {
        if (particleCount() < params.maxParticles) particles_.push_back(makeParticle());
    }
    elapsed_ += STEP;
    // The test comes after the emission, so a duration of 0 still gets one frame of it.
    if (params.duration >= 0 && elapsed_ >= params.duration) stop();
}

void Emitter::draw(Painter& painter, const Placement& placement) const {
    for (const Particle& particle : particles_) {
        const double t = particle.age / particle.lifespan;
        const double size = std::lerp(particle.startSize, particle.finishSize, t);
        quads_.add(particle.position, {size, size}, std::lerp(particle.startRotation, particle.finishRotation, t),
                   blend(params.startColor, params.finishColor, t));
    }
    quads_.flush(painter, paint_, placement);
}

}  // namespace dz
