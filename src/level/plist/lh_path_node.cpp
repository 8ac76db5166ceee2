/*
 * Steps one sprite along a list of points, giving each segment `interval` seconds. `enterFrame`
 * interpolates between the current point and the next, turns the sprite, advances `currentPoint`
 * and emits the events. Standing on the last point takes a step of its own, which sends a cyclic
 * path round again or pauses a single run. The settings are read anew in each step, so they may
 * change while the node runs.
 */
#include "level/plist/lh_path_node.h"

#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "level/plist/lh_events.h"
#include "level/plist/lh_helpers.h"
#include "level/plist/lh_sprite.h"

namespace dz {
namespace {

constexpr double SECONDS_PER_MILLI = 0.001;
/// Nearer than this, the sprite has reached the next point.
constexpr double REACHED = 0.001;

}  // namespace

std::unique_ptr<LHPathNode> LHPathNode::initWithPoints(Points points, LHSprite& sprite) {
    auto node = std::make_unique<LHPathNode>();
    node->kestroSprite = sprite;
    node->initialAngle = sprite.rotation();
    if (!points || points->empty()) {
        lh_print("Invalid LHPathNode initialization!");
    } else {
        node->pathPoints = std::move(points);
        node->prevPathPosition = node->pathPoints->front();
    }
    LHPathNode* raw = node.get();
    // Owned by the sprite too, so that nothing moves once it is removed.
    node->listening_ = engine().onFrame(sprite, [raw] { raw->enterFrame(engine().now().count() * SECONDS_PER_MILLI); });
    return node;
}

void LHPathNode::setSpeed(double seconds) {
    speed = seconds;
    // Five points have four segments, so 2 seconds give 0.5 each. The count comes from
    // `pathPoints`, which must therefore be set before the speed.
    interval = count() > 1 ? speed / (count() - 1) : speed;
}

void LHPathNode::setStartAtEndPoint(int value) {
    // Needed because each accepted change reverses the list: repeating the same value would undo
    // it.
    if (value == startAtEndPoint) return;
    startAtEndPoint = value;
    // Either change turns the list round, so that 0 has it in its first order again.
    if (pathPoints) pathPoints = inversePoints(pathPoints);
}

void LHPathNode::setMoveUsingDelta(bool isRelative) {
    moveWithDelta = isRelative;
    if (isRelative || count() == 0 || !kestroSprite) return;
    kestroSprite->setPosition(at(1));
    // The sprite stands on the point now, so the path's changes start from it.
    prevPathPosition = at(1);
}

void LHPathNode::restart() {
    currentPoint = 1;
    elapsed = 0;
}

LHPathNode::Points LHPathNode::inversePoints(const Points& points) {
    if (!points) return nullptr;
    // Makes a new list, since the points are shared and const: other holders of the old one keep
    // their order.
    return std::make_shared<const std::vector<Vec2>>(points->rbegin(), points->rend());
}

std::optional<double> LHPathNode::rotationDegreeFromPoint(Vec2 p, Vec2 q) {
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    if (dx == 0 && dy == 0) return std::nullopt;
    // From (0, 0) to (10, 0) the result is 90, and the other way -90. A vertical pair avoids the
    // division: to (0, 10) it is 90 - 90 = 0.
    const double base = dx == 0 ? std::copysign(90.0, dy) : std::atan(dy / dx) * 180 / std::numbers::pi;
    return p.x < q.x ? base + 90 : base - 90;
}

void LHPathNode::send(const char* global, const char* perSprite) const {
    lhGlobalEvents().emit(global, LHEvent{global, kestroSprite.get()});
    // The handle is read again, because a listener of the global event may have removed the
    // sprite.
    if (LHSprite* sprite = kestroSprite.get()) sprite->events.emit(perSprite, LHEvent{perSprite, sprite});
}

void LHPathNode::enterFrame(double now) {
    if (firstTime) {
        time = now;
        firstTime = false;
    }
    LHSprite* sprite = kestroSprite.get();
    if (!sprite) return;
    if (paused) {
        time = now;
        return;
    }
    if (count() == 0) return;

    const Vec2 cur = at(currentPoint);
    Vec2 next = cur;
    bool ended = false;
    // On the last point there is no next segment, so the angle of the one just finished is kept.
    std::optional<double> startAngle =
        currentPoint == 1 ? std::optional(initialAngle - 90) : rotationDegreeFromPoint(cur, at(currentPoint - 1));
    std::optional<double> endAngle = startAngle;
    if (currentPoint < count()) {
        next = at(currentPoint + 1);
        endAngle = rotationDegreeFromPoint(next, cur);
    } else {
        ended = true;
        if (isCyclic) {
            if (!restartOtherEnd) pathPoints = inversePoints(pathPoints);
            if (flipX) sprite->setXScale(-sprite->xScale());
            if (flipY) sprite->setYScale(-sprite->yScale());
            // The arrival check below raises this to 1, as coinciding points count as reached.
            // Without `restartOtherEnd` the reversed list leads back; with it the next step jumps
            // to the first point.
            currentPoint = 0;
        }
    }
    if (axisOrientation == 1) {
        for (std::optional<double>* angle : {&startAngle, &endAngle}) {
            if (*angle) {
                **angle += 90;
                if (**angle > 360) **angle -= 360;
            }
        }
    }
    // A zero interval would divide by zero, so the segment is finished at once.
    const double t = interval == 0 ? 1 : std::min(1.0, elapsed / interval);
    const Vec2 position = cur + (next - cur) * t;
    sprite->translate(position - prevPathPosition);
    prevPathPosition = position;
    // Points that coincide give no direction: the sprite keeps its rotation.
    if (axisOrientation != 0 && endAngle) sprite->setRotation(*endAngle);

    if (lh_Distance(position, next) < REACHED && currentPoint < count()) {
        elapsed = 0;
        ++currentPoint;
        send("LHPathMovementHasChangedPointGlobalNotification", "LHPathMovementHasChangedPointPerSpriteNotification");
        // A listener may have called `removeSelf`, which empties the handle.
        if (!kestroSprite) return;
    }
    elapsed += now - time;
    time = now;
    if (ended) {
        send("LHPathMovementHasEndedGlobalNotification", "LHPathMovementHasEndedPerSpriteNotification");
        if (!isCyclic) paused = true;
    }
}

void LHPathNode::removeSelf() {
    listening_.cancel();
    kestroSprite.reset();
    pathPoints.reset();
}

}  // namespace dz
