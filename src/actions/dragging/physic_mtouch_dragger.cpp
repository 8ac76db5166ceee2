/*
 * Turns touches that begin on registered bodies into touch joints, one for each finger, kept in a
 * map by touch id. The first phase adds a dot that takes the finger's focus and starts the drag;
 * later phases reach the dot, whose handler moves the joint or ends the drag. Both steps pass the
 * event on to listeners after the map has been updated. Once switched off, the dragger starts and
 * moves no drags.
 */
#include "actions/dragging/physic_mtouch_dragger.h"

#include "actions/dragging/physic_helper.h"
#include "engine/display/group.h"
#include "engine/display/outline_shapes.h"
#include "engine/input/touches.h"

namespace dz {
namespace {

constexpr double DOT_RADIUS = 50;
constexpr double DEBUG_DOT_ALPHA = 0.5;

}  // namespace

PhysicMtouchDragger::Drag::Drag(DisplayObject& object, Vec2 point, double force, DisplayObject& dot)
    : translator(object, point, force), trackDot(dot) {}

PhysicMtouchDragger::Drag::~Drag() {
    if (trackDot) trackDot->removeSelf();
}

PhysicMtouchDragger::PhysicMtouchDragger(double force, Group& parent) : force_(force), parent_(parent) {}

void PhysicMtouchDragger::addObject(DisplayObject& object) {
    draggables_.push_back({object, object.touchSignal().connect(*this, [this, &object](const TouchEvent& event) {
                               return event.phase == TouchPhase::Began && beginDrag(object, event);
                           })});
}

void PhysicMtouchDragger::removeObject(const DisplayObject& object) {
    cancel();
    std::erase_if(draggables_, [&](const Draggable& entry) { return entry.object == &object; });
}

std::vector<Handle<DisplayObject>> PhysicMtouchDragger::getObjects() const {
    std::vector<Handle<DisplayObject>> objects;
    for (const Draggable& entry : draggables_) objects.push_back(entry.object);
    return objects;
}

int PhysicMtouchDragger::mtouchTimers(const DisplayObject& object) const {
    return int(
        std::ranges::count(drags_, &object, [](const auto& drag) { return drag.second.translator.getObject(); }));
}

void PhysicMtouchDragger::removeListener(const Ticket& listener) {
    listener.cancel();
    isSwitchedOff_ = true;
}

void PhysicMtouchDragger::cancel() {
    // `continueDrag` erases the drag it is given, so each pass shortens the map. Once switched off
    // it returns early, and without the flag test this loop would never end.
    while (!drags_.empty() && !isSwitchedOff_) {
        continueDrag({.id = drags_.begin()->first, .phase = TouchPhase::Cancelled, .position = {}, .start = {}});
    }
}

bool PhysicMtouchDragger::beginDrag(DisplayObject& object, const TouchEvent& event) {
    if (!parent_ || !physic_helper::isOnBody(event.position, object)) return false;
    if (isSwitchedOff_) return true;

    auto& dot = parent_->add<CircleShape>(DOT_RADIUS);
    dot.setPosition(parent_->contentToLocal(event.position));
    dot.setAlpha(isDebug_ ? DEBUG_DOT_ALPHA : 0);
    dot.touchSignal().connect(*this, [this, id = event.id](const TouchEvent& next) {
        if (next.id == id) continueDrag(next);
        return next.id == id;
    });
    touches().setFocus(dot, event.id);
    // The joint's point is in the space of the object's parent, while the dot's position is in
    // that of `parent_`.
    drags_.try_emplace(event.id, object, object.parent()->contentToLocal(event.position), force_, dot);
    dragged_.emit(event);
    return true;
}

void PhysicMtouchDragger::continueDrag(TouchEvent event) {
    const auto found = drags_.find(event.id);
    if (found == drags_.end() || isSwitchedOff_) return;
    Drag& drag = found->second;
    // Taken before the erase, which destroys the drag together with its joint and its dot. If the
    // object is gone, the drag ends and listeners are not told.
    event.target = drag.translator.getObject();
    if (event.isOver() || !event.target) {
        drags_.erase(found);
    } else {
        drag.trackDot->setPosition(parent_->contentToLocal(event.position));
        drag.translator.translateTo(event.target->parent()->contentToLocal(event.position));
    }
    if (event.target) dragged_.emit(event);
}

}  // namespace dz
