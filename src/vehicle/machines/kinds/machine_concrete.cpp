/*
 * Pours liquid particles from the mixer and turns a target into solid paving once enough has
 * settled on it. Two particle systems share the work: drops in the flowing one end at whatever
 * they meet, and on a concrete target leave a particle in the settled one. Targets touched this
 * way wait in a list that is checked on frames while pouring. A complete target leaves the list,
 * and two timers in turn pave its region and harden it.
 */
#include "vehicle/machines/kinds/machine_concrete.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/particles/liquid_system.h"
#include "engine/physics/body.h"
#include "level/action/helper.h"
#include "level/context/level_context.h"
#include "level/context/object_fields.h"
#include "level/destruction/concrete_info.h"
#include "level/loader_manager.h"
#include "vehicle/machines/parts/concrete.h"

namespace dz {
namespace {

constexpr int FRAMES_PER_DRUM_PICTURE = 12;
constexpr int FRAMES_PER_DOLLOP = 3;
constexpr int SMALLEST_DOLLOP = 8, LARGEST_DOLLOP = 24;  // radii
constexpr double OUTLET_SPEED = 500;
constexpr double SIDEWAYS_SPEED = 100;
/// The flow ends within this box round whatever it meets.
constexpr Vec2 SPLAT_SIZE{32, 32};

/// From a full pit to its paving, and from that to the end of the wet concrete.
constexpr Millis SETTING_TIME = 100ms;
constexpr Millis HARDENING_TIME = 10ms;
/// What has been spilt this near a paved region goes too.
constexpr double SWEPT_MARGIN = 128;

}  // namespace

void MachineConcrete::onAfterAddToCar() {
    Machine::onAfterAddToCar();
    if (auto* body = dynamic_cast<Group*>(objectWithUniqueName("body"))) {
        for (DisplayObject& child : body->children()) {
            // The drum's pictures are the children of this group; without it the list stays empty
            // and the drum isn't animated.
            if (child.name() == "ani-group" && child.asGroup()) concretingFrames_ = child.asGroup()->childHandles();
        }
    }
    // Outside a level there are no layers to hold the particles. Both systems then stay null,
    // which keeps enterFrame from pouring.
    if (ctx() && ctx()->levelLoader) initParticleSystem();
}

void MachineConcrete::initParticleSystem() {
    const DisplayObject* throat = objectWithCustomData("outlet", "1");
    outlet_ = objectWithCustomData("outlet", "2");
    require(throat && outlet_, "a mixer's rig needs both ends of its outlet");
    // Points from the throat to the mouth, with length 1, so that the speeds in pour apply
    // unchanged.
    outletDirection_ = (outlet_->position() - throat->position()).normalized();

    flowing_ = concrete::addSystem(ctx()->levelLoader->layer(LevelLayer::Concrete0));
    settled_ = concrete::addSystem(ctx()->levelLoader->layer(LevelLayer::Concrete1));
    flowing_->onContact.connect(*this, [this](const LiquidContact& contact) { particleCollision(contact); });
}

void MachineConcrete::clearSelf() {
    // The systems belong to the level's layers, not to the machine, so they have to be removed by
    // hand.
    if (flowing_) flowing_->removeSelf();
    if (settled_) settled_->removeSelf();
    Machine::clearSelf();
}

void MachineConcrete::onControl(ControlValue control1, ControlValue /*control2*/) {
    pouring_ = control1.value_or(0) != 0;
}

void MachineConcrete::enterFrame() {
    turnDrum();
    if (!pouring_ || !outlet_ || !flowing_ || !settled_ || !flowing_->isFlowing()) return;
    pour();
    // Drops targets that no longer exist and those that are now complete, and keeps the rest for a
    // later frame.
    std::erase_if(pendingTargets_, [this](const Handle<DisplayObject>& target) {
        if (target && !checkAllPoints(*target)) return false;
        if (target) complete(*target);
        return true;
    });
}

void MachineConcrete::turnDrum() {
    if (concretingFrames_.empty() || ++concretingFrameCount_ < FRAMES_PER_DRUM_PICTURE) return;
    concretingFrameCount_ = 0;
    // Shows one picture and hides the others. With three pictures the index runs 0, 1, 2, 0,
    // moving on every twelfth frame.
    for (size_t i = 0; i < concretingFrames_.size(); ++i) concretingFrames_[i]->setVisible(i == concretingIndex_);
    concretingIndex_ = (concretingIndex_ + 1) % concretingFrames_.size();
}

void MachineConcrete::pour() {
    if (++pouringFrameCount_ < FRAMES_PER_DOLLOP) return;
    pouringFrameCount_ = 0;
    const double sideways = engine().random().chance(0.5) ? -SIDEWAYS_SPEED : SIDEWAYS_SPEED;
    LiquidParticle pattern = concrete::particleAt(outlet_->position());
    // The dollop leaves at 500 along the outlet and 100 to a random side, about 11 degrees off the
    // axis.
    pattern.velocity = outletDirection_ * OUTLET_SPEED + outletDirection_.perpendicular() * sideways;
    // Particles report contacts with bodies only when they carry this flag, and particleCollision
    // depends on those reports.
    pattern.flags.fixtureContactListener = true;
    // The box cleared below grows with the radius: 16 by 16 for a radius of 8, 48 by 48 for 24.
    const double radius = engine().random().integer(SMALLEST_DOLLOP, LARGEST_DOLLOP);
    // Born into the tail of the last one, it would burst into a spray.
    flowing_->destroyParticles(Rect::around(pattern.position, Vec2{2, 2} * radius));
    flowing_->createCircleGroup(pattern, radius);
}

void MachineConcrete::particleCollision(const LiquidContact& contact) {
    if (contact.object->parent() == parent()) return;  // the vehicle itself
    // Anything else that is hit simply ends the flow; only a concrete target gets a settled
    // particle in exchange.
    if (interactType(*contact.object) == InteractType::Concrete) settle(*contact.object, contact.position);
    flowing_->destroyParticles(Rect::around(contact.position, SPLAT_SIZE));
}

void MachineConcrete::settle(DisplayObject& target, Vec2 point) {
    if (!settled_) return;
    settled_->createParticle(concrete::particleAt(point));
    // Many drops land on the same target, but it may be listed only once, or it would be completed
    // more than once.
    const bool isPending = std::ranges::any_of(pendingTargets_, [&](const auto& each) { return each == &target; });
    if (!isPending && target.has<ConcreteInfo>()) pendingTargets_.emplace_back(target);
}

bool MachineConcrete::checkAllPoints(const DisplayObject& target) const {
    // A target with no check points passes at once, while one whose point has gone can't pass.
    return std::ranges::all_of(target.find<ConcreteInfo>()->concreteCheckPoints,
                               [&](const auto& point) { return point && isStrictCrammed(*settled_, target, *point); });
}

void MachineConcrete::complete(DisplayObject& target) {
    // With its type cleared, the target takes no more drops, so it can't return to the pending
    // list while the timers run.
    setInteractType(target, InteractType::None);
    // Paving comes after 100 ms and hardening 10 ms later. Target, region and particles may each
    // vanish in between, hence the handles and the checks.
    later(SETTING_TIME, [this, target = target.handle(), region = target.find<ConcreteInfo>()->concreteRegion] {
        if (region && settled_) concrete::pave(*region, *settled_);
        later(HARDENING_TIME, [this, target, region] {
            if (target && region) harden(*target, *region);
        });
    });
}

void MachineConcrete::harden(DisplayObject& target, DisplayObject& region) {
    // Until now things could pass through the region; from here on it is solid.
    if (region.body()) region.body()->setSensor(false);
    if (settled_) settled_->destroyParticles(concrete::boxInParent(region).grown(SWEPT_MARGIN));
    if (LevelContext* level = helper::contextOf(target)) {
        // Tells the level's own scripts, with the target as the sender, that its concrete is done.
        helper::runAction(*level, "event_dispatcher,event=on_concrete_complete,id=self", target);
    }
}

}  // namespace dz
