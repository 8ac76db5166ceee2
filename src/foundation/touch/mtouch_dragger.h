#pragma once

#include <map>
#include <memory>
#include <vector>

#include "foundation/touch/mtoucher.h"

namespace dz {

/// Lets any number of fingers drag its objects at once: each moves the object that it landed on by its own movement.
/// It leaves the start of a touch for others to hear too.
class MTouchDragger : public Owner {
public:
    void addObject(DisplayObject& object);
    void removeObject(const DisplayObject& object);
    /// In the order of adding.
    std::vector<Handle<DisplayObject>> getObjects() const;
    /// Lets go of every object and every listener.
    void removeSelf();
    void setDebug(bool isDebug);

    /// Every step of every finger, after the object has moved. A cancelled finger is reported as ended, and the target
    /// is null if the object has gone meanwhile.
    Signal<const TouchEvent&> onPMDrag;

private:
    void touch(const TouchEvent& event);

    std::vector<std::unique_ptr<MToucher>> mtouchers_;
    std::map<TouchId, Vec2> lastPositions_;
    bool isDebug_ = false;
};

}  // namespace dz
