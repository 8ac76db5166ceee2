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
    EXPECT_THAT(check({{"onLoad", "move_to,goal=b,sped=9,onComplete={remov;audio,name=x,volum=1}"},
                       {"onLaod", "null"},
                       {"onTouch", "event_register,event=e,listener={script,name=no_such_script}"}}),
                ElementsAre("onLaod: no trigger has that name", "onLoad: move_to has no property \"sped\"",
                            "onLoad > move_to.onComplete: no action is called \"remov\"",
                            "onLoad > move_to.onComplete: audio has no property \"volum\"",
                            "onTouch > event_register.listener: no script is called \"no_such_script\""));
}

}  // namespace
}  // namespace dz
