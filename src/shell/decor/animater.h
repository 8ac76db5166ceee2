#pragma once

#include "engine/display/group.h"

namespace dz {

class Container;
class Sprite;

// Ready-made sprites and countdowns. Their pictures lie at fixed paths of their own.
namespace animater {

/// A splash of water that plays once and stays on its last frame: 5 frames in 500 ms, 8 in 600 ms, 11 in 900 ms.
Sprite& createSpray1(Group& parent);
Sprite& createSpray2(Group& parent);
Sprite& createSpray(Group& parent);

/// A spark that fizzes for ever, and a bang that plays once.
Sprite& createSpark(Group& parent);
Sprite& createBomb(Group& parent);

}  // namespace animater

/// A time bar that a caller runs on: it empties from its left end over `60 x length` steps, the clock icon riding at
/// the end that moves, and then stands still. Its display lies in the parent it was made in.
class TimeBar {
public:
    TimeBar(Group& parent, double length);

    /// Adds `step` to the time passed and empties the bar by as much, until it is empty.
    void run(double step);
    /// Takes the bar off the screen.
    void clear();

    Group& group() const { return *group_; }
    double timeLimit() const { return timeLimit_; }
    double timePassed() const { return timePassed_; }
    bool isEmpty() const;

private:
    double timeLimit_;
    double timePassed_ = 0;
    Handle<Group> group_;
    Handle<DisplayObject> frame_, bar_, icon_;
    Handle<Container> container_;
};

/// A burning fuse from a spark on its left to a bomb on its right, which bangs when the fuse is used up. The caller
/// runs it on with `clock`.
class TimeLine {
public:
    TimeLine(Group& parent, double length);

    /// Lights the spark the first time, and burns the fuse by `step` until it bangs.
    void clock(double step);
    void clear();

    Group& group() const { return *group_; }
    /// Once the bang has ended.
    bool isStopped() const { return isStopped_; }
    bool hasBanged() const { return hasBanged_; }
    /// The fuse's width that is left.
    double fuseLeft() const;

private:
    void bang();

    double perStep_;
    bool isLit_ = false, hasBanged_ = false, isStopped_ = false;
    Handle<Group> group_;
    Handle<Container> container_;
    Handle<DisplayObject> fuse_, bomb_;
    Handle<Sprite> spark_, explosion_;
    Ticket bangEnd_;
};

}  // namespace dz
