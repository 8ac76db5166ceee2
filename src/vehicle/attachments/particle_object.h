#pragma once

#include <vector>

#include "engine/particles/effect_emitter.h"
#include "vehicle/attachments/emitter_attachment.h"

namespace dz {

class LevelContext;

struct ParticleObjectOptions {
    /// The sticker that it stands for, and its offset from the emitter. The file's name is not used.
    EmitterDefinition sticker = {};
    /// Where the particles are drawn; without one, in the `particleParent` of the context's vehicle.
    Handle<Group> drawParent = {};
};

/// An attachment whose particles stay behind in the level. By itself it puffs gently while its vehicle stands, and
/// harder and leaning back while it drives.
class ParticleObject : public EmitterAttachment {
public:
    void startPlay() override;
    void stopPlay() override;
    void clearSelf() override;

    EffectEmitter& emitter(size_t index = 0) const { return *emitters_.at(index); }

protected:
    ParticleObject(LevelContext& ctx, const ParticleObjectOptions& options);

    /// Puts the view on the origin of its parent.
    void onCreate() override;
    EffectEmitter& addEmitter(ParticleType type, Emission emission);
    double angle() const { return angle_; }

private:
    /// The one that it rides on, else the context's.
    Train* vehicle() const;
    void steer();

    Handle<LevelContext> ctx_;
    Handle<Group> drawParent_;
    double angle_;
    std::vector<EffectEmitter*> emitters_;
    Subscription frame_;
};

}  // namespace dz
