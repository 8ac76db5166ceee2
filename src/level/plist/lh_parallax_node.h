#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/ticket.h"
#include "engine/core/vec2.h"
#include "level/plist/lh_object.h"
#include "level/scene_loader.h"

namespace dz {

/// Moves sprites of a property-list scene at their own rates on the frame event: either drifting by themselves in one
/// of four directions and coming back round the screen, or following the node's position, which the game sets. Its
/// scene loader owns it; the sprites stay where they are when it goes.
class LHParallaxNode : public Owner {
public:
    struct PointObject {
        Handle<DisplayObject> kestroSprite;
        Vec2 ratio;
        Vec2 position;
        Vec2 offset;
        Vec2 initialPosition;
    };

    /// Finds its sprites through the loader; those it cannot find are left out. Nothing, with a console line, without
    /// an entry.
    static std::unique_ptr<LHParallaxNode> parallaxWithDictionary(const std::optional<LHDictionary>& entry,
                                                                  SceneLoader* loader);
    LHParallaxNode();

    /// Widens the screens over which drifting sprites come back.
    void addChild(DisplayObject* sprite, Vec2 ratio);
    void removeChild(const DisplayObject& sprite);
    ObjectList spritesInNode() const;

    /// Drifting only; a negative speed stops.
    void setSpeed(double speed);
    void setPaused(bool isPaused) { paused = isPaused; }
    bool isPaused() const { return paused; }
    /// Following only: the sprites follow on the next frame.
    void setPosition(Vec2 newPosition);
    /// Drifting moves the sprite by minus `delta`; following puts it at `newPosition`.
    void setPositionOnPointNode(Vec2 newPosition, PointObject& point, Vec2 delta) const;
    /// The upright box around a `width` by `height` box turned by `angle` radians.
    static Vec2 getBounds(double width, double height, double angle);

    /// One step; `now` in milliseconds.
    void enterFrame(double now);
    void removeSelf();

    std::string lhUniqueName;
    Handle<SceneLoader> lhParentLoader;
    bool isContinuous = false;
    /// 0 and 2 drift towards larger x and y, 1 and 3 towards smaller.
    int direction = 0;
    /// Content units a second, before the ratios.
    double speed = 1;
    Vec2 position;
    Vec2 lastPosition;
    bool paused = false;
    /// Set while the scene loader holds it paused.
    bool lhParallaxWasPausedByLoader = false;
    double time = 0;
    Vec2 winSize;
    int screenNumberOnTheRight = 1;
    int screenNumberOnTheLeft = 0;
    int screenNumberOnTheTop = 0;
    int screenNumberOnTheBottom = 0;
    std::vector<PointObject> sprites;

private:
    void wrap(PointObject& point);

    Ticket listening_;
};

}  // namespace dz
