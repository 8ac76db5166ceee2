/*
 * Decides what a dragged carriage does: it comes to the front, fades while outside the train's
 * bounds, and on release is either handed to the train or taken away.
 */
#include "screens/create_train/rules.h"

#include "screens/create_train/train_manager.h"
#include "shell/sound/cut_sound_manager.h"

namespace dz {
namespace {

/// Of a carriage that would go away if let go.
constexpr double OUTSIDE_ALPHA = 0.5;

}  // namespace

Rules::Rules(std::shared_ptr<CutSoundManager> sounds, TrainManager& assembly, TrainCarriage& carriage)
    : sounds_(std::move(sounds)), assembly_(assembly), carriage_(carriage) {}

// The carriage's origin counts, not its outline, so one that hangs over the edge can still be
// inside.
bool Rules::isInside() const {
    return assembly_ && assembly_->getBounds().contains(carriage_.localToContent());
}

void Rules::onBegan(const TouchEvent&) {
    carriage_.toFront();
}

void Rules::onMoved(const TouchEvent&) {
    carriage_.setAlpha(isInside() ? 1 : OUTSIDE_ALPHA);
}

void Rules::onEnded(const TouchEvent&) {
    if (!assembly_) return carriage_.removeSelf();
    if (isInside()) {
        sounds_->carriagePlace();
        carriage_.setAlpha(1);
        return assembly_->addCarraige(carriage_);
    }
    // Asked before removeCarriage(), since the answer picks the sound: one for a carriage the
    // train already had, another for one that never reached it.
    if (assembly_->hasCarriage(carriage_)) {
        sounds_->carriageDelete();
    } else {
        sounds_->carriageVanish();
    }
    assembly_->removeCarriage(carriage_);
}

}  // namespace dz
