/*
 * Loads a tag for each joint and moves it to the chosen anchor every frame. The entries hold
 * handles, so a tag or joint that has gone is skipped without disturbing the others.
 */
#include "vehicle/machines/parts/joint_indicators.h"

#include "config/layout.h"
#include "engine/engine.h"
#include "level/godot/godot_loader.h"
#include "vehicle/train_machine.h"

namespace dz {
namespace {

/// The child of a tag that must stay readable when the tag is mirrored.
constexpr int DIGIT_CHILD = 1;

}  // namespace

void JointIndicators::add(Group& vehicle, Joint& joint, int control, JointAnchor anchor) {
    Group& view = GodotLoader(vehicle, fmt::format("assets/levels/export/indicators/tag{}.json", control)).view();
    view.attach<ControlIndicator>();
    indicators_.push_back({view, joint, anchor});
    // The new tag needs its place now, because the side of the screen is read from it below.
    update();
    if (view.localToContent().x <= layout().CX) {
        view.scale(-1, 1);
        // Mirrored twice, the digit reads normally again: -1 times -1 is 1.
        view.child(DIGIT_CHILD).scale(-1, 1);
    }
    // `update` moves all the tags, so the newest listener can take the place of the one before.
    frameListener_ = engine().onFrame(view, [this] { update(); });
}

void JointIndicators::update() const {
    for (const auto& [view, joint, anchor] : indicators_) {
        if (view && joint) view->setPosition(anchor == JointAnchor::A ? joint->anchorA() : joint->anchorB());
    }
}

void JointIndicators::clear() {
    frameListener_.cancel();
    for (const Indicator& indicator : std::exchange(indicators_, {})) {
        if (indicator.view) indicator.view->removeSelf();
    }
}

}  // namespace dz
