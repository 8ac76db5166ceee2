#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/ticket.h"
#include "engine/core/vec2.h"

namespace dz {

class LHSprite;

/// Moves one sprite along a bezier's path points, a straight segment a step, on the frame event: once or cyclically,
/// mirroring and turning the sprite as asked, with events at each point and each end. It moves the sprite by the
/// path's changes only, so whatever else moves it stays in effect. The sprite owns it.
class LHPathNode : public Owner {
public:
    using Points = std::shared_ptr<const std::vector<Vec2>>;

    /// Listens to the frame event at once. Without points it never moves its sprite.
    static std::unique_ptr<LHPathNode> initWithPoints(Points points, LHSprite& sprite);

    /// Seconds for the whole path; every segment takes the same time.
    void setSpeed(double seconds);
    /// 1 runs from the last point to the first; going back to 0 restores the order.
    void setStartAtEndPoint(int value);
    /// Relative or not, the value is kept; absolute movement first puts the sprite on the path's first point.
    void setMoveUsingDelta(bool isRelative);
    void restart();
    static Points inversePoints(const Points& points);
    /// Nothing for points that coincide.
    static std::optional<double> rotationDegreeFromPoint(Vec2 p, Vec2 q);
    /// One step; `now` in seconds.
    void enterFrame(double now);
    void removeSelf();

    Handle<LHSprite> kestroSprite;
    Points pathPoints;
    double speed = 0.2;
    double interval = 0.01;
    bool paused = false;
    int startAtEndPoint = 0;
    bool isCyclic = false;
    bool restartOtherEnd = false;
    int axisOrientation = 0;
    bool flipX = false;
    bool flipY = false;
    int currentPoint = 1;
    double elapsed = 0;
    double time = 0;
    bool firstTime = true;
    double initialAngle = 0;
    Vec2 prevPathPosition;
    bool moveWithDelta = false;

private:
    int count() const { return pathPoints ? static_cast<int>(pathPoints->size()) : 0; }
    Vec2 at(int i) const { return (*pathPoints)[static_cast<size_t>(i - 1)]; }
    void send(const char* global, const char* perSprite) const;

    Subscription listening_;
};

}  // namespace dz
