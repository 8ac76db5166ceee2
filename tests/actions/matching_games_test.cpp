/*
 * Builds a mini-game from a piece of level written inline as JSON, starts it, and plays it with
 * simulated fingers that pull cells out of the strip, carry them to a place and let go. The end
 * object and the goals write notes when they are triggered, and the tests read those to see when,
 * and how often, a game ends. start() has to come first, since game() looks in the level stacked
 * on the current one, and play() has to come before cells are touched, since it waits for the
 * strip to arrive. Further tests restart strips, zoom the camera and scroll.
 */
#include <fmt/format.h>

#include "actions/mini_games/matching_games.h"
#include "actions/mini_games/tools/card_pickers.h"
#include "config/layout.h"
#include "engine/physics/physics.h"
#include "foundation/text/string_ext.h"
#include "graphics/image.h"
#include "level/godot/godot_sprite.h"
#include "support/actions/level_test.h"
#include "ui/lists/drag_scroll_list.h"

namespace dz {
namespace {

constexpr const char* BRICK = "assets/images/scene/game/match/stone_shape/shape01.png";
// A member of a record without outer braces, to be given as Part::record; piece() puts the comma
// before it.
constexpr const char* STATIC_BODY = R"("physic_properties": {"object_type": "static", "linear_velocity": [0, 0],
    "fixtures": [{"density": 1, "friction": 0.3, "bounce": 0, "is_sensor": true, "category": 1, "mask": 65535,
                  "group_index": 0, "box": {"x": 0, "y": 0, "halfWidth": 100, "halfHeight": 100, "angle": 0}}]})";

/// One object of a piece: a picture 240 units high, and as wide unless told, with action lists.
struct Part {
    std::string name;
    // Goes into the JSON as it stands, so a double quote in it would break the record.
    std::string onLoad;
    Vec2 at = {};
    // Further members of custom_info, written with their quotes, such as "onPlayerTrigger":
    // "note,text=matched".
    std::string more = {};
    /// More of the record, such as its body.
    std::string record = {};
    double width = 240;
};

/// A piece "bay" whose game is made at once, with an end object that notes "ended".
std::string piece(const std::string& script, const std::vector<Part>& parts) {
    // props names the mini-game through its script, and end is the object that a finished game
    // triggers. The first text passes through fmt::format and so doubles its literal braces; the
    // second does not and has them single.
    std::vector<std::string> records{
        fmt::format(R"({{"name": "props", "type": "sprite", "res_path": "res://kestro/_tags/mark.png", "x": 0, "y": 0,
            "width": 10, "height": 10, "xScale": 1, "yScale": 1, "rotation": 0, "color": "ffffffff", "tag": 0,
            "custom_info": {{"onLoad": "set_level_props,script={}"}}}})",
                    script),
        R"({"name": "end", "type": "sprite", "res_path": "res://kestro/_tags/mark.png", "x": 0, "y": 0,
            "width": 10, "height": 10, "xScale": 1, "yScale": 1, "rotation": 0, "color": "ffffffff", "tag": 0,
            "custom_info": {"onLoad": "prop,ext_id=MINI_GAME_END", "onPlayerTrigger": "note,text=ended"}})"};
    for (const Part& part : parts) {
        // The comma goes in only along with a text that is not empty, since JSON allows none
        // before a closing brace.
        records.push_back(fmt::format(
            R"({{"name": "{}", "type": "sprite", "res_path": "res://{}", "x": {}, "y": {}, "width": {}, "height": 240,
                 "xScale": 1, "yScale": 1, "rotation": 0, "color": "ffffffff", "tag": 0,
                 "custom_info": {{"onLoad": "{}"{}}}{}}})",
            part.name, BRICK, part.at.x, part.at.y, part.width, part.onLoad, part.more.empty() ? "" : ", " + part.more,
            part.record.empty() ? "" : ", " + part.record));
    }
    return fmt::format(R"({{"name": "bay", "type": "group", "custom_info": {{"onLoad": "level_insert_game"}},
                            "children": [{}]}})",
                       string_ext::join(records, ","));
}

