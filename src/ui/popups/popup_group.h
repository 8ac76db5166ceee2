#pragma once

#include "engine/core/color.h"
#include "engine/time/tweens.h"
#include "foundation/display/node.h"

namespace dz {

class TransitionManager;

/// How a popup opens. What is left out is taken from its `transforms`.
struct PopupOpening {
    std::optional<double> x, y, scale;
    Millis time = 250ms;
    /// Linear for `popup` and elastic for `moveIn`, unless given.
    std::optional<Easing> curve;
    Callback onDone;
};

/// A modal popup, standing at the stage's origin: its first child dims the screen, and a later one is the panel.
/// Build those, call `extend`, then `popup`. Nothing in or under it can be touched while it opens or closes.
class PopupGroup : public Node {
public:
    /// Where the panel opens from and closes to, and the scale that it has in between.
    struct Transforms {
        Vec2 position;
        Vec2 scale{0.01, 0.01};
        Vec2 initScale{1, 1};
    };

    /// Adds a sheet over the whole screen that swallows every touch, to serve as the first child.
    DisplayObject& addDimmer(Color color);
    /// Names the panel, as it stands when open. All animations go through `transMgr`.
    void extend(TransitionManager& transMgr, DisplayObject& panel, Callback onPopupComplete = {});

    /// Grows the panel out of a point. When x, y and scale are all given, it will also close to there.
    void popup(const PopupOpening& opening = {});
    /// Out of a stage point, such as the centre of the button that was tapped.
    void popupFrom(Vec2 point, Callback onDone = {});
    void popupWithCallBack(Callback onDone) { popup({.onDone = std::move(onDone)}); }
    /// Slides the panel in from a point.
    void moveIn(const PopupOpening& opening);
    /// Shrinks and fades the panel. Touches stay blocked: remove the popup in `onDone`, or hide and reset it.
    void onClose(Callback onDone = {}, Easing curve = {});
    /// Makes it fit to be opened again. The panel keeps its position.
    void resetTransforms();
    void stopReceiveTouchEvent(bool stop);

    Transforms transforms;

private:
    void open(const PopupOpening& opening, TweenOptions start, Millis dimTime);

    TransitionManager* transMgr_ = nullptr;
    Handle<DisplayObject> panel_;
    Handle<DisplayObject> topBlocker_;
    Callback onPopupComplete_;
    Tween opening_, dimming_;
};

}  // namespace dz
