/*
 * Builds an animated sticker from one row of a fixed table, whose style decides how the skeleton
 * is named, centred and played. Propellers, lights and figures wait for `startPlay` and
 * `stopPlay`. A pipe calls both itself, every frame, from the speed of the context's vehicle.
 */
#include "vehicle/attachments/spare/role_attachment.h"

#include <algorithm>

#include "bricks/catalogue/brick_name.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "level/context/level_context.h"
#include "level/host/vehicle.h"
#include "skeleton/view/spine_animation.h"
#include "vehicle/attachments/spare/spine_group_player.h"

namespace dz {
namespace {

enum class Style { Propeller, Light, Figure, Pipe };

constexpr double PIPE_IGNITION_SPEED = 50;

}  // namespace

// One row of the table. Roles keep a reference to their row, so the table must be static.
struct RoleAttachment::Kind {
    std::string_view name;
    Style style;
    /// A figure's is followed by the last field of its sticker's name.
    std::string_view skeleton;
    /// The part by which a pipe is placed.
    std::string_view anchorPart = {};
};

const RoleAttachment::Kind& RoleAttachment::kindNamed(std::string_view name) {
    static constexpr Kind KINDS[] = {
        {"airscrew1", Style::Propeller, "airscrew1"},
        {"airscrew2", Style::Propeller, "airscrew2"},
        {"airscrew3", Style::Propeller, "airscrew3"},
        {"light_green", Style::Light, "light/green"},
        {"light_red", Style::Light, "light/red"},
        {"animal", Style::Figure, ""},
        {"character", Style::Figure, "attachments/"},
        {"guanzi", Style::Pipe, "guanzi", "equips-guanzi-guanzi2"},
        {"guanzi2", Style::Pipe, "guanzi2", "equips-guanzi2-guanzi3"},
    };
    const Kind* kind = std::ranges::find(KINDS, name, &Kind::name);
    require(kind != std::end(KINDS), "there is no role attachment {}", name);
    return *kind;
}

RoleAttachment::RoleAttachment(LevelContext& ctx, std::string_view kind, const StickerPlacement& sticker)
    : GameRole(ctx),
      kind_(kindNamed(kind)),
      skeleton_(add<SpineAnimation>(std::string(kind_.skeleton) +
                                    (kind_.style == Style::Figure ? brickField(sticker.brickName, ID_FIELD) : ""))) {
    anchorSkeleton();
    setScale(sticker.scale * layout().IPAD_PRO);
    setPosition(sticker.position);
    setVisible(true);
    if (kind_.style != Style::Pipe) return;

    // A pipe starts in the same animation that `stopPlay` returns it to.
    skeleton_.play(0, "animation");
    // The handle lets the frame callback notice that the context has gone.
    engine().onFrame(*this, [this, ctx = Handle(&ctx)] {
        // Below 50, reversing included, the pipe goes out. Calling this every frame is harmless,
        // as `isPlaying_` makes repeats return early.
        if (ctx && ctx->car) ctx->car->getSpeed() < PIPE_IGNITION_SPEED ? stopPlay() : startPlay();
    });
}

void RoleAttachment::anchorSkeleton() {
    if (kind_.style == Style::Figure) {
        // Puts the middle of the bounds on the role's origin: a centre of (10, -30) moves the
        // skeleton to (-10, 30). Without bounds it stays put.
        skeleton_.setPosition(-skeleton_.localBounds().value_or(Rect{}).center());
    } else if (kind_.style == Style::Pipe) {
        const DisplayObject* part = skeleton_.getChildByName(kind_.anchorPart);
        require(part, "the skeleton {} has no part {}", kind_.skeleton, kind_.anchorPart);
        // The part's place is measured in the skeleton's own space and negated, which brings the
        // part to the role's origin. Other styles keep the skeleton's origin.
        skeleton_.setPosition(-skeleton_.contentToLocal(part->localToContent()));
    }
}

void RoleAttachment::startPlay() {
    // A propeller starts afresh every time.
    if (std::exchange(isPlaying_, true) && kind_.style != Style::Propeller) return;
    if (kind_.style == Style::Pipe) return ignitePipe(skeleton_);
    skeleton_.play(0, "animation", {.loop = true});
}

void RoleAttachment::stopPlay() {
    if (!std::exchange(isPlaying_, false)) return;
    if (kind_.style == Style::Pipe) {
        skeleton_.play(0, "animation");
    } else {
        // These styles have no idle animation here, so they are cleared and put back in their
        // setup pose.
        skeleton_.clearAnimations();
        skeleton_.resetToSetup();
    }
}

}  // namespace dz
