/*
 * Tests choosing what to control by tapping in the panoramic view, where a choice is either a
 * machine or a vehicle. The fixture registers a machine and a second vehicle as NPCs, and then
 * runs the two scripts that offer markers for them. A machine takes over only the controls and the
 * camera, while a vehicle also becomes the current one of the root and the level. The controller
 * and the machine record what reaches them.
 */
#include "actions/npcs/npc_machine.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "level/host/controller_view.h"
#include "support/actions/level_test.h"

namespace dz {
namespace {

struct FakeController final : ControllerView {
    // Keeps the machine that the pad was last bound to, which is how a test sees who has the
    // controls.
    void updateCtrl(const std::string&, const MachineButtonsInfo& info, bool) override { machine = info.bindMachine; }
    void updateTriggerButtonState(const Owner&, bool) override {}
    void cancelAll() override {}

    Handle<const Owner> machine;
};

struct FakeMachine final : NpcMachine {
    // The base class wants an action to be built from, so a "null" one is made for the
    // placeholder.
    FakeMachine(LevelContext& ctx, DisplayObject& placeholder)
        : NpcMachine(ctx, *helper::createAction(ctx, "null", placeholder), placeholder) {}
    std::vector<MachineButtonInfo> buttons() const override { return {}; }
    std::vector<Handle<DisplayObject>> glowingParts() const override {
        // Counts how often the glow is asked for. The list stays empty, as only the asking matters
        // here.
        ++blooms;
        return {};
    }

    mutable int blooms = 0;
};

struct FakeNpcCar final : Npc {
    FakeNpcCar(DisplayObject& placeholder, Vehicle& vehicle) : Npc(placeholder), vehicle(vehicle) {}
    Vehicle* train() const override { return &vehicle; }
    DisplayObject& getFocusObject() const override { return vehicle.getFocusObject(); }

    // Only a reference: the vehicle belongs to the display group it was added to and has to
    // outlive this NPC.
    Vehicle& vehicle;
};

class SwitchButtonsTest : public LevelTest {
protected:
    void SetUp() override {
        start({{"guide"}, {"crane", {}, {-2400, 0}}, {"truck", {}, {-3600, 0}}});
        root.ui->uiGroup = stage().add<Group>();
        root.ui->controllerView = controller = stage().add<FakeController>();
        // The NPCs must be registered before the scripts run, because the scripts look them up by
        // these names.
        crane = level().npcs.add<FakeMachine>(level(), object("crane"));
        truck = car().parent()->add<FakeVehicle>(object("truck").position());
        level().npcs.add<FakeNpcCar>(object("truck"), *truck);
        run("guide", "script,name=car_switch_bttn,npcs={crane};script,name=add_npc_swtich_bttn,npcs={truck}");
        camera->startUpdate();
    }

    void openOverview() {
        auto& range = loaders->layer(LevelLayer::Behind).add<RectShape>(Vec2{6000, 4000});
        range.setPosition(CAR_START);
        range.setVisible(false);
        camera->startPanoramicView(layout().center(), range);
        // Switched off on purpose, so that finding it on again afterwards proves that the choice
        // gave control back.
        host.controllable = false;
        // Lets the camera reach the overview, since taps made outside it choose nothing.
        wait(4s);
    }
    /// In the order in which they were offered.
    DisplayObject& marker(int index) { return root.ui->uiGroup->child(index); }
    void choose(DisplayObject& object) {
        openOverview();
        tap(object);
        // Long enough for the camera to come back to its normal view, which the tests check
        // afterwards.
        wait(6s);
    }

    Handle<FakeController> controller;
    Handle<FakeMachine> crane;
    Handle<FakeVehicle> truck;
};

TEST_F(SwitchButtonsTest, MachineGetsTheControlsWhileTheVehicleStaysCurrent) {
    // Markers show only in the overview.
    EXPECT_FALSE(marker(0).isVisible());
    choose(marker(0));
    EXPECT_EQ(appConfig().actionQueue().back(), "select crane");
    EXPECT_EQ(controller->machine, crane.get());
    EXPECT_EQ(camera->getFocusObject(), &object("crane"));
    EXPECT_EQ(root.car, &car());
    EXPECT_EQ(crane->blooms, 1);
    EXPECT_TRUE(host.controllable && controller->isVisible());
    // A choice made through one script has to close the offers of the other one too.
    EXPECT_FALSE(marker(2).isVisible()) << "the other script's marker too";
}

TEST_F(SwitchButtonsTest, VehiclesTakeTurnsAsTheCurrentOne) {
    choose(marker(2));
    EXPECT_EQ(root.car, truck.get());
    EXPECT_EQ(level().car, truck.get());
    EXPECT_EQ(camera->getFocusObject(), &truck->getFocusObject());

    // The same tap that works in the overview must be ignored in the normal view.
    tap(car().getBody());
    EXPECT_EQ(root.car, truck.get()) << "only the overview is a choice";
    // The child's own vehicle is chosen by its body, not by a marker.
    choose(car().getBody());
    EXPECT_EQ(appConfig().actionQueue().back(), "select mainCar");
    EXPECT_EQ(root.car, &car());
    EXPECT_TRUE(camera->isInNormalModeView() && host.controllable);
}

}  // namespace
}  // namespace dz
