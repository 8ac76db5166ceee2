#include "engine/particles/liquid_solver.h"

namespace dz {
namespace {

constexpr int STEPS_PER_FRAME = 4;
constexpr double MAX_SPEED = 1800;
/// In strides: how far a particle feels its neighbours.
constexpr double NEIGHBOURHOOD = 1.5;
/// The most that being pushed may add to a particle's speed in one step. Particles born on one spot then ooze apart
/// instead of exploding.
constexpr double MAX_SPEED_GAIN = 25;
/// The share of their gap that tensile neighbours close in a step.
constexpr double TENSION = 0.004;
/// The share of their difference in velocity that neighbours lose in a step: head on for all, in any direction at full
/// viscous strength.
constexpr double DAMPING = 0.08;
constexpr double VISCOSITY = 0.1;
/// The friction coefficient at full powder strength.
constexpr double POWDER_FRICTION = 4;
constexpr double GOLDEN_ANGLE = 137.508;

Vec2 limited(Vec2 v, double maxLength) {
    return v.lengthSquared() > maxLength * maxLength ? v.normalized() * maxLength : v;
}

/// The part of a slide along a surface that friction can take back, given how hard the surface pushed.
Vec2 gripOf(Vec2 slide, Vec2 normal, double maxGrip) {
    return limited(slide - normal * slide.dot(normal), maxGrip);
}

/// Of a powder particle. A viscous powder is a wet one, which slumps.
double frictionOf(const LiquidParticle& particle, const LiquidSettings& settings) {
    const double dryness = particle.flags.viscous ? 1 - settings.viscousStrength : 1;
    return POWDER_FRICTION * settings.powderStrength * dryness;
}

}  // namespace

void LiquidSolver::advance(std::span<LiquidParticle> particles, Vec2 gravity, double seconds) {
    goals_.clear();
    for (const LiquidParticle& particle : particles) goals_.push_back(particle.position);
    hash_.rebuild(goals_, NEIGHBOURHOOD * settings_.stride());
    hash_.findPairs(pairs_);
    const LiquidReach reach{settings_.radius + settings_.stride(), seconds};
    findLiquidWalls(particles, hash_, reach, settings_.filter, walls_);
    leashes_.clear();
    for (const LiquidParticle& p : particles) leashes_.push_back({p.position, reach.of(p) - settings_.radius});

    const double step = seconds / STEPS_PER_FRAME;
    const Vec2 fall = gravity * settings_.gravityScale * step;
    for (int i = 0; i < STEPS_PER_FRAME; ++i) {
        for (auto goal = goals_.begin(); LiquidParticle & particle : particles) {
            particle.velocity = limited(particle.velocity + fall, MAX_SPEED);
            *goal++ = particle.position + particle.velocity * step;
        }
        separate(particles);
        keepOutOfWalls(particles, step);
        for (auto goal = goals_.begin(); LiquidParticle & particle : particles) {
            particle.velocity =
                limited((*goal - particle.position) / step, particle.velocity.length() + MAX_SPEED_GAIN);
            particle.position = *goal++;
        }
        shareVelocities(particles);
    }
}

void LiquidSolver::separate(std::span<const LiquidParticle> particles) {
    const double stride = settings_.stride();
    for (const auto [a, b] : pairs_) {
        const Vec2 apart = goals_[b] - goals_[a];
        const double distance = apart.length(), overlap = stride - distance;
        const Vec2 normal = distance > 1e-9 ? apart / distance : Vec2{1, 0}.rotatedDegrees(GOLDEN_ANGLE * (a + 2 * b));

        Vec2 push;
        if (overlap > 0) {
            push = normal * overlap;
            if (particles[a].flags.powder && particles[b].flags.powder) {
                push -= gripOf(apart - (particles[b].position - particles[a].position), normal,
                               frictionOf(particles[a], settings_) * overlap);
            }
        } else if (particles[a].flags.tensile && particles[b].flags.tensile) {
            push = normal * (TENSION * overlap);
        }
        goals_[a] -= push / 2;
        goals_[b] += push / 2;
    }
}

void LiquidSolver::keepOutOfWalls(std::span<const LiquidParticle> particles, double seconds) {
    for (auto goal = goals_.begin(); const Leash& leash : leashes_) {
        *goal = leash.origin + limited(*goal - leash.origin, leash.length);
        ++goal;
    }
    for (LiquidWall& wall : walls_) {
        Vec2& goal = goals_[wall.particle];
        const double depth = wall.offset + settings_.radius - wall.normal.dot(goal);
        if (depth <= 0) continue;
        wall.wasTouched = true;
        goal += wall.normal * depth;
        if (const LiquidParticle& particle = particles[wall.particle]; particle.flags.powder) {
            const Vec2 slide = goal - particle.position - wall.velocity * seconds;
            goal -= gripOf(slide, wall.normal, frictionOf(particle, settings_) * depth);
        }
    }
}

void LiquidSolver::shareVelocities(std::span<LiquidParticle> particles) {
    for (const auto [i, j] : pairs_) {
        LiquidParticle &a = particles[i], &b = particles[j];
        const Vec2 apart = b.position - a.position, difference = b.velocity - a.velocity;
        Vec2 shared = apart * (DAMPING * difference.dot(apart) / (apart.lengthSquared() + 1e-9));
        if (a.flags.viscous && b.flags.viscous) shared += difference * (VISCOSITY * settings_.viscousStrength);
        a.velocity += shared / 2;
        b.velocity -= shared / 2;
    }
}

}  // namespace dz
