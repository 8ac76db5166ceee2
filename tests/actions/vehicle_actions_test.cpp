/*
 * Runs the text actions that a level's objects carry out on vehicles, and checks their effect on
 * the vehicle, the host and the notes that listeners leave. The first fixture starts a bare level
 * and reads back what car() has taken in, such as its bounces and stops. NpcCarTest writes a level
 * of its own, in which npc_car sets further vehicles in the place of objects. A case starts its
 * level first, then runs actions on a named object, and waits where physics has to act.
 */
#include "actions/control/control_table.h"
#include "actions/npcs/npc_car.h"
#include "config/layout.h"
#include "engine/physics/physics.h"
#include "level/action/action_registry.h"
#include "level/godot/godot_loader.h"
#include "level/host/mini_game_base.h"
#include "support/actions/level_test.h"
#include "support/vehicle/vehicle_test.h"

namespace dz {
namespace {

using VehicleActionsTest = LevelTest;

TEST_F(VehicleActionsTest, CommandTheChildsVehicle) {
    start({{"sign"}});
    // Semicolons part the actions and commas their arguments, so this one call carries out three
    // in order. The bounce has no arguments and comes out as -220, without righting the car.
    run("sign", "car_ctrl,dir=1,speedScale=3;bounce;car_prop,gravity=-1,lifebar_visible=true");
    EXPECT_TRUE(car().power);
    EXPECT_EQ(car().direction, 1);
    EXPECT_EQ(car().speedScale, 3);
    EXPECT_THAT(car().bounces, testing::ElementsAre(-220));
    EXPECT_EQ(car().rightings, 0);
    EXPECT_EQ(car().getBody().body()->gravityScale(), -1);
    run("sign", "bounce,force=-300,upright=true");
    EXPECT_THAT(car().bounces, testing::ElementsAre(-220, -300));
    EXPECT_EQ(car().rightings, 1);

    // The gravity scale ends at 1 although the argument is 0, so zero does not make the car
    // weightless. The speed scale of 3 from the first run is back at 1 as well.
    run("sign", "car_ctrl,dir=0;car_prop,gravity=0;speed,delta=-50;stop;scale_role,value=2;die");
    EXPECT_FALSE(car().power);
    EXPECT_EQ(car().speedScale, 1);
    EXPECT_EQ(car().speedDelta, -50);
    EXPECT_EQ(car().getBody().body()->gravityScale(), 1);
    EXPECT_NEAR(car().getLinearSpeed(), 200, 0.01);
    EXPECT_EQ(host.failures, 1);

    // A positive delta switches the power on again, where the -50 of the run before left it off.
    run("sign", "speed,delta=100");
    EXPECT_TRUE(car().power);
    EXPECT_THAT([&] { run("sign", "car_prop,gravity=5000"); }, StopsWith("gravity"));
}

TEST_F(VehicleActionsTest, ABoostTakesTheControlsAndGivesThemBack) {
    addUnlistedControlActions(actionRegistry());
    start({{"sign"}});
    // With a delta the boost powers the car and takes the controls from the host. The same action
    // without one undoes both.
    run("sign", "speed1,delta=500");
    EXPECT_TRUE(car().power && !host.controllable);
    run("sign", "speed1");
    EXPECT_TRUE(!car().power && host.controllable);
    // Taking the controls away must not count as a stop of the car.
    run("sign", "set_ctrl_mode");
    EXPECT_TRUE(!host.controllable && car().stops == 0);
}

TEST_F(VehicleActionsTest, StopsAnInsertedGameAtOnceOrArmsIt) {
    start({{"sign"}, {"bay"}});
    GodotLoader& loader = loaders->keepLoader(std::make_unique<GodotLoader>());
    // The loaded level and the sub-level are both tied to "bay", the object whose id the actions
    // below name.
    loader.attach<LoadedLevel>().miniGameID = object("bay");
    auto& miniGame = level().newSubLevel(&object("bay")).addMiniGame<MiniGameBase>(loader);
    const DisplayObject* armedWith = nullptr;
    // Notes who the game was armed with; the pointer stays null until the event comes.
    miniGame.sigRegister("REGISTER_STOP_NPC", miniGame,
                         [&](const Properties& event) { armedWith = event["target"].object(); });

    // An id that no object of this level has is passed over, and the action after it still runs.
    // With a trigger the game is told to arm itself, with the object that ran the action as
    // target, and plays on.
    run("sign", "stop_npc_car,id=nothing;stop_npc_car,id=bay,trigger=npc");
    EXPECT_EQ(armedWith, &object("sign"));
    EXPECT_FALSE(miniGame.isStopped());
    run("sign", "stop_npc_car,id=bay");
    EXPECT_TRUE(miniGame.isStopped());
}

class NpcCarTest : public LevelTest {
protected:
    // The upper edge of the road: its centre lies 50 lower and it is 100 high. Things 200 high are
    // centred at ROAD_Y - 100 to stand on it, as y grows downwards.
    static constexpr double ROAD_Y = 1000;

