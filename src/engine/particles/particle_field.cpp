/*
 * Holds thrown particles and plays them to their end. Spawning makes the random choices once;
 * after that, each frame advances the particles by the rates of their type and erases those that
 * are finished. Each particle shares ownership of its type, so the type lasts as long as they do.
 * An orphaned field removes itself, but only in an update that finds it empty.
 */
#include "engine/particles/particle_field.h"

#include "engine/engine.h"

namespace dz {
namespace {

constexpr double STEP = toSeconds(FRAME_TIME);
/// Units a second squared, at weight 1.
constexpr double GRAVITY = 600;
constexpr Vec2 UP{0, -1};

double upTo(double variation) {
    return engine().random().between(0, variation);
}
// The variation is the full width: 30 gives -15 to 15 here, but 0 to 30 in upTo.
double spread(double variation) {
    return engine().random().between(-variation / 2, variation / 2);
}

}  // namespace

ParticleField::ParticleField() {
    engine().onFrame(*this, [this] { update(); });
}

void ParticleField::spawn(std::shared_ptr<const ParticleType> type, Vec2 position, double heading, double scale) {
    const double direction = heading + spread(type->directionVariation);
    const double speed = (type->velocityStart + upTo(type->velocityVariation)) * scale;
    particles_.push_back(
        {.type = type,
         .image = type->images.empty() ? nullptr : engine().random().pick(type->images),
         .position = position,
         .velocity = UP.rotatedDegrees(direction) * speed,
         .rotation = type->rotationStart + (type->useEmitterRotation ? heading : 0) + spread(type->rotationVariation),
         .emitterScale = scale,
         .scale = type->scaleStart + upTo(type->scaleVariation),
         .alpha = std::min(type->alphaStart + upTo(type->alphaVariation), type->alphaMax)});
}

void ParticleField::Particle::advance() {
    age += FRAME_TIME;
    // The change is applied once a frame, not scaled by STEP. The floor stops a slowing particle
    // instead of sending it backwards: a speed of 3 with a change of -5 becomes 0.
    velocity = velocity.normalized() * std::max(0.0, velocity.length() + type->velocityChange * emitterScale);
    velocity.y += type->weight * emitterScale * GRAVITY * STEP;
    position += velocity * STEP;
    // Images point up at rotation 0, so a particle flying to the right is turned by 0 - (-90) = 90
    // degrees.
    if (type->autoOrientation) rotation = velocity.angleDegrees() - UP.angleDegrees();
    scale = std::clamp(scale + type->scaleInSpeed * STEP, 0.0, type->scaleMax);

    const bool isFadingOut = type->fadeOutSpeed != 0 && age > type->fadeOutDelay;
    // Both speeds are added, so a fade out needs a negative one.
    alpha = std::clamp(alpha + (isFadingOut ? type->fadeOutSpeed : type->fadeInSpeed) * STEP, 0.0, type->alphaMax);
    // Only a fade out ends the particle early; one that is fading in may also stand at 0.
    if (isFadingOut && alpha == 0) age = type->lifeTime;
}

void ParticleField::update() {
    if (particles_.empty()) {
        if (isOrphan_) removeSelf();
        return;
    }
    for (Particle& particle : particles_) particle.advance();
    // Positions are in the field's own space and must be brought to the stage before they are
    // compared with the screen. Only the position is tested, not the image's edges.
    const Transform toStage = contentTransform();
    const Rect screen = engine().screen().bounds();
    std::erase_if(particles_, [&](const Particle& particle) {
        return hasReached(particle.age, particle.type->lifeTime) ||
               (particle.type->killOutsideScreen && !screen.contains(toStage.apply(particle.position)));
    });
}

void ParticleField::draw(Painter& painter, const Placement& placement) const {
    Paint paint;
    for (const Particle& particle : particles_) {
        const ParticleType& type = *particle.type;
        // Neighbours with the same image and blend mode share one flush. The particles are not
        // sorted to make longer runs, which keeps the order in which they overlap.
        if (particle.image != paint.picture.texture || type.blendMode != paint.blendMode) {
            quads_.flush(painter, paint, placement);
            paint.picture.texture = particle.image;
            paint.blendMode = type.blendMode;
        }
        const Vec2 size = type.imageSize * particle.scale * particle.emitterScale;
        // The reference is the share of the height, from the top, that sits on the position. With
        // a height of 40 and a reference of 1, the centre lies 20 above it, turned along with the
        // particle.
        const Vec2 toCenter = Vec2{0, (0.5 - type.yReference) * size.y}.rotatedDegrees(particle.rotation);
        quads_.add(particle.position + toCenter, size, particle.rotation, type.colorStart.withAlpha(particle.alpha));
    }
    quads_.flush(painter, paint, placement);
}

}  // namespace dz
