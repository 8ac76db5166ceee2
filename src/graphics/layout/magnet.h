#pragma once

#include <functional>
#include <string_view>

#include "engine/core/vec2.h"

namespace dz {

class DisplayObject;
class Group;

/// Aligns an object to an edge, a corner or the centre of the visible screen, of its parent, or of a reference
/// object, with margins; and sizes an object to fill its parent or the screen. The object's anchor and size are
/// taken into account, so that an edge lies flush at any anchor. Owned by the Engine.
///
///     magnet().bottomRight(button, 20, 20);
class Magnet {
public:
    /// Reads the screen's metrics.
    Magnet();

    /// The view of the current scene, when there is one. The shell fills it in; until then no scene is current.
    std::function<const Group*()> sceneView;

    /// True when the object's parent is neither the stage nor the current scene's view.
    bool isRelativeToParent(const DisplayObject& object) const;

    void top(DisplayObject& object, double margin = 0, const DisplayObject* reference = nullptr) const;
    void bottom(DisplayObject& object, double margin = 0, const DisplayObject* reference = nullptr) const;
    void left(DisplayObject& object, double margin = 0, const DisplayObject* reference = nullptr) const;
    void right(DisplayObject& object, double margin = 0, const DisplayObject* reference = nullptr) const;
    void center(DisplayObject& object, double dx = 0, double dy = 0, const DisplayObject* reference = nullptr) const;

    void topLeft(DisplayObject& object, double marginX = 0, double marginY = 0,
                 const DisplayObject* reference = nullptr) const;
    void topRight(DisplayObject& object, double marginX = 0, double marginY = 0,
                  const DisplayObject* reference = nullptr) const;
    void bottomLeft(DisplayObject& object, double marginX = 0, double marginY = 0,
                    const DisplayObject* reference = nullptr) const;
    void bottomRight(DisplayObject& object, double marginX = 0, double marginY = 0,
                     const DisplayObject* reference = nullptr) const;
    void topCenter(DisplayObject& object, double dx = 0, double marginY = 0,
                   const DisplayObject* reference = nullptr) const;
    void bottomCenter(DisplayObject& object, double dx = 0, double marginY = 0,
                      const DisplayObject* reference = nullptr) const;
    void centerLeft(DisplayObject& object, double marginX = 0, double dy = 0,
                    const DisplayObject* reference = nullptr) const;
    void centerRight(DisplayObject& object, double marginX = 0, double dy = 0,
                     const DisplayObject* reference = nullptr) const;

    /// Sizes the object to its parent, or to the screen, less the margins, and puts it in the top left corner.
    void snapToParent(DisplayObject& object, double top = 0, double right = 0, double bottom = 0, double left = 0,
                      const DisplayObject* reference = nullptr) const;

    double getPercentX(double percent) const { return screenSize_.x * percent / 100; }
    double getPercentY(double percent) const { return screenSize_.y * percent / 100; }

    /// The operation of that name with up to three numbers and a reference; a name that is not one of them changes
    /// nothing. Answers whether there was such an operation.
    bool alignTo(std::string_view operation, DisplayObject& object, double a = 0, double b = 0, double c = 0,
                 const DisplayObject* reference = nullptr) const;

    /// Reads the screen's metrics again, after the screen has turned.
    void updateCurrentOrientation();

    Vec2 screenSize() const { return screenSize_; }
    Vec2 screenOrigin() const { return screenOrigin_; }

private:
    bool isRelative(const DisplayObject& object, const DisplayObject* reference) const;
    /// The reference's size, or else the parent's.
    Vec2 frameOf(const DisplayObject& object, const DisplayObject* reference) const;

    Vec2 screenSize_;
    Vec2 screenOrigin_;
};

Magnet& magnet();

}  // namespace dz
