#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/display/node.h"

namespace dz {

struct SavedVehicle;

/// Where the vehicle lies in its own thumbnail: the whole of it and its body, each a centre and a size in the
/// thumbnail's pixels.
struct CarriageBoundsInfo {
    Rect thumb;
    Rect body;
};

/// What a carriage does with the finger that drags it. The carriage owns it.
class CarriageDragRules {
public:
    virtual ~CarriageDragRules() = default;
    virtual void onBegan(const TouchEvent& event) = 0;
    virtual void onMoved(const TouchEvent& event) = 0;
    virtual void onEnded(const TouchEvent& event) = 0;
};

/// One carriage of a train that is being put together: the picture of a saved vehicle or of a built-in part, with the
/// sizes of the vehicle and its body that the assembly lays out by. Its parent owns it.
class TrainCarriage : public Node {
public:
    enum class Box { Thumb, Body };

    /// The folder name of a saved vehicle under "data/", or of a built-in part.
    std::string name;
    /// Its files are in the documents directory.
    bool isFromDocument = false;
    /// It lies inside the folder of another saved train, the one named by `dataDir`.
    bool isFromData = false;
    /// The folder that holds its own folder, when that is not the usual one.
    std::optional<std::string> dataDir;
    double initScale = 1;
    /// The scale at which it is shown in a picker; the sizes below are at that scale.
    double defaultScale = 1;
    std::string imgPath;
    std::optional<CarriageBoundsInfo> boundsInfo;
    /// The present drag has moved.
    bool once = false;
    std::unique_ptr<CarriageDragRules> rules;

    /// Gives the carriage its two invisible boxes, scaled like itself by `scale`; without `info`, it is measured by its
    /// own picture.
    void createBounds(const std::optional<CarriageBoundsInfo>& info, double scale);

    /// On the stage.
    Rect getRealBounds(Box box) const;
    double getRealContenWidth() const;
    double getRealContenHeight() const;
    /// At the scale that `createBounds` was given.
    double getInitContentWidth() const;
    double getInitContentHeight() const;

private:
    Handle<Group> boundsGroup_;
    Handle<DisplayObject> thumbBox_;
    Handle<DisplayObject> bodyBox_;
    Vec2 initWH_;
};

/// The two boxes of a vehicle's document, in thumbnail pixels, which the carriage also keeps. Nothing when the document
/// lacks them or its bounds have no width: such a carriage is shown half clear, and measured by its picture.
std::optional<CarriageBoundsInfo> getBoundsInfo(const SavedVehicle& document, TrainCarriage& carriage);

}  // namespace dz
