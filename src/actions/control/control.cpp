/*
 * Two level actions that take the vehicle's controls from the player and hand them back; without a
 * game neither does anything, and without a vehicle only the game's part is done.
 */
#include "actions/control/control_table.h"
#include "level/action/action_registry.h"
#include "level/host/game.h"
#include "level/host/vehicle.h"

namespace dz {
namespace {

class DisableCtrl final : public LevelAction {
    using LevelAction::LevelAction;
    bool stop_ = flag("stop", true);

    void run(LevelContext&) override {
        if (!game()) return;
        game()->setCarControllable(false);
        game()->touchable = true;
        if (stop_ && role()) role()->stopImmediately();
    }
};

class EnableCtrl final : public LevelAction {
    using LevelAction::LevelAction;

    void run(LevelContext&) override {
        if (!game()) return;
        // Undoes a hold such as `game_camera_transform` applies: a head left Static would not
        // move, even with the controls back.
        if (role()) {
            role()->setSpeedScale(1);
            role()->changeHeadPhysicType(BodyType::Dynamic);
        }
        game()->setCarControllable(true);
    }
};

}  // namespace

void addControlActions(ActionRegistry& registry) {
    registry.addAction<DisableCtrl>("disable_ctrl");
    registry.addAction<EnableCtrl>("enable_ctrl");
}

}  // namespace dz
