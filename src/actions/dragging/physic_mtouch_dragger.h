#pragma once

#include <map>

#include "actions/dragging/physic_object_translator.h"
#include "level/context/resident.h"

namespace dz {

/// Lets any number of fingers pull bodies about, each by a joint of its own, so that what is dragged still collides.
/// Only a touch that begins on a body takes hold. A list of the context owns it.
class PhysicMtouchDragger final : public Resident {
public:
    /// `parent` receives an unseen dot for each finger, which holds that finger's focus.
    PhysicMtouchDragger(double force, Group& parent);

    void addObject(DisplayObject& object);
    /// Also ends every drag, on whatever object.
    void removeObject(const DisplayObject& object);
    std::vector<Handle<DisplayObject>> getObjects() const;
    /// How many fingers are on the object.
    int mtouchTimers(const DisplayObject& object) const;

    /// Hears every phase of every drag, with the dragged object as the target.
    Ticket addListener(const Owner& owner, std::function<void(const TouchEvent&)> listener) {
        return dragged_.connect(owner, std::move(listener));
    }
    /// Also switches the dragger off for good.
    void removeListener(const Ticket& listener);
    /// Ends every drag as cancelled.
    void cancel();
    /// Shows the dots.
    void setDebug(bool isDebug) { isDebug_ = isDebug; }

private:
    struct Draggable {
        Handle<DisplayObject> object;
        Subscription touch;
    };
    struct Drag {
        Drag(DisplayObject& object, Vec2 point, double force, DisplayObject& dot);
        ~Drag();

        PhysicObjectTranslator translator;
        Handle<DisplayObject> trackDot;
    };

    bool beginDrag(DisplayObject& object, const TouchEvent& event);
    void continueDrag(TouchEvent event);
    void onRemove() override { drags_.clear(); }

    double force_;
    Handle<Group> parent_;
    std::vector<Draggable> draggables_;
    std::map<TouchId, Drag> drags_;
    Signal<const TouchEvent&> dragged_;
    bool isSwitchedOff_ = false;
    bool isDebug_ = false;
};

}  // namespace dz
