#pragma once

#include <optional>
#include <vector>

#include "bricks/attachments/train_attachment.h"
#include "bricks/storage/saved_vehicle.h"

namespace dz {

/// One saved vehicle within a train, with its origin at the centre of all its pieces. It becomes a physics body. Its
/// wheels, machine and overlays stand beside it in its parent, since they move by themselves.
class Carriage : public Group {
public:
    /// From the editor's units to the carriage's.
    double realScale = 1;
    /// Of the pieces in the body picture.
    Vec2 realSize;
    /// Holds the body picture, and the lights and stickers that sit on it.
    Handle<Group> bodyGroup;
    Handle<DisplayObject> bodyView;
    /// The centre of the body picture, and the origin of `bodyShapes`.
    Handle<Group> bodyAnchor;
    std::optional<BodyShapes> bodyShapes;

    /// The pictures that become physics wheels.
    std::vector<Handle<DisplayObject>> wheels;
    std::vector<Handle<TrainAttachment>> attachments;
    /// What is drawn behind the wheels, and in front of everything. Empty when the carriage needs none.
    Handle<Group> behindBody;
    Handle<Group> frontBody;
};

}  // namespace dz