class MatchingGamesTest : public LevelTest {
protected:
    ToyBrick& game() const {
        require(!level().next()->miniGames.empty(), "the piece has no game");
        // Takes the newest game. The cast to a reference throws if the script made something other
        // than a ToyBrick, so these helpers serve only scripts whose game is one.
        return dynamic_cast<ToyBrick&>(*level().next()->miniGames.back());
    }
    BrickPicker& strip() const { return game().pickerView(); }
    /// The cell of a brick strip that copies that level object.
    DisplayObject& brickCell(const std::string& name) const {
        for (const Handle<DisplayObject>& cell : strip().cellsList()) {
            // Cells that are no GodotSprite give null here and are skipped. The first cell with
            // the name wins, so the parts of a piece need different names.
            const auto* copy = dynamic_cast<const GodotSprite*>(cell.get());
            if (copy && copy->godotData().name == name) return *cell;
        }
        throw Error("no cell copies " + name);
    }
    /// The cell of a card strip whose item is the one asked for.
    DisplayObject& cardCell(const std::function<bool(const MatchItem&)>& isIt) const {
        const auto& cards = dynamic_cast<const CardPicker&>(strip());
        for (const Handle<DisplayObject>& cell : strip().cellsList()) {
            // The cell's PickerCell holds the index of its item, so the order of the cells need
            // not match that of the items.
            if (isIt(cards.items()[cell->find<PickerCell>()->item])) return *cell;
        }
        throw Error("no such card");
    }
    // Returns a copy, which can be handed to another strip after this one has been hidden.
    MatchItem cardItem(const std::function<bool(const MatchItem&)>& isIt) const {
        for (const MatchItem& item : dynamic_cast<const CardPicker&>(strip()).items()) {
            if (isIt(item)) return item;
        }
        throw Error("no such item");
    }
    /// Starts the game and waits until the strip is in and has rolled into place.
    void play() {
        game().start();
        wait(1600ms);
    }
    /// Pulls the cell's piece up out of the strip and carries it to `to`; the finger stays down.
    void pull(const DisplayObject& cell, Vec2 to, int finger = 0) {
        // The way goes 150 units up first, out of the strip, because a sideways pull on a long
        // strip scrolls it instead. The start is read before the press, while the cell is still at
        // rest. Different finger numbers let two pieces be carried at once.
        const Vec2 from = cell.contentBounds().center();
        press(from, finger);
        moveTo(from - Vec2{0, 150}, 100ms, finger);
        moveTo(to, 200ms, finger);
    }
    /// Zooms the camera to 1 + delta, and waits until it is there.
    void zoomCamera(double delta) {
        camera->start();
        camera->startUpdate();
        // The result is measured as a ratio to the scale before, so it holds whatever scale the
        // layer began with: a delta of -.4 must end at 0.6 of it, give or take .05.
        const double before = camera->getLayer("grounds")->xScale();
        camera->zoomTo(delta);
        wait(3s);
        ASSERT_NEAR(camera->getLayer("grounds")->xScale() / before, 1 + delta, .05);
    }
    /// The level object's centre on the screen.
    Vec2 placeOf(const std::string& name) const { return object(name).contentBounds().center(); }
};

