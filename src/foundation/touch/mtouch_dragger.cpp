/*
 * Drags objects by giving each an MToucher, whose events all arrive in touch. There the finger's
 * last position gives the step by which the object moves, and onPMDrag then passes the event on.
 * Positions are kept by touch id, so several fingers do not mix.
 */
#include "foundation/touch/mtouch_dragger.h"

#include "engine/engine.h"
#include "foundation/display/world.h"

namespace dz {
namespace {

/// It may be in the middle of the call that asks for this.
void discard(std::unique_ptr<MToucher> mtoucher) {
    // Destroyed at once so that it hears nothing more, while the engine takes over the memory.
    mtoucher->destroy();
    engine().retire(std::move(mtoucher));
}

}  // namespace

void MTouchDragger::addObject(DisplayObject& object) {
    // Without this, an object added twice would have two MTouchers and be moved twice for each
    // step.
    removeObject(object);
    mtouchers_.push_back(std::make_unique<MToucher>(object, [this](const TouchEvent& event) {
        touch(event);
        return false;
    }));
    mtouchers_.back()->setDebug(isDebug_);
}

void MTouchDragger::removeObject(const DisplayObject& object) {
    for (auto& mtoucher : mtouchers_) {
        // The move leaves a null entry behind, which is erased after the loop so that the
        // iteration stays valid.
        if (mtoucher->getObject() == &object) discard(std::move(mtoucher));
    }
    std::erase(mtouchers_, nullptr);
}

std::vector<Handle<DisplayObject>> MTouchDragger::getObjects() const {
    std::vector<Handle<DisplayObject>> objects;
    for (const auto& mtoucher : mtouchers_) {
        if (DisplayObject* object = mtoucher->getObject()) objects.emplace_back(object);
    }
    return objects;
}

void MTouchDragger::removeSelf() {
    for (; !mtouchers_.empty(); mtouchers_.pop_back()) discard(std::move(mtouchers_.back()));
    lastPositions_.clear();
    onPMDrag.clear();
}

void MTouchDragger::setDebug(bool isDebug) {
    isDebug_ = isDebug;
    for (const auto& mtoucher : mtouchers_) mtoucher->setDebug(isDebug);
}

void MTouchDragger::touch(const TouchEvent& event) {
    if (event.isOver()) {
        lastPositions_.erase(event.id);
        return onPMDrag.emit(event.withPhase(TouchPhase::Ended));
    }
    const Vec2 last = std::exchange(lastPositions_[event.id], event.position);
    if (event.phase == TouchPhase::Moved && event.target) {
        const Vec2 scale = getParentScale(*event.target);
        // The step is converted to the parent's units: a finger movement of 10 under a parent
        // scale of 0.5 moves the object by 20.
        const Vec2 step = (event.position - last) / Vec2{std::abs(scale.x), std::abs(scale.y)};
        // A parent scale of 0 makes the division yield no finite step, and the object then stays
        // where it is.
        if (step.isFinite()) event.target->translate(step);
    }
    onPMDrag.emit(event);
}

}  // namespace dz
