/*
 * Schedules a bite out of diggable ground when the bucket touches it, using the eraser prepared on
 * mounting.
 */
#include "vehicle/machines/kinds/machine_excavator.h"

#include "level/context/object_fields.h"
#include "vehicle/machines/parts/digging.h"
#include "vehicle/machines/parts/rig_parts.h"

namespace dz {
namespace {

constexpr Millis BITE_DELAY = 50ms;

}  // namespace

void MachineExcavator::onAfterAddToCar() {
    Machine::onAfterAddToCar();
    eraser_ = prepareEraser(rig());
}

void MachineExcavator::collision(const CollisionEvent& event) {
    // Bites only as a contact begins, so a resting bucket doesn't keep digging.
    if (event.phase != CollisionPhase::Began || !eraser_ || !ctx()) return;
    if (interactType(event.other) == InteractType::DestructibleTerrain) {
        digLater(*ctx(), event.other, *eraser_, BITE_DELAY);
    }
}

}  // namespace dz
