#pragma once

#include <string_view>

#include "vehicle/attachments/emitter_attachment.h"

namespace dz {

class LevelContext;
class SpineAnimation;

/// Lights an exhaust pipe's flame: "dianhuo" once, then "fire" for as long as it is left alone.
void ignitePipe(SpineAnimation& pipe);

/// An exhaust pipe that flames while its vehicle is driven the way that it pushes. It is placed by one of its parts.
class SpineGroupPlayer final : public EmitterAttachment {
public:
    /// Throws when the skeleton cannot be loaded, or shows no part named `anchorSlot`.
    SpineGroupPlayer(LevelContext& ctx, std::string_view spine, std::string_view anchorSlot);

    SpineAnimation& skeleton() const { return skeleton_; }

    void startPlay() override;
    void stopPlay() override;

private:
    void rest();
    void update();

    Handle<LevelContext> ctx_;
    SpineAnimation& skeleton_;
    bool isPlaying_ = false;
};

}  // namespace dz