    // The level has to be written before it can be started. The flag, the fan and the lamp wait at
    // x -6000 and beyond, clear of the vehicles, until a test needs them.
    NpcCarTest() {
        writeLevel("yard",
                   {{"road", {}, {0, ROAD_Y + 50}, Thing::Kind::Static, {20000, 100}},
                    {.name = "start", .at = {-3000, ROAD_Y}, .tag = 1},
                    {"bay", {}, {500, ROAD_Y - 100}, Thing::Kind::Scenery, {200, 200}},
                    {"flag", {}, {-6000, 0}, Thing::Kind::Dynamic, {20, 20}},
                    {"fan", {}, {-6100, 0}, Thing::Kind::Dynamic, {20, 20}},
                    {"lamp", {}, {-6200, 0}, Thing::Kind::Dynamic, {20, 20}},
                    {"gate", {{"onRoleCollied", "note,text=gate"}}, {2500, ROAD_Y - 100}, Thing::Kind::Sensor}},
                   R"({"name": "parked", "type": "sprite", "res_path": "res://assets/vehicles/runabout/thumb.png",
                       "x": 6000, "y": 700, "width": 100, "height": 100, "xScale": -0.75, "yScale": 0.75,
                       "rotation": 0, "color": "ffffffff"})");
        startLevel("yard", bakedVehicle("runabout"));
    }

