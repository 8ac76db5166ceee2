#pragma once

#include <vector>

namespace dz {

class DisplayObject;
struct CollisionEvent;

/// Turns the contacts of many fixtures into one touch that begins and ends. The end of a contact whose beginning it
/// did not see is ignored, so a watch may start at any time.
class ContactCounter {
public:
    /// True when the event opens the first contact or closes the last.
    bool count(const CollisionEvent& event);
    bool isTouching() const { return !open_.empty(); }
    void clear() { open_.clear(); }

private:
    struct Contact {
        const DisplayObject* target;
        const DisplayObject* other;
        int selfElement;
        int otherElement;

        bool operator==(const Contact&) const = default;
    };

    std::vector<Contact> open_;
};

}  // namespace dz
