/*
 * Presses soft ground and breaks destructible objects that the drum touches. `contacts_` reduces
 * raw collision events to arrivals and departures; ground needs both, whereas an object is dealt
 * with on arrival alone.
 */
#include "vehicle/machines/kinds/machine_roller.h"

#include "level/action/helper.h"
#include "level/context/object_fields.h"
#include "level/destruction/compression.h"

namespace dz {
namespace {

constexpr Millis CRUSH_DELAY = 50ms;

void crush(DisplayObject& object) {
    LevelContext* level = helper::contextOf(object);
    if (!level) return;
    helper::runActions(
        *level, "destructible,gridW=10,bodyType=dynamic,filterType=1;destructible_mgr,state=blast,delay=10,impulse=1",
        object);
    helper::runAction(*level, "event_dispatcher,event=compress_complete", object);
}

}  // namespace

void MachineRoller::onAfterAddToCar() {
    listenTo(objectWithCustomData("hammer"));
    compressedPoint_ = objectWithCustomData("compress_point");
}

void MachineRoller::collision(const CollisionEvent& event) {
    const OpenContacts::Change change = contacts_.note(event);
    if (change == OpenContacts::Change::None) return;
    const bool hasArrived = change == OpenContacts::Change::Arrived;
    const InteractType type = interactType(event.other);
    if (type == InteractType::CompressedTerrian) {
        // A null point tells the handler that the drum has left this ground.
        compressHandler(event.other, hasArrived ? compressedPoint_.get() : nullptr);
    } else if (type == InteractType::Destructible && hasArrived) {
        // Cleared before the delay, so that the same object is not scheduled for crushing again.
        setInteractType(event.other, InteractType::None);
        // The handle is checked when the timer fires, because the object may have gone by then.
        later(CRUSH_DELAY, [object = event.other.handle()] {
            if (object) crush(*object);
        });
    }
}

}  // namespace dz
