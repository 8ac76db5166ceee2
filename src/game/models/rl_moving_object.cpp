/*
 * Moves an object by its speed on each frame and keeps track of whether it is at an edge. `frame`
 * filters out pauses and standing still, and `moving` asks the edge callbacks, updates the edge
 * state, takes the step and tells the listeners. A turn runs as a transition, and no step is taken
 * until it ends.
 */
#include "game/models/rl_moving_object.h"

#include "engine/engine.h"
#include "level/context/root_context.h"

namespace dz {

RlMovingObject& RlMovingObject::extend(LevelContext& context, DisplayObject& object, int facing, WalkerEdges edges) {
    return object.attach<RlMovingObject>(context, object, facing, std::move(edges));
}

// `moveDir_` starts from `facing_`, so `facing_` must stay declared before it.
RlMovingObject::RlMovingObject(LevelContext& context, DisplayObject& object, int facing, WalkerEdges edges)
    : context_(context), object_(object), facing_(facing < 0 ? -1 : 1), edges_(std::move(edges)), moveDir_(facing_) {
    // The object owns the listener, so it stops when the object is removed.
    engine().onFrame(object_, [this] { frame(); });
}

// Changes the direction of the steps only; the picture is flipped by `turnDir`.
void RlMovingObject::move(double speed, std::optional<int> direction) {
    moveSpeed_ = speed;
    if (direction) moveDir_ = *direction < 0 ? -1 : 1;
}

void RlMovingObject::turnDirToScreenPosition(Vec2 point) {
    require(static_cast<bool>(edges_.whichDir), "this walker cannot tell which way a point lies");
    turnDir(edges_.whichDir(point));
}

void RlMovingObject::turnDirToObject(const DisplayObject& other) {
    turnDirToScreenPosition(other.contentBounds().center());
}

void RlMovingObject::turnDir(std::optional<int> direction) {
    const int target = direction ? (*direction < 0 ? -1 : 1) : -moveDir_;
    if (isTurning() || target == moveDir_) return;
    // The new direction counts at once, while the picture takes TURN_TIME to follow.
    moveDir_ = target;
    const double width = std::abs(object_.xScale());
    // The sign comes from direction and facing together, the size from the present scale: a
    // picture that looks left (-1), scaled 0.5 and sent right, ends at -0.5.
    turnTransition_ = context_.transMgr.add(object_, {.time = TURN_TIME, .xScale = target * width * facing_});
}

void RlMovingObject::frame() {
    if (context_.root().paused() || moveSpeed_ <= 0) return;
    moving();
}

void RlMovingObject::moving() {
    if (isTurning()) return;
    // Only the edge ahead is asked about, and only while near none, so one arrival is reported
    // once and not on every frame.
    if (!isNearEdge_) {
        if (moveDir_ > 0 && edges_.isArrivedRightEdge && edges_.isArrivedRightEdge()) {
            enterEdge(1);
        } else if (moveDir_ < 0 && edges_.isArrivedLeftEdge && edges_.isArrivedLeftEdge()) {
            enterEdge(-1);
        }
    } else if (nearWhichEdge_ > 0 && moveDir_ < 0 && edges_.isArrivedRightEdge && !edges_.isArrivedRightEdge()) {
        leaveEdge(1);
    } else if (nearWhichEdge_ < 0 && moveDir_ > 0 && edges_.isArrivedLeftEdge && !edges_.isArrivedLeftEdge()) {
        // Only the edge it is near can be left: walking on past the right edge is not leaving the left one.
        leaveEdge(-1);
    }
    // Read after the edge checks: if an edge has just turned the object, this step already leads
    // away from it.
    object_.translate({moveSpeed_ * moveDir_, 0});
    onMoving.emit(isNearEdge_);
}

void RlMovingObject::enterEdge(int edge) {
    nearWhichEdge_ = edge;
    isNearEdge_ = true;
    // A listener takes over the turning. Unless it turns or stops the object, the walk goes on
    // past the edge.
    if (onEnterEdge.isEmpty()) {
        turnDir(-edge);
    } else {
        onEnterEdge.emit(edge);
    }
}

void RlMovingObject::leaveEdge(int edge) {
    isNearEdge_ = false;
    onLeaveEdge.emit(edge);
}

}  // namespace dz
