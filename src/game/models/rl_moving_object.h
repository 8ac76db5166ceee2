#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/display/display_object.h"
#include "foundation/time/transition_manager.h"

namespace dz {

class LevelContext;

/// What a walker must tell of itself.
struct WalkerEdges {
    std::function<bool()> isArrivedRightEdge, isArrivedLeftEdge;
    /// +1 or -1: which way a screen point lies from it.
    std::function<int(Vec2)> whichDir;
};

/// Walks a display object left and right at a speed, a set number of units a frame, turning it round at the edges
/// that it reports unless someone listens for them. It stands still while the level is paused. An attachment of the
/// object, made by `extend`; it ends with the object.
class RlMovingObject : public Owner {
public:
    static constexpr Millis TURN_TIME = 200ms;

    /// `facing` is +1 when the object's picture looks right at a positive x scale, else -1.
    static RlMovingObject& extend(LevelContext& context, DisplayObject& object, int facing, WalkerEdges edges);
    RlMovingObject(LevelContext& context, DisplayObject& object, int facing, WalkerEdges edges);

    double getMoveSpeed() const { return moveSpeed_; }
    int getMoveDir() const { return moveDir_; }
    void setMoveSpeed(double speed) { moveSpeed_ = speed; }
    /// Keeps the direction when none is given.
    void move(double speed, std::optional<int> direction = {});
    /// Freezes it, turns included.
    void noMove() { moveSpeed_ = 0; }
    void turnDirToScreenPosition(Vec2 point);
    void turnDirToObject(const DisplayObject& other);
    /// Turns, in TURN_TIME, to the direction, or about when none is given; nothing while turning or when it is the
    /// same.
    void turnDir(std::optional<int> direction = {});
    bool isNearEdge() const { return isNearEdge_; }
    /// The edge last entered: +1 right, -1 left.
    int nearWhichEdge() const { return nearWhichEdge_; }
    bool isTurning() const { return turnTransition_.isActive(); }

    /// With the edge. With nobody listening, the object turns away from it.
    Signal<int> onEnterEdge;
    Signal<int> onLeaveEdge;
    /// Each frame that it moves, with whether it is near an edge.
    Signal<bool> onMoving;

private:
    void frame();
    void moving();
    void enterEdge(int edge);
    void leaveEdge(int edge);

    LevelContext& context_;
    DisplayObject& object_;
    int facing_;
    WalkerEdges edges_;
    double moveSpeed_ = 0;
    int moveDir_;
    TransitionRecord turnTransition_;
    bool isNearEdge_ = false;
    int nearWhichEdge_ = 0;
};

}  // namespace dz
