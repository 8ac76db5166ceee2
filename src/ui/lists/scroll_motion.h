#pragma once

#include "engine/display/display_object.h"
#include "foundation/time/timer_manager.h"
#include "foundation/time/transition_manager.h"
#include "ui/lists/axis.h"

namespace dz {

/// The room left before the first card and after the last when a list has settled.
struct ListPadding {
    double leading = 0;
    double trailing = 0;
};

/// Where scrolled content may rest, in its parent's coordinates.
struct ScrollRange {
    /// Its position with its leading edge on the parent's.
    double initPos = 0;
    /// How much longer it is than the parent.
    double overflow = 0;
    ListPadding padding;

    double start() const { return initPos + padding.leading; }
    double end() const { return initPos - overflow - padding.trailing; }
};

/// How content moves inside its parent: it resists beyond its ends, glides on when it is let go, and snaps back into
/// range. Owned by the component that feeds it the fingers.
class ScrollMotion {
public:
    struct Options {
        Axis axis = Axis::Horizontal;
        double overflow = 0;
        ListPadding padding;
        /// Multiplies the least and the greatest speed of a glide.
        double speedScale = 1;
        /// Its own, unless given.
        TimerManager* timerMgr = nullptr;
        TransitionManager* transMgr = nullptr;
    };

    /// The content stands at the start of its range.
    ScrollMotion(DisplayObject& content, const Options& options);

    /// A finger takes hold.
    void stop();
    void drag(double step);
    void release();
    /// Content that is out of range goes to its start if it all fits, and else to its end.
    void settle();

    ScrollRange range;

private:
    /// How far the content's two edges lie inside the parent's.
    struct Gaps {
        double before, after;
    };

    Gaps gaps() const;
    Gaps paddedGaps() const;
    bool isOutOfRange() const;
    bool fits() const;
    void glide(double speed);
    void snap();
    void snapTo(double position);

    DisplayObject& content_;
    Axis axis_;
    double speedScale_;
    TimerManager ownTimers_;
    TransitionManager ownTweens_;
    TimerManager& timerMgr_;
    TransitionManager& transMgr_;
    /// Units a tick.
    double speed_ = 0;
    Subscription glide_, snap_;
};

}  // namespace dz
