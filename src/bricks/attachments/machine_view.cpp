#include "bricks/attachments/machine_view.h"

#include <ranges>

namespace dz {

bool MachineView::checkPinned(Piece& sticker) {
    Group* part = pinnablePartAt(sticker.localToContent());
    if (!part) return false;
    sticker.updatePinnedAgent(true, part, this);
    removePinnedObject(sticker);
    pinnedObjects_.push_back({.target = sticker.handle(), .parent = part});
    return true;
}

void MachineView::removePinnedObject(const DisplayObject& sticker) {
    // A sticker that was removed has an empty handle by now.
    std::erase_if(pinnedObjects_, [&](const PinnedObject& pin) { return !pin.target || pin.target.get() == &sticker; });
}

void MachineView::clearPinnedObjects() {
    // Each sticker unlists itself as it is released, so the list is taken away first.
    const std::vector<PinnedObject> pins = std::exchange(pinnedObjects_, {});
    for (const PinnedObject& pin : std::views::reverse(pins)) {
        if (auto* sticker = pin.target ? pin.target->as<Piece>() : nullptr) sticker->updatePinnedAgent(false);
    }
}

}  // namespace dz
