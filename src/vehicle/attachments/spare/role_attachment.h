#pragma once

#include <string>
#include <string_view>

#include "level/role/game_role.h"

namespace dz {

class SpineAnimation;

/// Where a sticker was put.
struct StickerPlacement {
    std::string brickName;
    Vec2 position;
    double scale = 1;
};

/// An animated sticker as a game role, for a host that wants to give it actions. Its parent owns it.
class RoleAttachment final : public GameRole {
public:
    /// `kind` is one of "airscrew1" to "airscrew3", "light_green", "light_red", "animal", "character", "guanzi" and
    /// "guanzi2". Throws for any other, and when its skeleton cannot be loaded.
    RoleAttachment(LevelContext& ctx, std::string_view kind, const StickerPlacement& sticker);

    SpineAnimation& skeleton() const { return skeleton_; }

    void startPlay();
    void stopPlay();

private:
    struct Kind;
    static const Kind& kindNamed(std::string_view name);

    void anchorSkeleton();

    const Kind& kind_;
    SpineAnimation& skeleton_;
    bool isPlaying_ = false;
};

}  // namespace dz
