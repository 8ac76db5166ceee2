/*
 * Keeps a role's skeleton, and its path movement if `autoPath_` is set, running only while the
 * role is on screen. The record is linked to both the role and the object it replaces, so `of`
 * finds it from either.
 */
#include "actions/animation/skeletal_role.h"

#include "config/layout.h"
#include "engine/engine.h"
#include "level/godot/godot_path_follow.h"
#include "level/role/game_role.h"

namespace dz {
namespace {

struct RoleLink {
    Handle<SkeletalRole> record;
};

}  // namespace

SkeletalRole::SkeletalRole(GameRole& role, DisplayObject& replaced, bool autoPath)
    : Resident(role), autoPath_(autoPath), frameListener_(engine().onFrame(role, [this] { enterFrame(); })) {
    role.ensure<RoleLink>().record = this;
    replaced.ensure<RoleLink>().record = this;
}

SkeletalRole* SkeletalRole::of(const DisplayObject& object) {
    const RoleLink* link = object.find<RoleLink>();
    // The link can outlast the record or its role. Both are checked, since `role()` dereferences
    // the target.
    return link && link->record && link->record->target() ? link->record.get() : nullptr;
}

GameRole& SkeletalRole::role() const {
    return static_cast<GameRole&>(*target());
}

void SkeletalRole::freeze() {
    // Without this, the next frame on screen would resume the skeleton.
    frameListener_.cancel();
    role().spine->stopUpdate();
}

void SkeletalRole::onPause() {
    isPaused_ = true;
    if (target()) role().spine->pause();
}

void SkeletalRole::onResume() {
    isPaused_ = false;
    // This may wake a skeleton that is off screen; the next `enterFrame` pauses it again.
    if (target()) role().spine->resume();
}

void SkeletalRole::onRemove() {
    if (target()) target()->removeSelf();
}

void SkeletalRole::enterFrame() {
    if (isPaused_) return;
    if (role().contentBounds().overlaps(layout().SCREEN_BOUNDS)) {
        if (autoPath_) startPathMovement(role());
        role().spine->resume();
    } else {
        if (autoPath_) stopPathMovement(role());
        role().spine->pause();
    }
}

}  // namespace dz
