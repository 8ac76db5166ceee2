#pragma once

#include "bricks/building/operation_log.h"
#include "bricks/views/piece.h"
#include "foundation/time/timer_manager.h"
#include "foundation/time/transition_manager.h"

namespace dz {

/// Times that are absent are the defaults, which test mode makes 0.
struct ReplayOptions {
    std::optional<Millis> interval;  ///< Between looks at the next operation.
    std::optional<Millis> addTime;
    std::optional<Millis> moveTime;    ///< How long a deleted piece takes to leave.
    std::optional<Millis> deleteTime;  ///< How long a move takes.
    Callback onComplete;               ///< Comes when the last operation starts.
};

/// Shows how a vehicle was built: its pieces fly in from below one after another, move, and fly off the top when they
/// were deleted. It is the group that holds them, and belongs to the preview that adds it.
class OperationPlayer : public Node {
public:
    /// Has nothing to play until it is given a log.
    OperationPlayer();

    /// Replaces the operations and the bounds, and takes the grid that the log was written on. Call `clean` before
    /// playing them.
    void setData(OperationLog log);
    /// Shifts the replay sideways so that the finished vehicle stands on the screen.
    void centeringData();
    double offsetX() const { return offsetX_; }

    void play(ReplayOptions options = {});
    /// Starts one operation; false, with nothing done, while the one before is still moving.
    bool read(const Operation& step);
    /// Leaves the pieces where they are.
    void stop();
    /// Stops, and removes the pieces and the shift.
    void clean();
    void clearSelf();

    Piece* findObject(int id) const;

    TimerManager timerMgr{*this};
    TransitionManager transMgr;

private:
    void perform(const operation::Add& add);
    void perform(const operation::Move& move);
    void perform(const operation::Scale& scale);
    void perform(const operation::Order& order);
    void perform(const operation::Delete& removal);
    void perform(const operation::Unknown&) {}

    Piece& createObject(BlockType type, const std::string& name);
    /// Holds back the next operation until the tween ends.
    void animate(Piece& piece, TweenOptions tween);
    std::optional<Rect> finalExtent() const;

    OperationLog log_;
    Vec2 cell_;
    int nextId_ = 0;
    bool isBusy_ = false;
    double offsetX_ = 0;
    Millis addTime_{}, leaveTime_{}, moveTime_{};
};

}  // namespace dz
