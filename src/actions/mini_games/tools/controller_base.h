#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/group.h"
#include "engine/input/touch_event.h"
#include "engine/time/timers.h"
#include "ui/components/component.h"

namespace dz {

class Control;
class GodotLoader;
class LevelContext;

/// What a controller tells its mini-game about one move of the child's finger.
struct ControlEvent {
    /// Units or degrees per second; the steering wheel sends neither.
    std::optional<double> moveSpeed, rotateSpeed;
    /// Where the control stands: 0..1 for sliders, -1..1 for the steering wheel.
    std::optional<double> value;
    int direction = 0;
    TouchPhase phase = TouchPhase::Moved;
};

/// The controlled objects that one interface object drives; an attachment of the interface object.
struct ControllerSlaves {
    std::vector<Handle<DisplayObject>> objects;
};

/// The on-screen control of a mini-game: an interface level ("ui/<name>") whose objects are linked, by their `ext_id`,
/// to the mini-game's marked objects. This base forwards button presses and releases; the tools derived from it make
/// sliders, cranks and a steering wheel instead. The mini-game owns it, in its view, and makes it by name.
class ControllerBase : public Group {
public:
    ControllerBase(Control& game, std::vector<Handle<DisplayObject>> targets, std::string uiName);
    ~ControllerBase() override;

    /// Loads and links the interface level, once its mini-game's view has adopted it.
    void onCreate() override;

    virtual void show();
    virtual void hide();
    virtual void onStart() {}
    virtual void onStop() { disableAll(); }
    void disableAll();
    void enableAll();
    /// Removes the interface level.
    void clearSelf();

    void setShownPosition(Vec2 position);
    Vec2 shownPosition() const { return initPos_; }
    LevelContext* context() const { return context_.get(); }
    GodotLoader* loader() const { return loader_.get(); }

protected:
    /// Links one interface object to every controlled object that shares its `ext_id`. Each interface object gets one
    /// call, however many it drives, so that it takes the finger's focus only once.
    virtual void initControl(DisplayObject& handle, const std::vector<Handle<DisplayObject>>& slaves);
    virtual void initPosition();

    /// The interface object of that name; stops when there is none.
    DisplayObject& uiObject(const std::string& name, std::string_view field) const;
    /// The horizontal track, in the coordinates of the handle's parent, that `slider_region` names.
    Rect sliderTrack(DisplayObject& handle) const;
    /// The player triggers of the driven objects, once per link, on the first move.
    void fireOnce(DisplayObject& handle, const std::vector<Handle<DisplayObject>>& slaves);
    void keepComponent(Component& component) { components_.push_back(&component); }
    /// Runs `then` 50 ms after the handle's last report, on the mini-game's timers. A later report puts it off again,
    /// so that a steady hand is never interrupted by the stop of an earlier step.
    void settle(const DisplayObject& handle, Callback then);

    Control& game_;
    std::vector<Handle<DisplayObject>> targets_;
    std::string uiName_;
    /// The interface objects that have fired their player triggers.
    std::vector<Handle<DisplayObject>> moved_;

private:
    void forwardButtons(DisplayObject& handle, const std::vector<Handle<DisplayObject>>& slaves);

    Handle<LevelContext> context_;
    std::unique_ptr<GodotLoader> loader_;
    std::vector<Handle<Component>> components_;
    std::map<const DisplayObject*, Timer> settles_;
    Vec2 initPos_;
};

}  // namespace dz
