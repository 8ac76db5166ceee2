#pragma once

#include <limits>

#include "engine/display/display_object.h"
#include "engine/particles/particle_quads.h"

namespace dz {

/// How the particles of an EffectEmitter look and behave. Speeds are per second; a variation adds between nothing and
/// itself, except for angles, where it is the whole spread around the value.
struct ParticleType {
    /// Each particle takes one of them.
    std::vector<TextureRef> images;
    Vec2 imageSize{64, 64};
    /// Where on the picture's height the particle's position lies: 0 is the top.
    double yReference = 0.5;
    Color colorStart;
    BlendMode blendMode = BlendMode::Normal;
    Millis lifeTime = 2s;
    bool killOutsideScreen = false;

    double velocityStart = 0;
    double velocityVariation = 0;
    /// Added to the speed along the way, each frame.
    double velocityChange = 0;
    double directionVariation = 0;
    /// How hard it falls; negative rises.
    double weight = 0;

    double rotationStart = 0;
    double rotationVariation = 0;
    bool useEmitterRotation = true;
    bool autoOrientation = false;

    double scaleStart = 1;
    double scaleVariation = 0;
    double scaleInSpeed = 0;
    double scaleMax = std::numeric_limits<double>::infinity();

    double alphaStart = 1;
    double alphaVariation = 0;
    double alphaMax = 1;
    double fadeInSpeed = 0;
    /// Negative. It takes over from fading in once the delay is over; 0 never does.
    double fadeOutSpeed = 0;
    Millis fadeOutDelay{};
};

/// The live particles of one EffectEmitter. It lies in the group that they are drawn in, and adds nothing to that
/// group's size.
class ParticleField : public DisplayObject {
public:
    ParticleField();

    /// `heading` is in degrees clockwise from up. `scale` multiplies the particle's size, speed and weight.
    void spawn(std::shared_ptr<const ParticleType> type, Vec2 position, double heading, double scale);
    void clear() { particles_.clear(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Lets the particles play out, then removes the field.
    void removeWhenEmpty() { isOrphan_ = true; }

    std::optional<Rect> localBounds() const override { return std::nullopt; }
    void draw(Painter& painter, const Placement& placement) const override;

private:
    struct Particle {
        void advance();

        std::shared_ptr<const ParticleType> type;
        TextureRef image;
        Vec2 position;
        Vec2 velocity;
        double rotation = 0;
        double emitterScale = 1;
        double scale = 1;
        double alpha = 1;
        Millis age{};
    };

    void update();

    std::vector<Particle> particles_;
    bool isOrphan_ = false;
    mutable ParticleQuads quads_;
};

}  // namespace dz
