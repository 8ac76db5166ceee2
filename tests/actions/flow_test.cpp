/*
 * Feeds action texts to a small level and checks how they are parsed, when they run and what they
 * change. Properties are converted when an action is made, and running it leaves notes that the
 * tests read back in order. The later tests follow events between games, the lifetime of scripts,
 * shared control of an object and the hints around the vehicle.
 */
#include "engine/display/shape.h"
#include "engine/physics/physics.h"
#include "level/action/action_registry.h"
#include "level/context/object_fields.h"
#include "level/host/mini_game_base.h"
#include "support/actions/level_test.h"

namespace dz {
namespace {

using enum Thing::Kind;

struct FlowTest : LevelTest {
    FlowTest() { start({{"a", {}, {}, Sensor}, {"b", {}, {900, 0}, Dynamic}, {.name = "start", .tag = 1}}); }
};

TEST_F(FlowTest, PropertiesAreConvertedWhenTheActionIsMade) {
    run("a", "set,wait=int#100,word=early");
    const auto action =
        helper::createAction(level(), "note,text=$word,delay=$wait,n=int#5,v=$word,both=text,list={set,n=int#5}",
                             object("a"), {{"both", "code"}, {"dropped", 1}, {"ext_kept", 2}, {"delay", "$wait"}});
    // Changing the variable after the action was made has no effect on it: the notes still say
    // early.
    run("a", "set,word=late");
    const Properties& extra = action->extension();
    EXPECT_EQ(extra["n"].number(), 5);
    // A nested list stays raw text, so its own int#5 isn't converted yet.
    EXPECT_TRUE(extra["list"].is("{set,n=int#5}"));
    // A value from code wins over the text's value for the same name. A name found only in code is
    // dropped unless it starts with ext_.
    EXPECT_TRUE(extra["v"].is("early") && extra["both"].is("code") && extra.has("ext_kept"));
    EXPECT_FALSE(extra.has("dropped") || extra.has("text") || extra.has("delay"));
    EXPECT_EQ(extra["target"].object(), find("a"));

    action->execute();
    action->execute();
    // The delay is 100, also when code passes it as $wait. After 80 ms nothing has run; 20 ms
    // later both executions report.
    wait(80ms);
    EXPECT_EQ(notes(), "");
    wait(20ms);
    EXPECT_EQ(notes(), "early early");
}

TEST_F(FlowTest, AliasesOddFlagsAndCommentsInListsFromCode) {
    EXPECT_EQ(helper::createAction(level(), "audio_bg,name=anything", object("a"))->actionName(), "null");
    run("a", "disable_car_ctrl,stop=no");
    // The value no doesn't switch the stop off: the car is stopped all the same.
    EXPECT_EQ(car().stops, 1);
    EXPECT_FALSE(host.controllable);
    EXPECT_THAT([&] { run("a", "//null"); }, StopsWith("action name //null not exists"));
    // Kept beside the level actions, but never reachable from level data.
    for (const std::string name : {"make", "doodle", "doodle_complete", "insert_game", "set_shooting_config"}) {
        EXPECT_THAT([&] { run("a", name + ",tag=a"); }, StopsWith("action name " + name + " not exists"));
    }
    EXPECT_THAT([&] { run("a", "null,game=b"); }, StopsWith("b owns no context"));
}

TEST_F(FlowTest, IfRunsItsOrderForEachTrueComparisonOfTexts) {
    run("a", "set,word=1,number=int#1");
    // Only $word==1 and x==x hold. The variable number is the integer 1 and not the text, an unset
    // variable equals nothing here, and = and === aren't comparisons.
    run("a", "if,cond={$word==1,$number==1,$unset==1,x==x,x=x,x===x},order={note,text=yes}");
    run("a", "if,condition={$word==1},order={note,text=too}");
    EXPECT_EQ(notes(), "yes yes too");
}

TEST_F(FlowTest, LetRunsItsOrderOnEachObject) {
    run("a", "set,other=b;let,targets={$other,a},order={note,text=name}");
    EXPECT_EQ(notes(), "b a");
    EXPECT_THAT([&] { run("a", "let,targets={ghost},order={null}"); }, StopsWith("ghost"));
}

TEST_F(FlowTest, TheRestOfAListOutlivesItsRemovedObject) {
    const auto coin = helper::createActions(
        level(), "destroy;coin_counter;prop,alpha=0;if,cond={x==x},order={note,text=name,target=a},delay=50",
        object("b"));
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& action : coin) action->execute();
    }
    wait(100ms);
    EXPECT_FALSE(find("b"));
    EXPECT_EQ(root.coins->coinData[1], 1);
    EXPECT_EQ(notes(), "a a");
}

