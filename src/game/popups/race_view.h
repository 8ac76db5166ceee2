#pragma once

#include <deque>

#include "foundation/display/node.h"

namespace dz {

class LevelContext;
class Train;

/// A window in which the context's saved vehicle drives on an endless road. The two collide with each other alone,
/// never with the level behind. Its origin is the middle of the window.
class RaceView : public Node {
public:
    RaceView(LevelContext& ctx, double width);

    Vec2 tileSize() const { return tileSize_; }
    /// Sets the vehicle going.
    void startUpdate();

private:
    void onCreate() override;
    void layRoad();
    void addWindow();
    void addVehicle();
    void enterFrame();

    LevelContext& ctx_;
    double width_;
    Vec2 tileSize_;
    Handle<Group> road_;
    /// From left to right.
    std::deque<Handle<DisplayObject>> tiles_;
    /// Where a tile has left the window for good.
    double leftEdge_ = 0;
    Handle<Train> train_;
    Ticket frames_;
};

}  // namespace dz
