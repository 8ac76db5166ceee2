#pragma once

#include <map>
#include <vector>

#include "engine/display/display_object.h"

namespace dz {

/// Keeps count of the real fingers that are down, and of what each came down on. One for the app.
class TouchRecordMgr : public Owner {
public:
    /// Is given what a touch began on: null for the app itself.
    using Filter = std::function<bool(const DisplayObject* target)>;

    /// Starts recording the touches that no object takes; with `debug`, shows their number.
    void start(bool debug = false);
    void showTouches();

    void mark(const TouchEvent& event, bool on);
    void eventTrack(const TouchEvent& event, bool on);

    /// Listens to the object and records its touches; only the first call for an object counts. With a filter, the
    /// listener is left out while two or more recorded touches have a target that passes it.
    void createTableListener(DisplayObject& object, TouchListener listener, Filter filter = {});

    int getAllTouchCount() const { return static_cast<int>(targets_.size()); }
    int getTargetTouchCount(const DisplayObject& target) const;
    int getTargetTouchCount(const Filter& filter) const;
    /// The latest event of each.
    std::vector<TouchEvent> getTargetTouchEvents(const DisplayObject& target) const;
    std::vector<TouchEvent> getTargetTouchEvents(const Filter& filter) const;

private:
    std::map<TouchId, Handle<DisplayObject>> targets_;
    std::map<TouchId, TouchEvent> events_;
    Subscription beginnings_;
    Subscription endings_;
    Handle<DisplayObject> counter_;
};

TouchRecordMgr& touchRecordMgr();

}  // namespace dz