TEST_F(MatchingGamesTest, TheToyBrickEndsOnceWhenEveryPieceHasLandedAndNotBefore) {
    start({}, piece("toy_brick", {{"left", "prop,ext_id=brick", {-300, 0}}, {"right", "prop,ext_id=brick", {300, 0}}}));
    // A brick's level object stays hidden until its piece has landed, so the visibility of the
    // object is the sign of a landing in the tests below.
    EXPECT_FALSE(object("left").isVisible());
    EXPECT_FALSE(object("right").isVisible());
    play();
    DisplayObject& left = brickCell("left");
    DisplayObject& right = brickCell("right");

    // One piece is held while the other lands: the game goes on.
    pull(left, {1000, 200}, 0);
    pull(right, placeOf("right"), 1);
    lift(1);
    wait(2s);
    EXPECT_TRUE(object("right").isVisible());
    EXPECT_EQ(notes(), "");
    // Let go off its place, it flies back into the strip, and its cell comes back.
    lift(0);
    // The flight back takes between 100 and 500 ms: the cell is still hidden at the first look and
    // shown at the second.
    wait(100ms);
    EXPECT_FALSE(left.isVisible());
    wait(400ms);
    EXPECT_TRUE(left.isVisible());
    EXPECT_EQ(notes(), "");
    // Only the right piece counts; the one that flew back has added nothing.
    EXPECT_EQ(strip().landedCount(), 1);

    pull(left, placeOf("left"));
    lift();
    // The end comes with a delay, more than one second and at most two after the last landing.
    wait(1s);
    EXPECT_EQ(notes(), "");
    wait(1s);
    EXPECT_EQ(notes(), "ended");
    wait(3s);
    // Reading "ended" emptied the notes, so an empty text here means that the end was not
    // triggered a second time.
    EXPECT_EQ(notes(), "");
}

TEST_F(MatchingGamesTest, APieceThatLandsWhileAnotherFliesBackDoesNotEndTheGame) {
    start({}, piece("toy_brick", {{"left", "prop,ext_id=brick", {-300, 0}}, {"right", "prop,ext_id=brick", {300, 0}}}));
    play();
    pull(brickCell("left"), {1000, 200}, 0);
    pull(brickCell("right"), placeOf("right"), 1);
    // The left piece is let go off its place a moment before the right one lands.
    lift(0);
    lift(1);
    // A moment at which the right piece has landed and the left one is still in flight. The two
    // seconds that follow are as long as a finished game takes to note its end, so a wrong end
    // would show.
    wait(250ms);
    EXPECT_TRUE(object("right").isVisible());
    EXPECT_FALSE(brickCell("left").isVisible());
    wait(2s);
    EXPECT_EQ(notes(), "");
    EXPECT_TRUE(brickCell("left").isVisible());
}

TEST_F(MatchingGamesTest, PiecesThatLandTogetherEndTheGameOnce) {
    start({}, piece("toy_brick", {{"left", "prop,ext_id=brick", {-300, 0}}, {"right", "prop,ext_id=brick", {300, 0}}}));
    play();
    pull(brickCell("left"), placeOf("left"), 0);
    pull(brickCell("right"), placeOf("right"), 1);
    lift(0);
    lift(1);
    wait(3s);
    EXPECT_EQ(notes(), "ended");
    EXPECT_TRUE(object("left").isVisible());
    EXPECT_TRUE(object("right").isVisible());
    // The strip has left.
    EXPECT_GT(strip().contentBounds().yMin, layout().B);
}

