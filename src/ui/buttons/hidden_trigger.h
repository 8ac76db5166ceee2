#pragma once

#include <string_view>

#include "engine/display/rect_shape.h"
#include "ui/buttons/button_group.h"
#include "ui/ui_context.h"

// A screen's back button waits above the top edge, where no stray finger finds it. A hand in the corner brings it in,
// and a touch anywhere else sends it away again.
namespace dz {

/// The hand and what it brings in. Copy it freely; it does nothing once either has gone.
class HiddenTrigger {
public:
    HiddenTrigger() = default;
    HiddenTrigger(TransitionManager& transMgr, ButtonGroup& hand, DisplayObject& target, Vec2 shown, Vec2 hidden)
        : transMgr_(&transMgr), hand_(hand), target_(target), shown_(shown), hidden_(hidden) {}

    ButtonGroup& trigger() const { return *hand_; }
    /// Sends the hand away and then brings the target in, as a press on the hand does.
    void show() const;
    /// Sends the target away and then brings the hand in.
    void hide() const;

private:
    void bringTargetIn() const;
    void bringHandIn() const;
    void setTargetStopped(bool isStopped) const;

    TransitionManager* transMgr_ = nullptr;
    Handle<ButtonGroup> hand_;
    Handle<DisplayObject> target_;
    Vec2 shown_, hidden_;
};

/// An invisible sheet over the whole screen that watches touches, and lets them all through.
class ScreenHiddenDetect : public RectShape {
public:
    ScreenHiddenDetect(std::vector<Handle<DisplayObject>> objects, Callback onTouchOutside, Callback onEnded);

    bool handTouch() const { return handTouch_; }
    /// Acts as the end of a touch.
    void release();

private:
    void begin(Vec2 point);

    std::vector<Handle<DisplayObject>> objects_;
    Callback onTouchOutside_, onEnded_;
    bool handTouch_ = false;
};

namespace ui {

/// The hand starts out of sight: call `hide` once to set the scene. `picture` lies in the images folder.
HiddenTrigger addLeftTopHiddenTrigger(const UiContext& owner, Group& parent, DisplayObject& target, Vec2 shown,
                                      Vec2 hidden, std::string_view picture = "/scene/common/ui1-shou.png");

/// Reports each touch that begins outside all the objects. It lies on top of the stage, and the caller removes it.
ScreenHiddenDetect& addScreenHiddenDetect(std::vector<Handle<DisplayObject>> objects, Callback onTouchOutside,
                                          Callback onEnded = {});

}  // namespace ui
}  // namespace dz
