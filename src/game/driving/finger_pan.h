#pragma once

#include <functional>
#include <set>

#include "engine/core/rect.h"
#include "engine/core/ticket.h"
#include "engine/input/touch_event.h"

namespace dz {

class CameraManager;
class Group;
struct PinchEvent;

/// Lets a finger that strays far enough drag the view over the level. The game owns it.
class FingerPan : public Owner {
public:
    /// `range` takes the touches and confines the view. A finger pans only while `mayStart` answers yes, and
    /// `onStart` runs whenever one begins to.
    FingerPan(Group& playGroup, DisplayObject& range, CameraManager& camera, std::function<bool()> mayStart,
              Callback onStart);
    ~FingerPan() override;

    /// The move that makes `range` cover `screen` again. Where it cannot, its right and bottom edges win.
    static Vec2 correction(const Rect& range, const Rect& screen);

private:
    void startIfStrayed(const PinchEvent& event);
    void pan(const PinchEvent& event);

    Handle<Group> playGroup_;
    Handle<DisplayObject> range_;
    Handle<CameraManager> camera_;
    std::function<bool()> mayStart_;
    Callback onStart_;
    std::set<TouchId> panning_;
};

}  // namespace dz
