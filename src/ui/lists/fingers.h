#pragma once

#include <map>

#include "engine/input/touch_event.h"

namespace dz {

/// The fingers that an object holds through the TouchManager. Together they drag it by their average.
class Fingers {
public:
    explicit Fingers(DisplayObject& holder) : holder_(holder) {}

    /// Takes the finger's focus.
    void hold(const TouchEvent& event);
    void move(const TouchEvent& event) { positions_[event.id] = event.position; }
    void release(TouchId id);

    bool holds(TouchId id) const { return positions_.contains(id); }
    int count() const { return static_cast<int>(positions_.size()); }
    /// On the stage.
    Vec2 average() const;

private:
    DisplayObject& holder_;
    std::map<TouchId, Vec2> positions_;
};

}  // namespace dz
