/*
 * Keeps a count of contacts for each touching object and reports only the changes from none to
 * some and back. `noteMovable` decides which events matter and leaves the counting to `note`.
 */
#include "vehicle/machines/parts/open_contacts.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/collision.h"

namespace dz {

OpenContacts::Change OpenContacts::note(const CollisionEvent& event) {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.object; });
    const auto entry = std::ranges::find_if(entries_, [&](const Entry& each) { return each.object == &event.other; });
    if (event.phase == CollisionPhase::Began) {
        if (entry == entries_.end()) {
            entries_.push_back({event.other, 1});
            return Change::Arrived;
        }
        // An object touching with three fixtures counts 1, 2, 3 and reports `Arrived` only at 1.
        // On the way back, 2 and 1 report `None`, and 0 reports `Left`.
        ++entry->count;
        return Change::None;
    }
    if (entry != entries_.end()) {
        if (--entry->count > 0) return Change::None;
        entries_.erase(entry);
    }
    return Change::Left;
}

OpenContacts::Change OpenContacts::noteMovable(const CollisionEvent& event) {
    const Body* body = event.other.body();
    const bool isMovable = event.other.isVisible() && body && body->isDynamic();
    // An object already listed passes even if it is now hidden or no longer dynamic; otherwise its
    // count would never come down.
    return isMovable || isTouching(event.other) ? note(event) : Change::None;
}

bool OpenContacts::isTouching(const DisplayObject& object) const {
    return std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.object == &object; });
}

std::vector<Handle<DisplayObject>> OpenContacts::objects() const {
    std::vector<Handle<DisplayObject>> touching;
    for (const Entry& entry : entries_) {
        if (entry.object) touching.push_back(entry.object);
    }
    return touching;
}

}  // namespace dz
