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

TEST_F(ActionListsTest, ListsThatFeedThemselvesAreStoppedNamingTheLevelAndTheObject) {
    // Each listener of "wide" runs 120 actions, and a hundred of them listen.
    std::string many = "null", wide;
    for (int count = 1; count < 120; ++count) many += ";null";
    for (int count = 0; count < 100; ++count) wide += "event_register,event=wide,listener={" + many + "};";
    const std::pair<std::string, std::string> cases[] = {
        {wide + "event_dispatcher,event=wide", "its lists run more than 10000 actions in one go"},
        {"event_register,event=deep,listener={event_dispatcher,event=deep};event_dispatcher,event=deep",
         "its lists set each other off more than 100 deep"}};
    for (const auto& [list, message] : cases) {
        std::string told;
        try {
            start({{"feeder", {{"onLoad", list}}}});
        } catch (const Error& error) {
            told = error.what();
        }
        EXPECT_THAT(told, testing::HasSubstr(message + " [assets/levels/export/inline.json: "));
        EXPECT_THAT(told, testing::EndsWith(" of feeder]"));
        leave();
    }
    // The same lists, within bounds, run to their end.
    start({{"feeder", {{"onLoad", "event_register,event=wide,listener={" + many + "};event_dispatcher,event=wide"}}}});
}

}  // namespace
}  // namespace dz
