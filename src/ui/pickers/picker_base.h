#pragma once

#include "foundation/display/node.h"
#include "ui/lists/card_touch.h"

namespace dz {

/// What the two pickers share: a subclass makes the things that are pulled out of the cells, and hears how they are
/// dragged.
class PickerBase : public Node {
public:
    /// From now on a finger drags the object as if it had come out of this picker.
    void makeDraggable(DisplayObject& object);
    bool drag(DisplayObject& object, const CardTouch& event);
    /// Lets go of the object: no finger drags it now or later.
    void stopDragging(DisplayObject& object);

protected:
    /// Makes the thing to drag out of a cell, at the origin of the group where it is to live. Null refuses.
    virtual DisplayObject* onNewItem(DisplayObject& /*source*/) { return nullptr; }
    /// The strip or the pages exist, and are about to be rendered.
    virtual void onRender() {}
    virtual void onDragBegan(DisplayObject& /*object*/, const CardTouch&) {}
    virtual void onDragMoved(DisplayObject& /*object*/, const CardTouch&) {}
    /// Ended or cancelled.
    virtual void onDragEnded(DisplayObject& /*object*/, const CardTouch&) {}
};

}  // namespace dz