TEST_F(MatchingGamesTest, StartingAStripAgainUnderAZoomedCameraKeepsItsSizeAndInView) {
    struct Case {
        std::string script;
        std::vector<Part> parts;
    };
    // A slot and its region are paired by number: num1 belongs with the object marked 1.
    const Case cases[] = {
        {"match_road", {{"left", "prop,ext_id=brick", {-300, 0}}, {"right", "prop,ext_id=brick", {300, 0}}}},
        {"match", {{"goal", "prop,ext_id=goal", {0, 0}, R"("onPlayerTrigger": "mini_game_play")"}}},
        {"train_match",
         {{"tail", "prop,ext_id=train_tail", {-400, 0}},
          {"slot", "prop,ext_id=num1", {0, 0}},
          {"region", "prop,ext_id=1", {0, -300}}}},
    };
    for (const auto& [script, parts] : cases) {
        SCOPED_TRACE(script);
        for (const double zoom : {-.4, .4}) {
            start({}, piece(script, parts));
            // The camera zooms before the first start, so the strip is first brought in under the
            // changed scale.
            zoomCamera(zoom);
            play();
            const Rect first = strip().contentBounds();
            const Vec2 cell = strip().cellsList().front()->contentSize();
            // The first showing is the measure for the later ones. If a start scaled the strip by
            // the camera once more, its bounds and the size of its cells would drift away from it.
            const auto expectSameAndInView = [&] {
                EXPECT_THAT(strip().contentBounds(), IsNear(first, 1e-3));
                EXPECT_THAT(strip().cellsList().front()->contentSize(), IsNear(cell, 1e-3));
                for (const Handle<DisplayObject>& each : strip().cellsList()) {
                    const Rect box = each->contentBounds();
                    const Rect& screen = layout().SCREEN_BOUNDS;
                    EXPECT_TRUE(screen.contains({box.xMin, box.yMin}) && screen.contains({box.xMax, box.yMax}))
                        << box.xMin << " " << box.yMin << " " << box.xMax << " " << box.yMax;
                }
            };
            expectSameAndInView();
            // The second round works on a strip that has already been restarted, so an error that
            // adds up would show there.
            for (int again = 0; again < 2; ++again) {
                // Started while it is in, and after it has left.
                game().start();
                wait(500ms);
                expectSameAndInView();
                game().stop();
                wait(500ms);
                game().start();
                wait(500ms);
                expectSameAndInView();
            }
            leave();
        }
    }
}

// Six pieces 600 wide make a strip longer than the screen: a swipe scrolls it alike whether the game starts while the
// strip rolls in or once it has.
TEST_F(MatchingGamesTest, AStripLongerThanTheScreenScrollsHoweverLateItsGameStarts) {
    std::vector<Part> pieces;
    for (int i = 0; i < 6; ++i) {
        // The objects stand 700 apart and are 600 wide, which leaves a gap of 100 between them in
        // the level.
        pieces.push_back(
            {.name = fmt::format("piece{}", i), .onLoad = "prop,ext_id=brick", .at = {700.0 * i, 0}, .width = 600});
    }
    for (const char* script : {"toy_brick", "match_road"}) {
        SCOPED_TRACE(script);
        std::vector<double> moves;
        // play() starts the game at once in the first run, and three seconds after the level in
        // the second.
        for (const Millis late : {0ms, 3000ms}) {
            start({}, piece(script, pieces));
            wait(late);
            play();
            const DisplayObject& first = *strip().cellsList().front();
            const double before = first.contentBounds().center().x;
            const Vec2 from = strip().cellsList()[1]->contentBounds().center();
            drag(from, from - Vec2{600, 0});
            wait(2s);
            moves.push_back(first.contentBounds().center().x - before);
            leave();
        }
        // The finger travels 600 to the left and the strip goes farther, so it rolls on after the
        // release. The two seconds before this let it come to rest.
        EXPECT_LT(moves[0], -600);
        EXPECT_NEAR(moves[1], moves[0], 1e-6);
    }
}

TEST_F(MatchingGamesTest, ALoneBrickOfARoadStaysWhereItIsWhenTheCameraHasZoomedOut) {
    start({}, piece("match_road", {{"only", "prop,ext_id=brick", {0, 0}}}));
    // Read before the zoom and the start. The zoom must show in the scale of the picker, which
    // falls below 1, and not in the position of the cell.
    const Vec2 where = strip().cellsList().front()->position();
    zoomCamera(-.5);
    play();
    EXPECT_THAT(strip().cellsList().front()->position(), IsNear(where));
    EXPECT_LT(strip().picker().scaleXY().x, 1);
}