    // The vehicle is found by the object whose place it took, so that object's name remains its
    // key even while the object is hidden.
    Train& npc(const std::string& name) { return *dynamic_cast<NpcCar&>(*level().npcs.find(object(name))).train(); }
};

TEST_F(NpcCarTest, TakesThePlaceOfItsPlaceholderAndGoesWithTheLevel) {
    // Two runs for "bay" and one for "parked" leave two vehicles: a placeholder does not get a
    // second one.
    run("bay", "npc_car,id=2;npc_car,id=1");
    run("parked", "npc_car");
    EXPECT_EQ(level().npcs.size(), 2u);
    EXPECT_FALSE(object("bay").isVisible());
    EXPECT_EQ(npc("bay").getWheels().size(), 4u);
    // The placeholder is 200 wide about x 500, so its left edge is at 400, and the vehicle's left
    // side goes there.
    EXPECT_NEAR(npc("bay").getBody().x() - npc("bay").bodyW() / 2, 400, 40);
    // The groups count down in the order in which the vehicles were made.
    EXPECT_EQ(npc("bay").getPhysicFilter().groupIndex, -1001);
    EXPECT_EQ(npc("parked").getPhysicFilter().groupIndex, -1002);
    EXPECT_EQ(npc("parked").getBody().scaleXY(), (Vec2{-0.75, 0.75}));
    EXPECT_LT(npc("parked").getBody().position().distanceTo({6000, 700}), 5);
    EXPECT_EQ(root.car, root.mainCar);
    EXPECT_THAT([&] { run("gate", "npc_car,id=99"); }, StopsWith("prefab_info"));

    leave();
    EXPECT_EQ(physics().bodyCount(), 0);
}

TEST_F(NpcCarTest, DrivesPastItsGoalAndKeepsItsStickersWhenPushed) {
    run("bay", "npc_car,id=2,status=start,goal=gate");
    wait(12s);
    Train& truck = npc("bay");
    // The power goes off once the tail has passed the goal: the tail's left edge comes to rest
    // near the gate's right one. The gate leaves no note, as its onRoleCollied does not answer to
    // this vehicle, though it does to one that the child drives.
    EXPECT_FALSE(truck.isPowering());
    EXPECT_NEAR(truck.getTail().contentBounds().xMin, object("gate").contentBounds().xMax, 30);
    EXPECT_EQ(notes(), "");

    // Half a second at 600 to the right makes about 300, so 200 leaves room for losses. The front
    // body has to be exactly where the body is even when nothing but a push moves the vehicle.
    const double x = truck.getBody().x();
    truck.setLinearSpeed({600, -600});
    wait(500ms);
    EXPECT_GT(truck.getBody().x(), x + 200);
    EXPECT_EQ(truck.getBody().frontBody->position(), truck.getBody().position());

    // Without an id the action commands the vehicle that already stands there.
    run("bay", "npc_car,status=start");
    EXPECT_TRUE(truck.isPowering());
    run("bay", "npc_car,status=hide");
    EXPECT_FALSE(truck.isVisible() || truck.getBody().body()->isDynamic());
}

TEST_F(NpcCarTest, TheChildCanTakeItOverAndComeBack) {
    run("bay", "npc_car,id=1");
    run("start", "switch_car,target=bay");
    EXPECT_EQ(root.car, &npc("bay"));
    root.car->setPower(true);
    root.car->setDriveDir(1);
    wait(7s);
    EXPECT_THAT(notes(), testing::HasSubstr("gate"));
    run("start", "switch_car");
    EXPECT_EQ(root.car, root.mainCar);
}

TEST_F(NpcCarTest, ActionsThatNameItsPlaceholderActOnTheVehicle) {
    run("bay", "npc_car,id=2");
    // Lets the vehicle settle on its wheels before the riders are placed by its position.
    wait(2s);
    const DisplayObject& truck = npc("bay").getBody();
    DisplayObject &flag = object("flag"), &fan = object("fan"), &lamp = object("lamp");
    double height = 300;
    // The riders go 350, 400 and 450 above the vehicle, as height grows before it is used.
    for (DisplayObject* rider : {&flag, &fan, &lamp}) rider->setPosition(truck.position() - Vec2{0, height += 50});
    run("flag", "bind,obj2=bay");
    run("fan", "rotate,npc=bay,speed=20");
    run("lamp", "lh_create_joint,name=weld,other=bay");
    // The braces keep a listener's own commas from being read as further arguments of the outer
    // action.
    run("gate", "collide_began,with=bay,listener={note,text=in};collide_ended,with=bay,listener={note,text=out}");
    camera->start();
    camera->startUpdate();
    run("start", "camera_transform,target=bay,speed=0.2");
    run("bay", "npc_car,status=start");
    wait(9s);

    // The gate is at 2500, so by 3500 the vehicle has entered and left it. The riders must have
    // come along, which they could not by following the placeholder, since that stays at 500.
    EXPECT_GT(truck.x(), 3500);
    for (const DisplayObject* rider : {&flag, &fan, &lamp}) EXPECT_NEAR(rider->x(), truck.x(), 40) << rider->name();
    EXPECT_GT(std::abs(fan.rotation()), 90);
    EXPECT_THAT(notes(), testing::AllOf(testing::StartsWith("in"), testing::EndsWith("out")));
    EXPECT_TRUE(layout().SCREEN_BOUNDS.contains(truck.localToContent()));
}

}  // namespace
}  // namespace dz
