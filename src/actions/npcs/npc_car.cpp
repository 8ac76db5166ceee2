/*
 * Drives a vehicle frame by frame until its tail has passed the goal, and switches its head
 * between dynamic and static as it is started, paused, fixed or hidden.
 */
#include "actions/npcs/npc_car.h"

#include "engine/engine.h"

namespace dz {

NpcCar::NpcCar(DisplayObject& placeholder, Train& train) : Npc(placeholder), train_(train) {
    engine().onFrame(*this, [this] { enterFrame(); });
}

void NpcCar::enterFrame() {
    if (!train_) return;
    // A parked vehicle can still be pushed or carried, and its overlays must go along.
    if (!isDriven_) return train_->updateFrontBodys();
    train_->drive();
    // With the goal's right edge at 500, it stops once the tail's left edge is beyond 500. The
    // goal is then dropped, or the next `start` would end at once.
    if (goal_ && train_->getTail().contentBounds().xMin > goal_->contentBounds().xMax) {
        stop();
        goal_.reset();
    }
}

void NpcCar::start() {
    if (isStarted_) return;
    isStarted_ = isDriven_ = true;
    resume();
}

void NpcCar::stop() {
    isStarted_ = isDriven_ = false;
    pause();
}

void NpcCar::resume() {
    if (!train_) return;
    train_->setPower(true);
    train_->setDriveDir(1);
    train_->changeHeadPhysicType(BodyType::Dynamic, true);
}

void NpcCar::pause() {
    halt(false);
}

void NpcCar::makeStatic() {
    halt(true);
}

void NpcCar::hide() {
    makeStatic();
    // `makeStatic` leaves the drive step running, so it is switched off here.
    isDriven_ = false;
    if (train_) train_->setVisible(false);
}

void NpcCar::halt(bool isImmovable) {
    if (!train_) return;
    train_->stopImmediately();
    train_->changeHeadPhysicType(BodyType::Static, isImmovable);
}

void NpcCar::onRemove() {
    if (!train_) return;
    train_->clearPhysics();
    train_->removeSelf();
}

}  // namespace dz
