#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bricks/attachments/machine_view.h"
#include "engine/physics/fixture.h"
#include "level/host/machine_controls.h"

namespace dz {

class Train;

/// From a pinned sticker to the light, chimney or animation that was made for it.
using AttachmentsBySticker = std::map<const DisplayObject*, Handle<TrainAttachment>>;

/// Attached to a child of a vehicle that only explains a control: it is no part of the vehicle's visible bounds.
struct ControlIndicator {};

/// A machine as the vehicle that carries it knows it. The vehicle scales and places it like any attachment, hands it
/// its stickers, mounts it as it starts, and ends it with `clearSelf`.
class TrainMachine : public MachineView {
public:
    /// Moves each sticker, or the attachment made for it, onto this machine's part of the same name as the entry's.
    virtual void addLevelPinnedObjects(const std::vector<PinnedObject>& entries,
                                       const AttachmentsBySticker& attachments) = 0;
    /// Hides the stickers again, and puts the attachments among them into `group`.
    virtual void clearLevelPinnedObjects(Group& group) = 0;
    /// Moves the rig's parts into the vehicle, gives them bodies (`Train::addMember`) and joins them to the head.
    virtual void addToCar(Train& car, DisplayObject& headBody, const CollisionFilter& filter) = 0;

    // An absent value leaves its motor alone.
    virtual void onMove(std::optional<double> move1, std::optional<double> move2) = 0;
    virtual void onControl(std::optional<double> control1, std::optional<double> control2) = 0;
    virtual void onInput(const MachineInput& input) = 0;

    // Where these answer nothing, the vehicle uses its own.
    virtual DisplayObject* getFocusObject() = 0;
    virtual DisplayObject* getContainerObject() = 0;
    virtual std::optional<CameraOffset> getCameraOffset() const = 0;
    /// Degrees a second, for a wheel of the reference size.
    virtual std::optional<double> getMaxCarMoveSpeed() const = 0;

    virtual std::string getCtrlType() const = 0;
    virtual MachineButtonsInfo getCtrlButtonsInfo() const = 0;
    virtual std::string getLevelType() const = 0;
};

}  // namespace dz
