#include "level/action/parsed_lists.h"
#include "level/trigger/triggers.h"
#include "support/actions/level_test.h"

namespace dz {
namespace {

using enum Thing::Kind;

struct ActionListsTest : LevelTest {
    void runOnLoad(const std::string& name) {
        for (const auto& action : object(name).ensure<ObjectActions>().byKey.at("onLoad")) action->execute();
    }
};

TEST_F(ActionListsTest, NestedListsAreReadWhenTheLevelLoadsAndTheirVariablesWhenTheyRun) {
    const std::string nested =
        "set,word=early;let,targets={b},order={note,text=$word};"
        "event_register,event=go,listener={note,text=$word;let,targets={a},order={note,text=name}}";
    start({{"a", {{"onLoad", nested}}}, {"b", {}, {900, 0}}});
    EXPECT_EQ(notes(), "early");
    const size_t read = parsedLists(level()).size();
    // The two lists of `listener`, the order of each `let`, and the lists that the objects carry.
    EXPECT_GE(read, 4u);

    run("a", "set,word=late");
    runOnLoad("a");
    EXPECT_EQ(notes(), "early");  // `set` wrote "early" again before the order ran
    run("a", "set,word=later;event_dispatcher,event=go");
    EXPECT_EQ(notes(), "later a later a");
    EXPECT_EQ(parsedLists(level()).size(), read + 2);  // only the two lists that code ran

    leave();
    EXPECT_EQ(parsedLists(root).size(), 0u);
}

TEST_F(ActionListsTest, ListsNestedTooDeepAreRefusedNamingTheLevelObjectAndKey) {
    std::string deep = "null";
    for (int level = 0; level < 30; ++level) deep = "event_register,event=e,listener={" + deep + "}";
    EXPECT_THAT(
        [&] {
            start({{"tower", {{"onTouch", deep}}}});
        },
        StopsWith("nested more than 24 deep [assets/levels/export/inline.json: onTouch of tower]"));
}

}  // namespace
}  // namespace dz
