/*
 * Keeps a list of open contacts and reports only the steps from none to one and from one to none.
 */
#include "level/trigger/contact_counter.h"

#include <algorithm>

#include "engine/physics/collision.h"

namespace dz {

bool ContactCounter::count(const CollisionEvent& event) {
    const Contact contact{&event.target, &event.other, event.selfElement, event.otherElement};
    if (event.phase == CollisionPhase::Began) {
        open_.push_back(contact);
        return open_.size() == 1;
    }
    // Removes one equal entry, so a contact noted twice needs two ends.
    const auto found = std::ranges::find(open_, contact);
    if (found == open_.end()) return false;
    open_.erase(found);
    return open_.empty();
}

}  // namespace dz
