#pragma once

#include "bricks/storage/saved_vehicle.h"
#include "foundation/display/node.h"
#include "level/context/root_context.h"

namespace dz {

class Train;

/// Shows the vehicle that has just been built, standing on a track, and keeps the engine sound chosen for it.
class CarManager : public Node {
public:
    /// `carriageName` is a folder under "data/", or a path that begins with "course_data". The track and the vehicle go
    /// into `road`, and the vehicle stands on the lower edge of the layout's `placeholder`.
    CarManager(std::string carriageName, const DisplayObject& placeholder, Group& road);
    ~CarManager() override;

    const std::string& dataFile() const { return dataFile_; }
    /// The document as it was when the step opened.
    const SavedVehicle& data() const { return data_; }

    void setSoundInfo(const EngineSoundChoice& choice) { sound_ = choice.engine; }
    /// Writes the sound into the document. When that fails the child is told, and `onFailed` follows the alert's OK.
    void save(const std::function<void(const std::string& name)>& onSaved, Callback onFailed = {});
    /// A single vehicle never makes a train.
    bool checkCanGoToNextStep() const { return false; }
    void clearSelf();

private:
    void addVehicle(const DisplayObject& placeholder, Group& road);
    void replaceBody();

    std::string dirName_;
    std::string dataDir_;
    std::string dataFile_;
    SavedVehicle data_;
    VehicleSound sound_;
    RootContext ctx_;
    std::unique_ptr<GodotLoader> loader_;
    Handle<Train> car_;
};

}  // namespace dz