TEST_F(FlowTest, ContactWatchesMayStartInTheMiddleOfAContact) {
    // The car already touches a when the watches are made.
    moveCar({});
    run("a",
        "collide_began,with=_START_MARK_,listener={note,text=in};"
        "collide_began,with=start,listener={note,text=once},repeatable=false;"
        "collide_ended,with=start,listener={note,text=out};collide_began,with=ghost");
    // The contact already under way gives no note, nor does leaving it. The next entry gives in
    // and once, then leaving gives out, and the last entry gives only in. The watch on the missing
    // ghost must not stop the list.
    for (Vec2 place : {CAR_START, Vec2{}, CAR_START, Vec2{}}) moveCar(place);
    EXPECT_EQ(notes(), "in once out in");
}

TEST_F(FlowTest, EventsReachListsMethodsAndFunctionsOfTheChosenGame) {
    std::string heard;
    run("a",
        "event_register,event=ring,id=self,once=true,listener={note,text=name};event_register,event=halt,listener=game:"
        "stop");
    run("a", "event_register,event=arrival,game=root",
        {{"listener",
          [&](const Properties& event) { heard += event["who"].toText() + event["target"].object()->name(); }}});

    // For b, id=self means b, so this first dispatch doesn't reach the listener on a. The one with
    // id=a does, and once=true leaves room for no second note.
    run("b", "event_dispatcher,event=ring,id=self;event_dispatcher,event=ring,id=a;event_dispatcher,event=ring-a");
    // The listener sits on the root game, so lost, sent within the level's own game, goes unheard.
    // The event's target is the sender, hence the b after me_.
    run("b", "event_dispatcher,event=arrival,who=lost;event_dispatcher,event=arrival,context=root,who=me_");
    run("b", "event_dispatcher,event=halt");
    EXPECT_EQ(notes(), "a");
    EXPECT_EQ(heard, "me_b");
    EXPECT_TRUE(level().miniGames.front()->isStopped());

    leave();
    // A listener registered on the outer game must go when the level that registered it is left.
    EXPECT_FALSE(host.signals.hasRegistered("arrival"));
}

TEST_F(FlowTest, TheGameFinishesOnceTheVehicleStands) {
    camera->startUpdate();
    run("a", "game_end");
    EXPECT_TRUE(host.gameFinished && !host.controllable);
    // Control ends at once, but the finish is reported only after the wait.
    EXPECT_EQ(host.finishes, 0);
    wait(200ms);
    EXPECT_EQ(host.finishes, 1);
    EXPECT_FALSE(camera->isTracking());
}

TEST_F(FlowTest, PropReachesTheObjectItsBodyAndTheFieldsThatMachinesRead) {
    run("b",
        "prop,alpha=0.5,color=#ff0000,sensor=true,gravityScale=float#-2,linearVelocity=10_-20,interactType=cargo,hook="
        "1");
    DisplayObject& b = object("b");
    EXPECT_EQ(b.alpha(), 0.5);
    EXPECT_EQ(b.as<Shape>()->fillColor(), Color::rgb(0xff0000));
    EXPECT_TRUE(b.body()->isSensor());
    EXPECT_EQ(b.body()->gravityScale(), -2);
    EXPECT_THAT(b.body()->linearVelocity(), IsNear(Vec2{10, -20}, 1e-3));
    EXPECT_EQ(interactType(b), InteractType::Cargo);
    // hook is no property of the object itself, so it is kept as a field under its own name.
    EXPECT_TRUE(objectField(b, "hook").is("1"));

    // The text yes counts as false here.
    run("b", "prop,sensor=yes");
    EXPECT_FALSE(b.body()->isSensor());
    EXPECT_THAT([&] { run("b", "prop,alpha=2"); }, StopsWith("property alpha max value is 1, and now is2, target=b"));
    // Naming removePhysics is enough, even with the value 0, and the body property beside it must
    // not fail.
    run("b", "prop,removePhysics=0,linearDamping=1");
    EXPECT_FALSE(b.body());
}

