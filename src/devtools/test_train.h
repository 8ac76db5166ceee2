#pragma once

#include "devtools/base.h"

namespace dz {

class CarriagesPicker;
class CutSoundManager;
class TrainManager;

/// Couples a train by hand, as the carriage step of the creation scene would: carriages pulled up from a picker into
/// the slots, then the sound step, then a save into the gallery. `train:gallery` (the default) offers the gallery's
/// vehicles, `train:parts` the built-in carriages.
class TestTrain final : public TestBase {
public:
    TrainManager& assembly() const { return *assembly_; }
    CarriagesPicker& picker() const { return *picker_; }

private:
    void init(const std::optional<DevPageOptions>& options) override;
    void onRemove() override;
    void toSoundStep();
    void save();

    std::shared_ptr<CutSoundManager> sounds_;
    Handle<TrainManager> assembly_;
    Handle<CarriagesPicker> picker_;
    Handle<DisplayObject> next_;
    Handle<DisplayObject> go_;
};

}  // namespace dz
