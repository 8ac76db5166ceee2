/*
 * Tests the trigger lists in an object's custom info: when each kind fires, how often, and what a
 * faulty list reports. Levels are built inline, the vehicle or other objects are moved about, and
 * the actions leave notes that are compared as one text. Reading the notes empties them, so every
 * check sees only what came since the one before. The order of the words is therefore the order in
 * which the lists ran.
 */
#include "engine/physics/physics.h"
#include "level/host/mini_game_base.h"
#include "level/trigger/parser.h"
#include "support/actions/level_test.h"

namespace dz {
namespace {

using enum Thing::Kind;
using TriggerTest = LevelTest;

TEST_F(TriggerTest, LoadListsRunOnceInOrderAfterEverythingIsBuilt) {
    // Actions are separated by semicolons, and one that begins with // is skipped whole, including
    // the semicolon inside its braces. The list of the first object can already name the second
    // because everything is built by then. A blank list is accepted.
    start({{"a",
            {{"onLoad", "note,text=name; //note,text={x;y}; set,v=set; counter,id=b,delta=1"},
             {"setTag", "note,text=no"}}},
           {"b", {{"onLoad", "note,text=name,target=a;note,text=name"}, {"onCounter", "value=1;note,text=counted"}}},
           {"blank", {{"onLoad", " "}}}});
    // Registering again must not run the load lists a second time, so the notes hold each result
    // once.
    level().parser()->parseAndRegister({});
    step();
    EXPECT_EQ(notes(), "a a b counted");
}

TEST_F(TriggerTest, TheVehiclesFirstContactAndLaterOnesFireDifferentLists) {
    start({{"gate",
            {{"onRoleCollied", "note,text=first"},
             {"onRoleCollied1", "from=left;note,text=left"},
             {"onCarEnd", "note,text=firstEnd"},
             {"onCarEnd1", "from=left;note,text=leftEnd"},
             {"onRepeatableCollided", "note,text=again"},
             {"onRepeatableCollided1", "from=top;note,text=top"},
             {"onReCarEnd", "note,text=againEnd"},
             {"onReCarEnd1", "from=right;note,text=rightEnd"}},
            {},
            Sensor}});
    // The vehicle comes to the left of the gate's centre, so the list without a side and the one
    // for the left both fire.
    moveCar({-100, 10});
    EXPECT_EQ(notes(), "first left");
    moveCar(CAR_START);
    EXPECT_EQ(notes(), "firstEnd leftEnd");
    // The second contact counts as a later one, so the first pair stays silent. Here the top is
    // the side that is touched, and the vehicle then leaves by the right.
    moveCar({100, -50});
    EXPECT_EQ(notes(), "again top");
    moveCar({1000, 0});
    EXPECT_EQ(notes(), "againEnd rightEnd");
}

TEST_F(TriggerTest, ATouchOnTheWrongSideDoesNotUseTheFirstContactUp) {
    start({{"gate",
            {{"onRoleCollied", "from=right;note,text=right"}, {"onRepeatableCollided", "note,text=again"}},
            {},
            Sensor}});
    // The first stop touches the left side, which the list doesn't want. Going back to the start
    // ends that contact, and the third stop touches the right side and still counts as the first
    // contact.
    for (Vec2 place : {Vec2{-100, 0}, CAR_START, Vec2{100, 0}}) moveCar(place);
    EXPECT_EQ(notes(), "right");
}

TEST_F(TriggerTest, AnotherVehicleStartsWithNoContactsCounted) {
    start({{"gate",
            {{"onRepeatableCollided", "note,text=in"}, {"onReCarEnd", "note,text=out"}},
            {},
            Sensor,
            {600, 600}}});
    // The gate is 600 square and so reaches 300 each way. Both the vehicle at y = -200 and the
    // truck at y = 200 are inside it.
    moveCar({0, -200});
    auto& truck = car().parent()->add<FakeVehicle>(Vec2{0, 200});
    step(3);
    EXPECT_EQ(notes(), "in");

    // The old vehicle's contact never ends for the level, and the new one's began unheard.
    car().clearCollisionCallBack();
    level().parser()->addCarCollisionTrigger(truck);
    // The first move ends a contact whose beginning the new listener never heard, so it must give
    // no "out". Only the entry and the exit after it are noted.
    for (Vec2 place : {Vec2{2000, 0}, Vec2{0, 200}, Vec2{2000, 0}}) {
        truck.placeAt(place);
        wait(100ms);
    }
    EXPECT_EQ(notes(), "in out");
}

TEST_F(TriggerTest, ContactsWithANamedObjectFireOnceOrEveryTime) {
    start({{"pit",
            {{"onCollidedWith", "with=ball;note,text=in"},
             {"onCollidedWithEnded", "with=ball;note,text=out"},
             {"onRptCollidedWith", "with=ball;note,text=IN"},
             {"onRptCollidedWithEnded", "with=ball;note,text=OUT"}},
            {},
            Sensor},
           {"ball", {{"onLoad", "prop,gravityScale=0"}}, {900, 0}, Dynamic}});
    // The vehicle passes through the pit first, to show that the lists answer to the named ball
    // alone.
    moveCar({});
    moveCar(CAR_START);
    for (double x : {0, 900, 0}) {
        object("ball").setX(x);
        wait(100ms);
    }
    // Removing an object in contact ends the contact too. That gives the last "OUT", while the
    // lists that fire once were used up on the first pass.
    object("ball").removeSelf();
    wait(100ms);
    EXPECT_EQ(notes(), "in IN out OUT IN OUT");
}

TEST_F(TriggerTest, ATouchFiresOnceAndGoesOn) {
    const std::string shown = "prop,isHitTestable=true";
    start({{"below", {{"onLoad", shown}, {"onTouch", "note,text=name"}}, {500, 500}},
           {"above", {{"onLoad", shown}, {"onTouch", "note,text=name"}}, {500, 500}}});
    // Both objects lie on the same spot. Two taps there leave one note from each, as a list that
    // has fired is not run again.
    tap(object("above"));
    tap(object("above"));
    EXPECT_EQ(notes(), "above below");
}

TEST_F(TriggerTest, AButtonFiresAtEveryPressAndAtEveryReleaseInsideOrOut) {
    start({{"bell",
            {{"onLoad", "prop,visible=true"}, {"onButtonPress", "note,text=down"}, {"onButtonRelease", "note,text=up"}},
            {500, 500}}});
    tap(object("bell"));
    // The press begins on the bell and ends 1000 to the right of it, and the release is still
    // reported.
    drag({500, 500}, {1500, 500});
    EXPECT_EQ(notes(), "down up down up");
}

TEST_F(TriggerTest, AnObjectWithBothCounterTriggersCountsOnce) {
    start({{"sum", {{"onCounter", "value=2;note,text=once"}, {"onRptCounter", "value=2;note,text=each"}}},
           {"never", {{"onCounter", "value=two;note,text=never"}}}});
    // The object has two counter triggers, both waiting for 2. If each of them added the step, the
    // count would be 2 already and the lists would run.
    run("sum", "counter,delta=1");
    step(2);
    EXPECT_EQ(notes(), "");
    // A value that isn't a number is accepted but matches no count, so this list stays silent.
    run("never", "counter,delta=1");
    step(2);
    run("sum", "counter,id=sum,delta=-1");
    step(2);
    EXPECT_EQ(notes(), "once each each");
}

TEST_F(TriggerTest, GamesFirePlayerTriggersWhichCanBeRetargetedAndCleared) {
    start({{"lever", {{"onPlayerTrigger", "note,text=name,target=old"}}}, {"old"}, {"new"}});
    MiniGameBase& game = *helper::findMiniGameByTarget(level(), object("lever"));
    game.playerTrigger(object("lever"));
    // The list was parsed with the old object as its target. It is redirected in place, so the
    // same trigger now notes the new one.
    level().parser()->replaceTarget(object("old"), object("new"));
    game.playerTrigger(object("lever"));
    level().parser()->clearSignal(object("lever"));
    // After clearing, the trigger finds no list and does nothing, so the notes end at two words.
    game.playerTrigger(object("lever"));
    EXPECT_EQ(notes(), "old new");
}

TEST_F(TriggerTest, AMalformedListNamesTheFileAndTheObject) {
    // Each case holds a trigger's key, its list and a part of the expected message. Limits are
    // tried just past the edge: 10001 where 10000 is the most, and 101 characters where 100 are
    // allowed.
    const std::vector<std::array<std::string, 3>> cases{
        {"onLoad", "fly", "action name fly not exists, target=crate"},
        {"onLoad", "null,target=ghost", "target ghost not exist in assets/levels/export/inline.json (!crate)"},
        {"onLoad", "null,delay=10001", "property delay max value is 10000, and now is10001, target=crate"},
        {"onLoad", "null,delay=-1", "property delay min value is 0, and now is-1, target=crate"},
        {"onLoad", "null,delay=$unset", "property delay max value is 10000, and now isnil"},
        // Any number that code may read, such as a speed, before it can reach the physics.
        {"onLoad", "null,speed=1e308", "property speed max value is 10000000, and now is"},
        {"onLoad", "null,speed=float#-1e308", "property speed min value is -10000000, and now is"},
        {"onLoad", "event_dispatcher,id=" + std::string(101, 'x'), "property id max len is 100, and now is101"},
        {"onLoad", "load,name=", "property name is required, target=crate, atcion=load"},
        {"onLoad", "audio,name=hush",
         "audio hush not existed or not loaded. In assets/levels/export/inline.json (crate)"},
        {"onLoad", "if,order={null;null", "a brace is not matched"},
        {"onCollidedWith", "with=ghost;null", "OnCollidedWith target ghost not exist in"},
        {"onRoleCollied", "from=behind;null", "from=behind is no side"},
        {"onSneeze", "null", "trigger onSneeze not exists"},
    };
    for (const auto& [key, list, message] : cases) {
        const auto startBroken = [&] {
            // The level from the previous attempt has to go first, as this runs twice for each
            // case.
            leave();
            start({{"crate", {{key, list}}}});
        };
        EXPECT_THAT(startBroken, StopsWith(message));
        // The same failure must also say where it arose: the file, the trigger's key and the
        // object.
        EXPECT_THAT(startBroken, StopsWith("[assets/levels/export/inline.json: " + key + " of crate]"));
    }
}

}  // namespace
}  // namespace dz
