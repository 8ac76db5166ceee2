/*
 * Lets one finger at a time drag an object. A Dragged record on the object marks the drag: Began
 * attaches it, later events move the object by it, and the end detaches it.
 */
#include "ui/pickers/picker_base.h"

#include "engine/input/touches.h"

namespace dz {
namespace {

/// On an object while a finger drags it.
struct Dragged {
    TouchId finger = 0;
    Vec2 last;
};

}  // namespace

void PickerBase::makeDraggable(DisplayObject& object) {
    ui::setCardTouchListener(object, *this, std::bind_front(&PickerBase::drag, this));
}

// Drops the record without calling onDragEnded.
void PickerBase::stopDragging(DisplayObject& object) {
    touches().releaseFocus(object);
    object.detach<Dragged>();
    ui::clearCardTouchListener(object);
}

bool PickerBase::drag(DisplayObject& object, const CardTouch& event) {
    auto* dragged = object.find<Dragged>();
    if (event.phase == TouchPhase::Began) {
        // A second finger does not snatch it.
        if (dragged && touches().focusOf(dragged->finger) == &object) return true;
        touches().setFocus(object, event.id);
        object.ensure<Dragged>() = {event.id, event.position};
        onDragBegan(object, event);
        return true;
    }
    // Id 0 passes whichever finger holds the object.
    const bool isMadeUp = event.id == 0;
    if (!dragged || (!isMadeUp && event.id != dragged->finger)) return false;

    if (event.isOver()) {
        touches().releaseFocus(object);
        object.detach<Dragged>();
        onDragEnded(object, event);
    } else {
        const Group& parent = *object.parent();
        const Vec2 last = std::exchange(dragged->last, event.position);
        // Both points go through the parent, so its scale counts: in a parent at scale 2, a move
        // of 10 shifts the object by 5.
        object.translate(parent.contentToLocal(event.position) - parent.contentToLocal(last));
        onDragMoved(object, event);
    }
    return true;
}

}  // namespace dz