TEST_F(FlowTest, AnObjectIsUnderControlUntilEveryPartLetsGo) {
    DisplayObject& cargo = object("b");
    setUnderControl(cargo, object("a"), true);
    setUnderControl(cargo, object("start"), true);
    // Control is recorded for each controller: a lets go while start still holds, so the cargo
    // stays under control.
    setUnderControl(cargo, object("a"), false);
    EXPECT_TRUE(isUnderControl(cargo));
    setUnderControl(cargo, object("start"), false);
    EXPECT_FALSE(isUnderControl(cargo));
}

TEST_F(FlowTest, DisappearLeavesTheBody) {
    run("a", "disappear");
    wait(200ms);
    EXPECT_TRUE(object("a").alpha() == 0 && object("a").xScale() == 0.01 && object("a").body());
}

TEST_F(FlowTest, AScriptIsMadeOnceForEachObjectWhileItRunsAndCalledEveryTime) {
    // The constructor leaves a note and run only reports completion, so the notes tell making a
    // script from calling it.
    struct Greeter final : LevelScript {
        Greeter(LevelContext& ctx, LevelAction& params) : LevelScript(ctx, params) {
            helper::runAction(ctx, "note,text=made" + names("to").back(), params.target());
        }
        void run(LevelAction& params) override { params.onActionComplete(); }
    };
    actionRegistry().addScript<Greeter>("greeter");
    run("a",
        "script,name=greeter,to={x,,A},onComplete={note,text=1};script,name=greeter,onComplete={note,text=2};"
        "script,name=greeter,onComplete=note;script,name=greeter,target=b,to=B,method=,onComplete={note,text=3}");
    // The first three actions share one script, so made appears once for a; an onComplete that
    // isn't a list adds nothing. The empty method leaves run uncalled, so madeB comes without a 3.
    EXPECT_EQ(notes(), "madeA 1 2 madeB");
    EXPECT_THAT([&] { run("a", "script"); }, StopsWith("script base not exists"));

    // Once a's script has ended, the next action on a makes a new one; b's goes on.
    level().scripts.forEach<Greeter>([&](Greeter& made) {
        if (made.target() == &object("a")) made.removeSelf();
    });
    run("a", "script,name=greeter,to=C,onComplete={note,text=4};script,name=greeter,target=b,onComplete={note,text=5}");
    EXPECT_EQ(notes(), "madeC 4 5");
}

TEST_F(FlowTest, HintsFollowTheVehicleAndAnswerOneTap) {
    run("a", "event_register,event=jump,listener={note,text=jump};event_register,event=cut,listener={note,text=cut}");
    // order2 belongs to the third event, jump, because orders are counted from 0.
    run("a", "tips,events={dig,lift,jump},order={note,text=first},order2={note,text=third}");
    moveCar({1000, 1000});
    // Hints sit on a circle of radius 250 round the car. At 330 degrees the third is at about
    // (1216.5, 875).
    const Vec2 third = Vec2{1000, 1000} + Vec2{250, 0}.rotatedDegrees(330);
    tap(third);
    tap(third);
    EXPECT_EQ(notes(), "jump third");
    // Neither hints that were hidden nor tips without events may answer a tap at the old place.
    run("a", "tips;tips,status=hide");
    tap(third);
    run("a", "tips");
    tap(third);
    EXPECT_EQ(notes(), "jump third");

    // The second tips2 replaces the first, so the stale order never runs, and its own order runs
    // on b.
    run("a", "tips2,order={note,text=stale};tips2,target=b,order={note,text=name}");
    tap(Vec2{1000, 800});
    tap(Vec2{1000, 800});
    EXPECT_EQ(notes(), "cut b");
}

TEST_F(FlowTest, UniqueNumbersAvoidThoseTakenAndCannotExceedTheirRange) {
    std::vector<int> taken{2};
    // Both ends of the range count: with 2 taken, 1, 3 and 4 are all that is left. The picks are
    // added to the taken list, so the next call finds nothing free and stops.
    EXPECT_THAT(helper::randomSomeUnique(1, 4, 3, &taken), testing::UnorderedElementsAre(1, 3, 4));
    EXPECT_THAT([&] { helper::randomSomeUnique(1, 4, 1, &taken); }, StopsWith("cannot pick"));
}

}  // namespace
}  // namespace dz
