#pragma once

#include "vehicle/attachments/particle_object.h"

namespace dz {

/// The two sprays of mud that a drill throws. Put it in place with `placeView`, then `splash`.
class SplashingMud final : public ParticleObject {
public:
    explicit SplashingMud(LevelContext& ctx, const ParticleObjectOptions& options = {});

    /// A new burst to either side of `angle`, in degrees clockwise from up.
    void splash(double angle);
    void startPlay() override { splash(0); }
    void setMudColor(Color color);
};

}  // namespace dz
