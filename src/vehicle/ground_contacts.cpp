/*
 * Keeps the list of open contacts up to date from collision events.
 */
#include "vehicle/ground_contacts.h"

#include <algorithm>

#include "engine/display/display_object.h"
#include "engine/physics/collision.h"

namespace dz {

void GroundContacts::note(const CollisionEvent& event) {
    const Contact contact{&event.target, &event.other, event.selfElement, event.otherElement};
    if (event.phase == CollisionPhase::Began) {
        // Visibility counts only at the start, so something hidden while touched still has its
        // contact erased at the end.
        if (event.other.isVisible()) contacts_.push_back(contact);
    } else if (const auto open = std::ranges::find(contacts_, contact); open != contacts_.end()) {
        contacts_.erase(open);
    }
}

}  // namespace dz
