#pragma once

#include "bricks/attachments/train_attachment.h"
#include "bricks/views/piece.h"

namespace dz {

/// A machine as the editor knows it: a rig whose parts can carry stickers. The machines proper derive from it.
class MachineView : public TrainAttachment {
public:
    /// Pins the sticker to the part under its origin; false when there is none.
    bool checkPinned(Piece& sticker);
    /// Forgets a sticker without releasing it.
    void removePinnedObject(const DisplayObject& sticker);
    /// Releases every sticker, the last pinned first.
    void clearPinnedObjects();
    const std::vector<PinnedObject>& getPinnedObjects() const { return pinnedObjects_; }

protected:
    /// The frontmost part that takes stickers and lies under a point of the stage, or null.
    virtual Group* pinnablePartAt(Vec2 point) = 0;

    std::vector<PinnedObject> pinnedObjects_;
};

}  // namespace dz
