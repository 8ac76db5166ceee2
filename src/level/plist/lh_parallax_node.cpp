/*
 * Builds parallax nodes from a property-list entry and moves their sprites on the frame event. The
 * factory registers the sprites through `addChild`, which also widens the screen counters, and
 * then subscribes `enterFrame`. A step either drifts the sprites by speed, ratio and elapsed time
 * and lets `wrap` carry them round, or passes on the change of `position` since the last step.
 * `removeSelf` ends the subscription and clears the back pointers that `addChild` set.
 */
#include "level/plist/lh_parallax_node.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "config/layout.h"
#include "engine/display/display_object.h"
#include "engine/engine.h"
#include "level/plist/lh_events.h"
#include "level/plist/lh_helpers.h"
#include "level/plist/lh_sprite.h"

namespace dz {

std::unique_ptr<LHParallaxNode> LHParallaxNode::parallaxWithDictionary(const std::optional<LHDictionary>& entry,
                                                                       SceneLoader* loader) {
    if (!entry) {
        lh_print("ERROR: Invalid LHParallaxNode initialization!");
        return nullptr;
    }
    auto node = std::make_unique<LHParallaxNode>();
    node->lhUniqueName = entry->stringForKey("UniqueName");
    node->lhParentLoader = loader;
    node->isContinuous = entry->boolForKey("ContinuousScrolling");
    node->direction = entry->integerForKey<int>("Direction");
    node->speed = node->isContinuous ? entry->floatForKey("Speed") : 1;
    const std::optional<LHArray> list = entry->arrayForKey("Sprites");
    for (int i = 1; list && loader && i <= list->count(); ++i) {
        const std::optional<LHDictionary> item = list->dictAtIndex(i);
        if (!item) continue;
        if (DisplayObject* sprite = loader->spriteWithUniqueName(item->stringForKey("SpriteName"))) {
            node->addChild(sprite, {item->floatForKey("RatioX"), item->floatForKey("RatioY")});
        }
    }
    // The callback keeps the bare pointer: handing the unique_ptr to the caller does not move the
    // node itself, so the address stays right.
    LHParallaxNode* raw = node.get();
    node->listening_ = engine().onFrame(*node, [raw] { raw->enterFrame(static_cast<double>(engine().now().count())); });
    return node;
}

LHParallaxNode::LHParallaxNode() : winSize(layout().size()) {}

void LHParallaxNode::addChild(DisplayObject* sprite, Vec2 ratio) {
    if (!sprite) {
        lh_print("Argument must not be nil");
        return;
    }
    const Vec2 at = sprite->position();
    sprites.push_back({sprite, ratio, at, at, at});
    if (auto* lh = dynamic_cast<LHSprite*>(sprite)) lh->lhParallaxNode = this;
    // Truncation goes towards zero. With a screen 480 wide, x = 1000 gives ix 2 and raises the
    // right counter to 3; x = 100 gives ix 0, which leaves the right at 1 and lowers the left from
    // 0 to -1.
    const int ix = static_cast<int>(std::trunc(at.x / winSize.x));
    const int iy = static_cast<int>(std::trunc(at.y / winSize.y));
    if (screenNumberOnTheRight <= ix) screenNumberOnTheRight = ix + 1;
    if (ix <= screenNumberOnTheLeft) screenNumberOnTheLeft = ix - 1;
    if (screenNumberOnTheTop <= iy) screenNumberOnTheTop = iy + 1;
    if (iy <= screenNumberOnTheBottom) screenNumberOnTheBottom = iy - 1;
}

void LHParallaxNode::removeChild(const DisplayObject& sprite) {
    const auto found = std::ranges::find_if(sprites, [&](const PointObject& p) { return p.kestroSprite == &sprite; });
    if (found != sprites.end()) sprites.erase(found);
}

ObjectList LHParallaxNode::spritesInNode() const {
    ObjectList list;
    for (const PointObject& point : sprites) list.push_back(point.kestroSprite);
    return list;
}

void LHParallaxNode::setSpeed(double newSpeed) {
    if (isContinuous) speed = std::max(newSpeed, 0.0);
}

void LHParallaxNode::setPosition(Vec2 newPosition) {
    if (!isContinuous) position = newPosition;
}

void LHParallaxNode::setPositionOnPointNode(Vec2 newPosition, PointObject& point, Vec2 delta) const {
    if (!point.kestroSprite) return;
    DisplayObject& sprite = *point.kestroSprite;
    sprite.setPosition(isContinuous ? sprite.position() - delta : newPosition);
}

// Turns the four corners about the centre and takes the span between the smallest and largest
// coordinates. A 100 by 50 box turned by pi / 2 gives 50 by 100.
Vec2 LHParallaxNode::getBounds(double width, double height, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    const std::array<Vec2, 4> corners{
        {{-width / 2, height / 2}, {width / 2, height / 2}, {width / 2, -height / 2}, {-width / 2, -height / 2}}};
    Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (const Vec2 p : corners) {
        const Vec2 turned{p.x * c + p.y * s, -p.x * s + p.y * c};
        low = {std::min(low.x, turned.x), std::min(low.y, turned.y)};
        high = {std::max(high.x, turned.x), std::max(high.y, turned.y)};
    }
    return high - low;
}

void LHParallaxNode::enterFrame(double now) {
    // A `time` of 0 means that no step has run yet. While paused the clock is still followed, so
    // drifting sprites do not jump on resuming; a `position` set meanwhile is applied by the first
    // step after the pause.
    if (time == 0 || paused) {
        time = now;
        return;
    }
    const double dt = (now - time) / 1000;
    const Vec2 delta = position - lastPosition;
    for (PointObject& point : sprites) {
        if (!point.kestroSprite) continue;
        DisplayObject& sprite = *point.kestroSprite;
        if (isContinuous) {
            // The direction picks the sign here, and the ratio decides the axes. With direction 1,
            // speed 100, ratio (0.5, 0) and 0.02 seconds, x falls by 1.
            const double sign = direction == 1 || direction == 3 ? 1 : -1;
            sprite.setPosition(sprite.position() - point.ratio * (sign * speed * dt));
            wrap(point);
        } else {
            sprite.setPosition(sprite.position() + point.ratio * delta);
        }
    }
    // Stored after the loop, so that the sprites all get the same delta.
    lastPosition = position;
    time = now;
}

void LHParallaxNode::wrap(PointObject& point) {
    DisplayObject& sprite = *point.kestroSprite;
    const Vec2 box =
        getBounds(sprite.contentWidth(), sprite.contentHeight(), sprite.rotation() * std::numbers::pi / 180);
    const double W = winSize.x, H = winSize.y;
    Vec2 at = sprite.position();
    bool moved = false;
    // A sprite is moved once its turned box has left the screen, and its overshoot is kept. With W
    // = 480, a right counter of 2 and a box 100 wide, x = -50 becomes 960 - 50 = 910.
    if (direction == 1 && at.x + box.x / 2 <= 0) {
        at.x = W * screenNumberOnTheRight + at.x;
        moved = true;
    } else if (direction == 0 && at.x - box.x / 2 >= W) {
        at.x = W * screenNumberOnTheLeft + (at.x - W);
        moved = true;
    } else if (direction == 2 && at.y - box.y / 2 >= H) {
        at.y = H * screenNumberOnTheBottom + (at.y - H);
        moved = true;
    } else if (direction == 3 && at.y + box.y / 2 <= 0) {
        at.y = H * screenNumberOnTheTop + at.y;
        moved = true;
    }
    if (!moved) return;
    // The new position is set before the event, so listeners already see it.
    sprite.setPosition(at);
    constexpr const char* NAME = "LHParallaxSpriteMovedBackNotification";
    lhGlobalEvents().emit(NAME, LHEvent{NAME, point.kestroSprite, {}, this});
}

void LHParallaxNode::removeSelf() {
    listening_.cancel();
    for (const PointObject& point : sprites) {
        // A sprite that was since added to another parallax node points there, and that pointer
        // must stay.
        if (auto* lh = dynamic_cast<LHSprite*>(point.kestroSprite.get()); lh && lh->lhParallaxNode == this)
            lh->lhParallaxNode = nullptr;
    }
    sprites.clear();
    lhParentLoader = nullptr;
}

}  // namespace dz
