#pragma once

#include "engine/core/owner.h"
#include "engine/display/group.h"

namespace dz {

class Container;

/// A bar across the top of the screen that empties from the left over a time limit, with an alarm clock riding on its
/// left end, and tells once when the time is up. Paused, it stands still; resumed, it counts on from the resume. Its
/// display lies in the parent it was made in, which owns it.
class GameClock : public Owner {
public:
    static constexpr double TOP_MARGIN = 100;

    GameClock(Group& parent, double timeLimitSeconds);

    /// Called once, when the bar has run out.
    void timesUp(Callback finished) { finished_ = std::move(finished); }
    /// Runs the bar on every frame from now on.
    void start();
    void pause() { isStoped_ = true; }
    /// Does nothing once the bar has run out.
    void resume();
    /// One frame, at that game time. The first frame after a start or a resume only notes the time.
    void run(Millis now);
    /// Stops listening to frames and takes the bar off the screen.
    void removeSelf();

    Group& clock() const { return *clock_; }
    double timeLimit() const { return timeLimit_; }
    /// Seconds run so far.
    double timePast() const { return timePast_; }
    /// Units the bar shrinks by in a second.
    double speed() const { return speed_; }
    bool isStoped() const { return isStoped_; }

private:
    void create(Group& parent);

    double timeLimit_;
    double timePast_ = 0;
    double speed_ = 0;
    bool isStoped_ = false;
    bool isOver_ = false;
    std::optional<Millis> lastTime_;
    Callback finished_;
    Handle<Group> clock_;
    Handle<DisplayObject> frame_, bar_, icon_;
    Handle<Container> container_;
    Subscription frames_;
};

}  // namespace dz
