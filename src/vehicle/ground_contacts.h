#pragma once

#include <vector>

namespace dz {

class DisplayObject;
struct CollisionEvent;

/// The open contacts of a vehicle with things that were visible when it met them.
class GroundContacts {
public:
    void note(const CollisionEvent& event);
    void clear() { contacts_.clear(); }
    bool isEmpty() const { return contacts_.empty(); }

private:
    struct Contact {
        const DisplayObject* own;
        const DisplayObject* other;
        int ownElement;
        int otherElement;
        bool operator==(const Contact&) const = default;
    };

    std::vector<Contact> contacts_;
};

}  // namespace dz
