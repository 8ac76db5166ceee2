#pragma once

#include "level/context/resident.h"
#include "vehicle/train.h"

namespace dz {

/// A vehicle that the level drives, to the right and as far as its goal. The context's `npcs` owns it, filed under the
/// placeholder that the vehicle stands in for.
class NpcCar final : public Npc {
public:
    NpcCar(DisplayObject& placeholder, Train& train);

    Train* train() const override { return train_.get(); }
    DisplayObject& getFocusObject() const override { return train_->getFocusObject(); }
    bool isStarted() const { return isStarted_; }
    void setGoal(Handle<DisplayObject> goal) { goal_ = std::move(goal); }

    /// Sets off, unless it is started already: after a `pause` only `resume` does.
    void start();
    void stop();
    void resume();
    /// Stands with its wheels locked.
    void pause();
    /// Stands, and cannot be pushed either.
    void makeStatic();
    void hide();

private:
    void enterFrame();
    void halt(bool isImmovable);
    void onRemove() override;

    Handle<Train> train_;
    Handle<DisplayObject> goal_;
    bool isStarted_ = false;
    /// Whether the drive step runs. It does from the beginning, so that the child can take the vehicle over.
    bool isDriven_ = true;
};

}  // namespace dz
