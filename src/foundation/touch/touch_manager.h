#pragma once

#include <list>
#include <map>
#include <memory>
#include <vector>

#include "engine/display/display_object.h"

namespace dz {

/// A touch as a TouchManager hands it on.
struct RoutedTouch : TouchEvent {
    /// It came to its target because that holds its focus.
    bool isFocused = false;
    /// A cancellation that the manager made up.
    bool isFromTouchManager = false;
};

using RoutedListener = std::function<bool(const RoutedTouch&)>;

/// Sees an object's touches before its listeners do, and may hold them back.
class GestureManager : public Owner {
public:
    virtual void touch(const RoutedTouch& event) = 0;

    bool shouldDelayBeganTouches = false;
    bool shouldDelayEndedTouches = false;
};

/// A second kind of touch focus, for objects that share a finger with a scrolling list. Unlike the engine's, it leaves
/// hit-testing on: whichever registered object the finger is over, or the app itself, passes the event to the holder.
/// A held touch whose end is swallowed by something in between is cancelled. The app's own is `touchManager()`.
class TouchManager {
public:
    TouchManager();

    /// An object has one listener for each owner, which is the object itself unless said.
    void registerObject(DisplayObject& object, RoutedListener listener);
    void registerObject(DisplayObject& object, const Owner& owner, RoutedListener listener);
    /// The listener first gets a cancellation for every touch that the object holds. The focus stays.
    void unregister(DisplayObject& object) { unregister(object, object); }
    void unregister(DisplayObject& object, const Owner& owner);
    /// Throws when the view has one already.
    void registerGestureMgr(DisplayObject& view, GestureManager& manager);

    void setFocus(DisplayObject& object, TouchId id);
    /// Whoever holds it.
    void unsetFocus(TouchId id) { focus_.erase(id); }
    /// Whether the touch is free or the object's own.
    bool canFocus(TouchId id, const DisplayObject& object) const;
    DisplayObject* getFocusTarget(TouchId id) const;
    std::vector<TouchId> getActiveTouches(const DisplayObject& object) const;
    int getActiveTouchesCount(const DisplayObject& object) const;

    /// Tells the holder of the event's touch that it is cancelled. Releasing the focus is left to the holder.
    void cancelTouch(const TouchEvent& event);
    void clearAllFocus() { focus_.clear(); }
    /// Forgets every focus and every registered object.
    void cleanUp();

private:
    struct Listener {
        Handle<const Owner> owner;
        RoutedListener call;
    };
    struct Record {
        Handle<DisplayObject> object;
        Subscription routing;
        Handle<GestureManager> gestures;
        std::vector<std::shared_ptr<Listener>> listeners;
    };

    Record* recordOf(const DisplayObject* object);
    Record& ensureRecord(DisplayObject& object);
    std::shared_ptr<Listener> takeListener(Record& record, const Owner& owner);
    bool route(const TouchEvent& event);
    bool dispatch(const RoutedTouch& event);
    void cancelSwallowedEnds();

    std::map<TouchId, Handle<DisplayObject>> focus_;
    std::list<Record> records_;
    /// The held touches that have ended in this frame, and whose end has not come this way yet.
    std::map<TouchId, TouchEvent> unroutedEnds_;
    Subscription appWideRouting_, endWatch_, afterInput_;
};

TouchManager& touchManager();

/// A router of one owner's own, which ends with it.
using MultitouchManager = TouchManager;

}  // namespace dz