TEST_F(MatchingGamesTest, AShapeOnItsCardFiresThatCardAndOnlyThere) {
    start({}, piece("match", {{"goal", "prop,ext_id=goal", {300, 0}, R"("onPlayerTrigger": "note,text=matched")"}}));
    play();
    // In this strip the goal's card has matches in its item, and a filler has none.
    DisplayObject& card = cardCell([](const MatchItem& item) { return !item.matches.empty(); });
    DisplayObject& filler = cardCell([](const MatchItem& item) { return item.matches.empty(); });
    const Handle<DisplayObject> shown = object("goal").find<MatchGoal>()->matchView;
    // The view is dereferenced further down, so the test has to end here if it is missing.
    ASSERT_TRUE(shown);

    pull(filler, placeOf("goal"));
    lift();
    wait(500ms);
    EXPECT_EQ(notes(), "");
    EXPECT_TRUE(dynamic_cast<Group&>(filler).child(1).isVisible());

    pull(card, placeOf("goal"));
    lift();
    wait(500ms);
    EXPECT_EQ(notes(), "matched");
    // A hit turns the goal's view over: child 1 shows and child 0 is hidden.
    EXPECT_TRUE(dynamic_cast<Group&>(*shown).child(1).isVisible());
    EXPECT_FALSE(dynamic_cast<Group&>(*shown).child(0).isVisible());
    EXPECT_GT(strip().contentBounds().yMin, layout().B);

    // Started again, the strip offers no second copy of that shape.
    play();
    pull(card, placeOf("goal"));
    lift();
    wait(500ms);
    EXPECT_EQ(notes(), "");
}

TEST_F(MatchingGamesTest, TheWallOfStonesEndsOnceHoweverOftenItWasStarted) {
    start({}, piece("stone_match", {{"slot", "prop,ext_id=num1", {0, 0}}, {"region", "prop,ext_id=1", {300, -300}}}));
    // Together with the start inside play() this makes two starts in a row, which must still lead
    // to one end.
    game().start();
    play();
    // An item with a matchView belongs to the slot; the fillers have none.
    DisplayObject& real = cardCell([](const MatchItem& item) { return static_cast<bool>(item.matchView); });
    // Four fillers, which fit nowhere.
    EXPECT_EQ(strip().cellsList().size(), 5U);
    DisplayObject& filler = cardCell([](const MatchItem& item) { return !item.matchView; });
    pull(filler, placeOf("region"));
    lift();
    // A full second, while the real stone below ends the game within 450 ms: the empty notes mean
    // that the filler was refused, not that the end is still to come.
    wait(1s);
    EXPECT_EQ(notes(), "");

    pull(real, placeOf("region"));
    lift();
    wait(150ms);
    EXPECT_EQ(notes(), "");
    wait(300ms);
    EXPECT_EQ(notes(), "ended");
    game().start();
    wait(2s);
    EXPECT_EQ(notes(), "");
}

TEST_F(MatchingGamesTest, TheTrainLeavesWhenEveryWagonHasItsShapeAndThenTheGameEnds) {
    start({}, piece("train_match", {{"tail", "prop,ext_id=train_tail", {-400, 0}},
                                    {"first", "prop,ext_id=num1", {0, 0}},
                                    {"second", "prop,ext_id=num2", {300, 0}},
                                    {"in1", "prop,ext_id=1", {0, -300}},
                                    {"in2", "prop,ext_id=2", {300, -300}}}));
    play();
    const auto regionIs = [this](const std::string& name) {
        // The name is captured by value, because the predicate is used after regionIs has
        // returned. Items are told apart by the address of their region object.
        return [this, name](const MatchItem& item) { return item.matchRegion.get() == &object(name); };
    };
    pull(cardCell(regionIs("in1")), placeOf("in1"), 0);
    pull(cardCell(regionIs("in2")), placeOf("in2"), 1);
    lift(0);
    lift(1);
    // With both wagons matched the game still goes on, for it waits until the tail is out of
    // sight.
    wait(2s);
    EXPECT_EQ(notes(), "");
    EXPECT_EQ(dynamic_cast<TrainMatchPicker&>(strip()).matchOkCount(), 2);
    // Puts the tail far past the right edge by hand, in place of waiting for the train to drive
    // there.
    object("tail").setX(layout().SCREEN_BOUNDS.xMax + 5000);
    wait(100ms);
    EXPECT_EQ(notes(), "ended");
    wait(2s);
    EXPECT_EQ(notes(), "");
}

