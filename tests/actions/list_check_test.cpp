/*
 * Feeds hand-written trigger tables to ListCheck and compares the complaints it returns, as text,
 * with the expected ones. A table maps the name of a trigger to its action list. No level is
 * started: the check works from the action registry and the fixture's root context. One test holds
 * lists that must pass in silence; the others hold unknown names, and nested lists that would come
 * apart.
 */
#include "level/trigger/list_check.h"
#include "level/action/action_registry.h"
#include "support/actions/level_test.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ListCheckTest : LevelTest {
    std::vector<std::string> check(const CustomInfo& info) { return ListCheck(actionRegistry(), root).check(info); }
};

TEST_F(ListCheckTest, KnowsWhatTheTablesDeclareWhatTypesReadOfTheirExtensionAndTheCommonProperties) {
    EXPECT_THAT(
        check({{"onLoad", "move_to,target=a,goal=b,speed=9,delay=5,onComplete={remove;audio,name=x}"},
               {"onRoleCollied", "from=left;set,anything=1;prop,visible=true,whatever=2;destroy"},
               {"onCollidedWith", "with=b;if,cond={$a==1},order={note,text=a};// a comment"},
               {"onCounter", "value=3;event_register,event=e,listener={let,targets={a},order={null}}"},
               {"onTouch", "script,name=check_mission,goals={a,b},blink=true;joint_ctrl,pattern=p,motorSpeed=1"},
               {"onCamera", ""}}),
        IsEmpty());
}

TEST_F(ListCheckTest, NamesEachUnknownTriggerActionPropertyAndScriptWhereverItIsNested) {
    // The complaints come sorted by trigger name, not in the order written: onLaod precedes onLoad
    // here because "a" sorts before "o". Within one trigger they follow the list from left to
    // right, so "sped" comes before "remov".
    EXPECT_THAT(check({{"onLoad", "move_to,goal=b,sped=9,onComplete={remov;audio,name=x,volum=1}"},
                       {"onLaod", "null"},
                       {"onTouch", "event_register,event=e,listener={script,name=no_such_script}"}}),
                ElementsAre("onLaod: no trigger has that name", "onLoad: move_to has no property \"sped\"",
                            "onLoad > move_to.onComplete: no action is called \"remov\"",
                            "onLoad > move_to.onComplete: audio has no property \"volum\"",
                            "onTouch > event_register.listener: no script is called \"no_such_script\""));
}

TEST_F(ListCheckTest, RefusesAListWithinOneThatLosesItsBraces) {
    // Run as one flat list, the inner list's steps would run at once, in place of waiting for the motion.
    const std::string nested = "move_to,goal=b,speed=9,onComplete={note,text=up}";
    // The onCounter entry is the counterexample: the listener of event_register holds an if with
    // an order of its own, and brings no complaint.
    EXPECT_THAT(check({{"onLoad", "if,cond={$a==1},order={" + nested + "}"},
                       {"onTouch", "let,targets={a},order={null;" + nested + "}"},
                       {"onCollidedWith", "with=b;collide_began,with=b,listener={" + nested + "}"},
                       {"onCounter", "event_register,event=e,listener={if,cond={$a==1},order={null;note,text=a}}"}}),
                ElementsAre("onCollidedWith: collide_began loses every brace of its listener, which cannot hold a "
                            "list of its own",
                            "onLoad: if loses every brace of its order, which cannot hold a list of its own",
                            "onTouch: let loses every brace of its order, which cannot hold a list of its own"));
}

}  // namespace
}  // namespace dz
