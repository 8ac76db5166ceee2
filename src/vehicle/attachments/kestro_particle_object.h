#pragma once

#include "engine/particles/emitter.h"
#include "vehicle/attachments/emitter_attachment.h"

namespace dz {

/// A chimney sticker: it smokes while its vehicle is under power, and the smoke leans back with the speed.
class KestroParticleObject : public EmitterAttachment {
public:
    /// Throws when the emitter's file or a picture is missing.
    explicit KestroParticleObject(const EmitterDefinition& definition);

    Emitter& emitter() const { return emitter_; }

    void startPlay() override;
    void stopPlay() override;
    void scaleView(Vec2 factor) override;
    void clearSelf() override;

protected:
    /// Every frame, while it plays on a started vehicle.
    virtual void steer(const Train& vehicle);
    void setEmitting(bool isEmitting);

private:
    bool isLegal(const Train* vehicle) const;

    const EmitterParams emitterParams_;  ///< As the file has them.
    const double angle_;
    Emitter& emitter_;
    Subscription frame_;
};

/// A flame that burns straight out, while its vehicle is driven the way that it pushes.
class Jet final : public KestroParticleObject {
public:
    using KestroParticleObject::KestroParticleObject;

private:
    void steer(const Train& vehicle) override;
};

}  // namespace dz
