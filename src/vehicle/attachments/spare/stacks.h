#pragma once

#include "vehicle/attachments/particle_object.h"

// Exhaust stacks whose puffs trail behind in the level. No piece of the present catalogue uses them.
namespace dz {

/// Pale smoke.
class Stack1 final : public ParticleObject {
public:
    /// Without `particleImagePath`, the usual puff.
    Stack1(LevelContext& ctx, const ParticleObjectOptions& options, const std::string& particleImagePath = {});
};

/// Soot, which darkens what lies behind it.
class Stack2 final : public ParticleObject {
public:
    Stack2(LevelContext& ctx, const ParticleObjectOptions& options);
};

/// Bubbles.
class Stack3 final : public ParticleObject {
public:
    Stack3(LevelContext& ctx, const ParticleObjectOptions& options);
};

}  // namespace dz
