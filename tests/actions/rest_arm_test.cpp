/*
 * Checks that the level variable bucket_behind follows the vehicle in use, at the start of a level
 * and after every kind of switch. The fixture writes a level with a road, a start mark, an
 * excavator picture ahead of it and the script that sets the variable. The tests then switch by
 * action or by a tap in the panoramic view, and read the variable as text.
 */
#include "actions/npcs/npc_car.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "level/host/controller_view.h"
#include "support/actions/level_test.h"
#include "support/vehicle/vehicle_test.h"

namespace dz {
namespace {

// Takes the controller calls and does nothing with them, as the test looks only at the current
// vehicle and the variable.
struct QuietController final : ControllerView {
    void updateCtrl(const std::string&, const MachineButtonsInfo&, bool) override {}
    void updateTriggerButtonState(const Owner&, bool) override {}
    void cancelAll() override {}
};

/// A digging level's script on a yard where an excavator that faces forwards is parked ahead of the child's.
class ExcavatorFacingTest : public LevelTest {
protected:
    // The top of the road: its body is 100 high and centred 50 below this.
    static constexpr double ROAD_Y = 1000;

    ExcavatorFacingTest() {
        writeLevel("yard",
                   {{"road", {}, {0, ROAD_Y + 50}, Thing::Kind::Static, {20000, 100}},
                    {.name = "start", .at = {-3000, ROAD_Y}, .tag = 1},
                    {"arm_rest", {{"onLoad", "script,name=rest_when_stuck"}}}},
                   R"({"name": "parked", "type": "sprite", "res_path": "res://assets/vehicles/excavator/thumb.png",
                       "x": 2000, "y": 800, "width": 100, "height": 100, "xScale": 0.75, "yScale": 0.75,
                       "rotation": 0, "color": "ffffffff"})");
    }

    std::string bucketBehind() const { return level().variables["bucket_behind"].toText(); }

    // The npc_car script must have run on the parked object before this, as it looks up the NPC
    // and dereferences it unchecked.
    Train& parked() const { return *dynamic_cast<NpcCar&>(*level().npcs.find(object("parked"))).train(); }
};

TEST_F(ExcavatorFacingTest, TheLevelKnowsWhereTheBucketIsAsItStarts) {
    for (const auto& [vehicle, isBehind] : {std::pair{"excavator_turned", "true"}, {"excavator", "false"}}) {
        startLevel("yard", bakedVehicle(vehicle));
        EXPECT_EQ(bucketBehind(), isBehind) << vehicle;
        // The next vehicle needs a level that starts anew, since the variable is checked as it
        // stands at the start.
        leave();
    }
}

TEST_F(ExcavatorFacingTest, AndWhereItIsOnTheVehicleThatTheChildTakesOver) {
    startLevel("yard", bakedVehicle("excavator_turned"));
    run("parked", "npc_car");
    run("start", "switch_car,target=parked");
    EXPECT_EQ(bucketBehind(), "false");
    // Without a target the action goes back to the child's own vehicle, which faces the other way.
    run("start", "switch_car");
    EXPECT_EQ(bucketBehind(), "true");

    // Chosen in the overview, as a child does.
    root.ui->uiGroup = stage().add<Group>();
    root.ui->controllerView = stage().add<QuietController>();
    run("start", "script,name=car_switch_bttn,npcs={parked}");
    camera->startUpdate();
    // The range is 7000 wide around x = -500, so it reaches from -4000 to 3000 and takes in both
    // the start at -3000 and the parked vehicle at 2000. It only serves as a measure for the
    // camera and stays invisible.
    auto& range = loaders->layer(LevelLayer::Behind).add<RectShape>(Vec2{7000, 4000});
    range.setPosition({-500, ROAD_Y});
    range.setVisible(false);
    camera->startPanoramicView(layout().center(), range);
    // The camera needs time to arrive before a tap counts as a choice in the overview.
    wait(4s);
    tap(parked().getBody());
    EXPECT_EQ(root.car, &parked());
    EXPECT_EQ(bucketBehind(), "false");
}

}  // namespace
}  // namespace dz
