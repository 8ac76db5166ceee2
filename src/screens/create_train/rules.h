#pragma once

#include <memory>

#include "screens/create_train/train_carriage.h"

namespace dz {

class CutSoundManager;
class TrainManager;

/// Where one dragged carriage goes when it is let go: inside the train's drop zone into a slot, anywhere else away.
class Rules final : public CarriageDragRules {
public:
    Rules(std::shared_ptr<CutSoundManager> sounds, TrainManager& assembly, TrainCarriage& carriage);

    void onBegan(const TouchEvent& event) override;
    void onMoved(const TouchEvent& event) override;
    void onEnded(const TouchEvent& event) override;

private:
    bool isInside() const;

    std::shared_ptr<CutSoundManager> sounds_;
    Handle<TrainManager> assembly_;
    TrainCarriage& carriage_;
};

}  // namespace dz