TEST_F(MatchingGamesTest, ANumberStaysWeldedInItsRegionAndAnAnimalFadesIntoItsCard) {
    // Neither strip has a game of its own yet: they are given the train's slots.
    start({}, piece("train_match", {{"tail", "prop,ext_id=train_tail", {-400, 0}},
                                    {"first", "prop,ext_id=num1", {0, 0}, {}, STATIC_BODY},
                                    {"in1", "prop,ext_id=1", {0, -300}}}));
    const MatchItem slot = cardItem([](const MatchItem& item) { return static_cast<bool>(item.matchView); });
    struct Case {
        // The lambdas below spell out the reference as their return type, since a deduced one
        // would drop it and return a copy in place of the picker that the view holds.
        std::function<BrickPicker&(std::vector<MatchItem>)> make;
        bool staysInTheLevel;
    };
    const Case cases[] = {
        {[this](std::vector<MatchItem> items) -> BrickPicker& {
             return game().view().add<TrainMatchNumberPicker>(game(), std::move(items), 1);
         },
         true},
        {[this](std::vector<MatchItem> items) -> BrickPicker& {
             return game().view().add<TrainMatchAnimalPicker>(game(), std::move(items), 1);
         },
         false},
    };
    for (const auto& [make, staysInTheLevel] : cases) {
        SCOPED_TRACE(staysInTheLevel ? "number" : "animal");
        game().hide();
        // The second item is a filler with the slot's picture and width but no matchView, so the
        // loop below passes it over.
        BrickPicker& picker = make({slot, {.path = slot.path, .contentWidth = slot.contentWidth}});
        wait(1600ms);
        // Counted once the strip is in and before the drop, so the difference is what the drop
        // itself adds: one weld for the number, none for the animal.
        const int before = physics().jointCount();
        const auto& cards = dynamic_cast<const CardPicker&>(picker);
        for (const Handle<DisplayObject>& cell : picker.cellsList()) {
            if (!cards.items()[cell->find<PickerCell>()->item].matchView) continue;
            pull(*cell, placeOf("in1"));
            lift();
        }
        wait(500ms);
        EXPECT_EQ(picker.landedCount(), 1);
        EXPECT_EQ(physics().jointCount() - before, staysInTheLevel ? 1 : 0);
        // The number stands where it was dropped, in the level, welded to its card.
        std::vector<const DisplayObject*> numbers;
        // Looks among the siblings of the region for pictures that have a body and show the slot's
        // image.
        for (DisplayObject& child : object("in1").parent()->children()) {
            const auto* image = child.as<SizedImage>();
            if (child.body() && image && image->imageFilePath() == slot.path) numbers.push_back(&child);
        }
        // Both passes expect one: the number of the first pass is still in the level during the
        // second, to which the animal adds none.
        EXPECT_EQ(numbers.size(), 1U);
        for (const DisplayObject* number : numbers) {
            EXPECT_TRUE(number->body()->isSensor());
            EXPECT_TRUE(object("in1").contentBounds().contains(number->localToContent()));
        }
        // Takes this strip away before the next pass adds its own.
        picker.removeSelf();
    }
}

TEST_F(MatchingGamesTest, ATrainWithoutItsRegionsStopsNamingTheSlot) {
    EXPECT_THAT(
        [&] {
            // The start belongs inside the lambda: the game is made along with the level, so the
            // missing region for num3 stops it there and not at a later play.
            start({}, piece("train_match", {{"tail", "prop,ext_id=train_tail"}, {"slot", "prop,ext_id=num3"}}));
        },
        StopsWith("There is no match object for num3"));
}

}  // namespace
}  // namespace dz
