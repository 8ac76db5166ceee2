#pragma once

#include "engine/display/display_object.h"
#include "engine/particles/liquid_solver.h"
#include "engine/particles/particle_quads.h"

namespace dz {

/// A liquid particle has begun to touch an object.
struct LiquidContact {
    Handle<DisplayObject> object;
    /// The particle's centre.
    Vec2 position;
};

/// A body of liquid particles that flows among the physics world's solid shapes, and is drawn in one call.
/// Its points are in the world's space, so leave it at its parent's origin. It adds nothing to that parent's size, and
/// stands still while the world is paused.
class LiquidSystem : public DisplayObject {
public:
    /// Beyond this many, the oldest go.
    static constexpr int MAX_PARTICLES = 6000;

    LiquidSystem(const LiquidSettings& settings, TextureRef image, double imageRadius);

    void createParticle(const LiquidParticle& particle);
    /// Each fills a shape around the pattern's position with copies of it.
    void createBoxGroup(const LiquidParticle& pattern, Vec2 halfSize);
    void createCircleGroup(const LiquidParticle& pattern, double radius);
    /// Answers how many went.
    int destroyParticles(const Rect& box);
    /// The centres of the particles that the segment crosses, in no order.
    std::vector<Vec2> rayCast(Vec2 from, Vec2 to) const;

    std::span<const LiquidParticle> particles() const { return particles_; }
    bool isPaused() const { return isPaused_; }
    void setPaused(bool isPaused) { isPaused_ = isPaused; }
    /// Neither it nor the world is paused.
    bool isFlowing() const;

    /// For particles with `fixtureContactListener`, after the step: listeners may change anything.
    Signal<const LiquidContact&> onContact;

    std::optional<Rect> localBounds() const override { return std::nullopt; }
    void draw(Painter& painter, const Placement& placement) const override;

private:
    void fill(const LiquidParticle& pattern, Vec2 halfSize, double radius);
    void step();
    std::vector<LiquidContact> takeNewContacts();

    LiquidSolver solver_;
    /// Oldest first.
    std::vector<LiquidParticle> particles_;
    bool isPaused_ = false;
    Paint paint_;
    double imageRadius_;
    mutable ParticleQuads quads_;
};

}  // namespace dz
