#pragma once

#include <map>

#include "engine/display/display_object.h"

namespace dz {

/// Follows every finger that lands on an object, wherever it goes, and passes its events to one listener with the
/// object as their target. Each finger gets an invisible dot on the stage that holds the engine's focus for it.
class MToucher : public Owner {
public:
    MToucher(DisplayObject& object, TouchListener listener);
    ~MToucher() override { destroy(); }

    /// Stops listening, and lets go of the fingers without a last event.
    void destroy();

    DisplayObject* getObject() const { return object_.get(); }
    /// Shows the dots.
    void setDebug(bool isDebug) { isDebug_ = isDebug; }

private:
    bool begin(const TouchEvent& event);
    bool follow(TouchEvent event);

    Handle<DisplayObject> object_;
    TouchListener listener_;
    std::map<TouchId, Handle<DisplayObject>> dots_;
    bool isDebug_ = false;
};

}  // namespace dz
