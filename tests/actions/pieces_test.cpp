/*
 * Checks how a piece of level kept in a node's custom info gets built, and which context its
 * objects then belong to. The piece is a JSON text whose onLoad list holds the inserting action,
 * so starting the level with it is enough to set things off. Depending on the action, the objects
 * land on a level layer, inside the node, or in a new context with a game of its own. The last
 * tests put a recording game into the level's context and check which of its methods the actions
 * reach.
 */
#include <fmt/format.h>

#include "engine/physics/physics.h"
#include "level/godot/godot_loader.h"
#include "level/host/mini_game_base.h"
#include "support/actions/level_test.h"

namespace dz {
namespace {

/// A node called "bay", at (300, 40), that holds one object: the goal mark "inside", at (500, 100).
std::string piece(const std::string& onLoad, const std::string& insideOnLoad = "note,text=name") {
    // The doubled braces are fmt's escapes for single ones. The two empty pairs take the node's
    // list first and then the list of the object inside it.
    return fmt::format(R"({{"name": "bay", "type": "group", "x": 300, "y": 40, "custom_info": {{"onLoad": "{}"}},
        "children": [{{"name": "inside", "type": "sprite", "res_path": "res://kestro/_tags/mark.png", "x": 500, "y": 100,
                       "width": 10, "height": 10, "xScale": 1, "yScale": 1, "rotation": 0, "color": "ffffffff", "tag": 2,
                       "custom_info": {{"onLoad": "{}"}}}}]}})",
                       onLoad, insideOnLoad);
}

/// Notes in `calls` what it is asked to do.
struct RecordingGame final : MiniGameBase {
    // Making itself the context's game is what lets actions that run in this context find it.
    RecordingGame(SceneLoader& id, LevelContext& ctx) : MiniGameBase(id, ctx) { ctx.game = this; }

    void start() override { calls += "start "; }
    void stop() override { calls += "stop "; }
    // This is the signal that mini_game_excute sends when the action names none.
    std::string defaultSignal() const override { return "ring"; }
    void getin(LevelContext&, Vehicle&) override { calls += "getin "; }
    void getout(LevelContext&, Vehicle&) override { calls += "getout "; }

    std::string calls;
};

using PiecesTest = LevelTest;

TEST_F(PiecesTest, APieceIsBuiltOnlyWhenItsActionRuns) {
    start({{"outside"}}, piece("level_insert,delay=500"));
    // The delay is 500 ms, so the object must not exist yet. The wait of 600 ms goes just past it.
    EXPECT_FALSE(find("inside"));
    wait(600ms);
    EXPECT_EQ(notes(), "inside");
    EXPECT_FALSE(object("bay").isVisible());
    // The node itself is hidden, and its content moves out of it to the front layer.
    EXPECT_EQ(object("inside").parent(), &loaders->layer(LevelLayer::Front));
    EXPECT_EQ(loaders->endPosMark.get(), &object("inside"));
    EXPECT_EQ(helper::contextOf(object("inside")), &level());

    // Sharing a context is not enough to be found by name: an object of the piece can't target one
    // of the enclosing level.
    EXPECT_THAT([&] { run("inside", "remove,target=outside"); }, StopsWith("outside"));
    EXPECT_THAT([&] { run("outside", "level_insert"); }, StopsWith("holds no piece"));
}

TEST_F(PiecesTest, AUnityPieceLiesInsideItsNode) {
    start({}, piece("level_insert,isUnity=true"));
    EXPECT_TRUE(object("bay").isVisible());
    // One group lies between the node and its content. The object keeps the coordinates from the
    // JSON, now relative to the node at (300, 40).
    EXPECT_EQ(object("inside").parent()->parent(), &object("bay"));
    EXPECT_EQ(object("inside").position(), (Vec2{500, 100}));
}

TEST_F(PiecesTest, APieceWithAGameHasAContextOfItsOwn) {
    start({{"outside"}}, piece("level_insert_game", "event_register,event=early,listener={note,text=heard}"));
    LevelContext* own = helper::contextOf(object("inside"));
    // The new context is chained behind the level's own and has the node as its id.
    ASSERT_EQ(own, level().next());
    EXPECT_EQ(own->id(), &object("bay"));
    EXPECT_EQ(own->currentLoader->find<LoadedLevel>()->miniGameID.get(), &object("bay"));

    // What it registered while it was loading went to the enclosing game.
    run("inside", "mini_game_excute,signal=early");
    // The listener is not with the piece's own game, so the same signal sent from inside the piece
    // stays unheard.
    EXPECT_EQ(notes(), "");
    run("outside", "mini_game_excute,signal=early");
    EXPECT_EQ(notes(), "heard");

    run("inside", "event_register,event=late,listener={note,text=reached}");
    // Once loading is over, a registration stays with the piece's own game, and a sender outside
    // has to name that context by its node.
    run("outside", "mini_game_excute,signal=late,context=bay");
    EXPECT_EQ(notes(), "reached");
}

TEST_F(PiecesTest, LevelPropertiesReplaceEarlierOnes) {
    // The prefix int# makes the value a number, which is why it is read back with number() below.
    start({}, piece("level_insert", "set_level_props,script=lift,ui=stick,ext_speed=int#3"));
    const Properties& stored = levelObject(object("inside")).loaderID->find<LoadedLevel>()->extension;
    EXPECT_TRUE(stored["script"].is("lift") && stored["ui"].is("stick"));
    EXPECT_EQ(stored["ext_speed"].number(), 3);
    EXPECT_FALSE(stored.has("ui_type"));

    // Without arguments the script falls back to "base" and the other properties are dropped. The
    // reference taken above sees this, as the stored set is changed in place.
    run("inside", "set_level_props");
    EXPECT_TRUE(stored["script"].is("base"));
    EXPECT_FALSE(stored.has("ui") || stored.has("ext_speed"));
}

TEST_F(PiecesTest, MiniGameActionsReachTheActingContextsGame) {
    start({{"a"}});
    auto& game = level().addMiniGame<RecordingGame>(*level().currentLoader);
    run("a", "event_register,event=ring,listener={note,text=rung};mini_game_play;mini_game_excute;mini_game_stop");
    // Executing a signal calls neither start nor stop. It only reaches the listener, whose note is
    // checked next.
    EXPECT_EQ(game.calls, "start stop ");
    EXPECT_EQ(notes(), "rung");
}

TEST_F(PiecesTest, TheVehicleGetsIntoAGameOnlyForAnotherRole) {
    start({{"a"}});
    auto& game = level().addMiniGame<RecordingGame>(*level().currentLoader);
    // The level still has the vehicle it started with, so there is nobody else to get in and the
    // game isn't told.
    run("a", "get_in");
    EXPECT_EQ(game.calls, "");

    level().car = stage().add<FakeVehicle>(Vec2{});
    run("a", "get_in");
    EXPECT_EQ(root.enteredContext.get(), &level());
    run("a", "get_out");
    EXPECT_EQ(game.calls, "getin getout ");
    EXPECT_FALSE(root.enteredContext);
}

}  // namespace
}  // namespace dz
