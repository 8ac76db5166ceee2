#pragma once

#include <vector>

#include "engine/core/owner.h"

namespace dz {

class DisplayObject;
struct CollisionEvent;

/// Counts the contacts of one machine part by touching object, so that an object of many fixtures arrives once and
/// leaves once. Objects that go away drop out.
class OpenContacts {
public:
    enum class Change { None, Arrived, Left };

    /// Counts any object.
    Change note(const CollisionEvent& event);
    /// Only visible, dynamic objects can arrive. One that has arrived leaves, whatever has become of it meanwhile.
    Change noteMovable(const CollisionEvent& event);

    bool isTouching(const DisplayObject& object) const;
    /// In the order of their arrival.
    std::vector<Handle<DisplayObject>> objects() const;

private:
    struct Entry {
        Handle<DisplayObject> object;
        int count = 0;
    };

    std::vector<Entry> entries_;
};

}  // namespace dz
