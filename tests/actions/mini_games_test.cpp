/*
 * Builds mini-games from inline pieces and drives them through their interface levels, checking
 * what reaches the linked objects, where the controls stand, and that a game's timers stop with
 * it. A control is linked to the objects of the piece that bear the same ext_id as its own mark,
 * and they answer with their onPlayerTrigger list. The interface level has to be written before
 * the start of a piece that names it as its ui. Buttons and sliders are worked by emitting their
 * events directly, while the crank is turned by a simulated finger.
 */
#include <fmt/format.h>

#include "actions/mini_games/control.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "foundation/text/string_ext.h"
#include "level/context/object_fields.h"
#include "level/host/mini_game_base.h"
#include "support/actions/level_test.h"
#include "ui/components/button.h"
#include "ui/controls/slider.h"

namespace dz {
namespace {

/// One object of a piece or an interface level: an unseen mark with action lists.
struct Mark {
    std::string name;
    std::string onLoad;
    // Further members of custom_info, with their quotes; records() adds the comma before them.
    std::string more = {};
    Vec2 at = {};
    std::string picture = "kestro/_tags/mark.png";
    /// More of the record, such as its body.
    std::string record = {};
};

// Returns the records joined by commas and without brackets, so that the text fits both the
// children of a piece and the records of an interface level.
std::string records(const std::vector<Mark>& marks) {
    std::vector<std::string> written;
    for (const Mark& mark : marks) {
        written.push_back(fmt::format(
            R"({{"name": "{}", "type": "sprite", "res_path": "res://{}", "x": {}, "y": {},
                 "width": 200, "height": 200, "xScale": 1, "yScale": 1, "rotation": 0, "color": "ffffffff",
                 "tag": 0, "custom_info": {{"onLoad": "{}"{}}}{}}})",
            mark.name, mark.picture, mark.at.x, mark.at.y, mark.onLoad, mark.more.empty() ? "" : ", " + mark.more,
            mark.record.empty() ? "" : ", " + mark.record));
    }
    return string_ext::join(written, ",");
}

/// A piece "bay" that is built with a game at once.
std::string piece(const std::vector<Mark>& marks) {
    return fmt::format(R"({{"name": "bay", "type": "group", "custom_info": {{"onLoad": "level_insert_game"}},
                            "children": [{}]}})",
                       records(marks));
}

class MiniGamesTest : public LevelTest {
protected:
    /// An interface level of one button, "go", linked to every object marked "lift".
    static void writeButtonPad() {
        // Pieces name this level as ui=pad, without the folder. On a press the button notes "pad"
        // itself, ahead of the notes of the linked objects.
        writeLevel("ui/pad", {{"go",
                               {{"onLoad", "prop,ext_id=lift"}, {"onButtonPress", "note,text=pad"}},
                               {},
                               Thing::Kind::Scenery,
                               {200, 200}}});
    }
    MiniGameBase& game() const {
        require(!level().next()->miniGames.empty(), "the piece has no game");
        return *level().next()->miniGames.back();
    }
    // The cast throws for a game that is no Control, so this serves only the scripts that make
    // one.
    Control& control() const { return dynamic_cast<Control&>(game()); }
    void pauseAll() {
        // The walk begins after the root, so the root context itself is neither paused nor
        // resumed.
        for (LevelContext* ctx = root.next(); ctx; ctx = ctx->next()) ctx->onPause();
    }
    void resumeAll() {
        for (LevelContext* ctx = root.next(); ctx; ctx = ctx->next()) ctx->onResume();
    }
};

TEST_F(MiniGamesTest, BrokenPiecesStopWithTheLevelAndThePiece) {
    writeButtonPad();
    struct Case {
        std::vector<Mark> marks;
        std::string message;
    };
    // The pieces break one thing each: an unknown script, an unknown controller, an interface
    // level that does not exist, and objects without the mark that the script looks for. The
    // message must contain the given text, not equal it.
    const Case cases[] = {
        {{Mark{"props", "set_level_props,script=lift"}},
         "there is no mini-game lift for assets/levels/export/inline.json (!bay)"},
        {{Mark{"props", "set_level_props,script=control,ui=pad,ui_type=crank"}},
         "inline.json (!bay): there is no controller crank"},
        {{Mark{"props", "set_level_props,script=control,ui=nowhere"}},
         "inline.json (!bay): there is no interface level ui/nowhere"},
        {{Mark{"props", "set_level_props,script=boat_transport_car,ext_typename=controller_base,ext_ui=pad"},
          Mark{"boat", "prop,ext_id=1"}, Mark{"block", "prop,ext_id=block"}},
         "inline.json (!bay): no object is marked ext_id=MESSENGER"},
        {{Mark{"props", "set_level_props,script=control_joystick_elevator,ui=pad"}}, "marked ext_id=elevator"},
    };
    for (const auto& [marks, message] : cases) {
        SCOPED_TRACE(message);
        try {
            start({}, piece(marks));
            // Reached only if the start returns, which is a failure in itself.
            ADD_FAILURE() << "no stop";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(message));
        }
        // Also leaves after a start that threw, so that the next piece begins without remains of
        // this one.
        leave();
    }
}

TEST_F(MiniGamesTest, OneButtonDrivesEveryObjectLinkedToIt) {
    writeButtonPad();
    start({}, piece({{"props", "set_level_props,script=control,ui=pad"},
                     {"left", "prop,ext_id=lift", R"("onPlayerTrigger": "note,text=name")"},
                     {"right", "prop,ext_id=lift", R"("onPlayerTrigger": "note,text=name")"},
                     {"other", "prop,ext_id=drop", R"("onPlayerTrigger": "note,text=name")"}}));
    EXPECT_EQ(helper::contextOf(object("left"))->game.get(), &game());
    ControllerBase& pad = control().controller();
    game().start();
    // Time for the pad to move in; after it the pad must stand exactly at its shown position.
    wait(400ms);
    EXPECT_TRUE(pad.isVisible());
    EXPECT_EQ(pad.position(), pad.shownPosition());

    Button& go = *component::get<Button>(*pad.loader()->spriteWithUniqueName("go"));
    // The press is emitted on the button itself, so no finger position is involved. The notes come
    // as the pad first, then the linked objects in the order of the piece. "other" bears the mark
    // drop and stays silent.
    go.onPress.emit(TouchEvent{});
    EXPECT_EQ(notes(), "pad left right");

    game().stop();
    wait(400ms);
    // Y grows downwards, so the pad is wholly below the screen.
    EXPECT_GT(pad.contentBounds().yMin, layout().B);
}

TEST_F(MiniGamesTest, TheDepartureOfTheLorryIsWatchedOnceHoweverOftenItIsAskedFor) {
    start({}, piece({{"props", "set_level_props,script=transport_objects"},
                     {"truck", "prop,ext_id=truck_body;npc_car,id=1"},
                     {"crate", "prop,ext_id=object"},
                     {"end", "prop,ext_id=MINI_GAME_END", R"("onPlayerTrigger": "note,text=ended")"}}));
    // Asks twice within one list. If the departure were watched twice, the notes would read "ended
    // ended".
    run("crate", "mini_game_play;mini_game_excute;mini_game_play;mini_game_excute");
    // The next line dereferences the body, so a missing one has to end the test here.
    ASSERT_NE(helper::getNpcCarBodyByTarget(*level().next(), object("truck")), nullptr);
    DisplayObject& truck = *helper::getNpcCarBodyByTarget(*level().next(), object("truck"));
    // The body that npc_car made for the truck is moved, not the truck's mark. Far past the right
    // edge it counts as departed, and the end follows within 200 ms.
    truck.setX(layout().SCREEN_BOUNDS.xMax + 5000);
    wait(200ms);
    EXPECT_EQ(notes(), "ended");
    EXPECT_FALSE(object("crate").isVisible());
}

TEST_F(MiniGamesTest, APieceWithoutAnEndObjectOnlySaysSo) {
    start({}, piece({{"props", "set_level_props,script=transport_objects"},
                     {"truck", "prop,ext_id=truck_body;npc_car,id=1"}}));
    run("truck", "mini_game_excute");
    // The lorry departs as in the test above, but no object is marked MINI_GAME_END. The wait must
    // pass without an error and without a note.
    helper::getNpcCarBodyByTarget(*level().next(), object("truck"))->setX(layout().SCREEN_BOUNDS.xMax + 5000);
    wait(200ms);
    EXPECT_EQ(notes(), "");
}

TEST_F(MiniGamesTest, AGamesTimersStandStillWhileTheHostIsPaused) {
    writeButtonPad();
    start({},
          piece({{"props", "set_level_props,script=control_joystick,ui=pad,ui_type=controller_base,ext_direction=1"},
                 {"crank", "prop,ext_id=lift"}}));
    run("crank", "set,start_move=true");
    wait(100ms);
    // The direction given by ext_direction is dropped once start_move is true.
    EXPECT_FALSE(control().direction);

    // The stop clears the variable 300 ms later, on the game's own timers, and so does a delayed step of its context.
    run("crank", "mini_game_stop;note,text=late,delay=200");
    pauseAll();
    // Longer than both delays, 200 and 300 ms, so a timer that ran on during the pause would have
    // fired by now.
    wait(1000ms);
    EXPECT_EQ(notes(), "");
    // The variable is set as start_move and read with a "$" before its name.
    EXPECT_TRUE(helper::getVariable(*level().next(), "$start_move").is("true"));
    resumeAll();
    // The delays go on from where they stood: 250 ms after the resume the note at 200 ms is
    // through, and at 350 ms the clearing at 300 ms is too.
    wait(250ms);
    EXPECT_EQ(notes(), "late");
    wait(100ms);
    EXPECT_FALSE(helper::getVariable(*level().next(), "$start_move").isSet());
}

/// A post with a body, which a control can move.
constexpr const char* POST_BODY = R"("physic_properties": {"object_type": "static", "linear_velocity": [0, 0],
    "fixtures": [{"density": 1, "friction": 0.3, "bounce": 0, "is_sensor": false, "category": 1, "mask": 65535,
    "group_index": 0, "box": {"x": 0, "y": 0, "halfWidth": 30, "halfHeight": 100, "angle": 0}}]})";

/// A post that the control moves upwards, at the speed that its control updates give.
Mark steeredPost() {
    // A piece with this post also needs a mark named "top", the goal of the motion. With x=false
    // only the height changes, and a speed of 0 leaves the post where it is until a control gives
    // it one. Its ext_id of 1 is that of the knobs in the interface levels below.
    return {"post",
            "prop,ext_id=1",
            R"("onPlayerTrigger": "move_to,goal=top,x=false,speed=0,onComplete={note,text=up}")",
            {500, 0},
            "kestro/_tags/mark.png",
            POST_BODY};
}

TEST_F(MiniGamesTest, TurningTheCrankDrivesTheObject) {
    // The knob names its base and its arm by their marks. It rests 120 above the base, which is
    // the radius of the circle that the finger follows below, with the arm halfway.
    writeLevel("ui/crank", {},
               records({{"base", "prop,visible=true", "", {}, "kestro/_tags/mark.png"},
                        {"arm", "prop,visible=true", "", {0, -60}},
                        {"knob", "prop,visible=true,ext_id=1,joystick_base=base,joystick_body=arm", "", {0, -120}}}));
    // The single crank stands at the bottom right, the row of three in the bottom middle; both turn alike.
    for (const char* tool : {"controller_joystick", "controller_joystick_three"}) {
        SCOPED_TRACE(tool);
        start({}, piece({{"props", fmt::format("set_level_props,script=control_joystick,ui=crank,ui_type={}", tool)},
                         {"top", "note,text=name", "", {500, -700}},
                         steeredPost()}));
        game().start();
        wait(400ms);
        ControllerBase& crank = control().controller();
        // One interface level, whose crank alone takes the finger.
        EXPECT_EQ(crank.numChildren(), 1);
        const Rect shown = crank.contentBounds();
        // The single crank has its centre one width from the right edge, which leaves a gap of
        // half a width. In height the centre is 0.65 of a height above the bottom, a gap of 0.15.
        EXPECT_NEAR(shown.center().x,
                    std::string_view(tool) == "controller_joystick" ? layout().R - shown.width() : layout().CX, 1e-6);
        EXPECT_NEAR(shown.center().y, layout().B - 0.65 * shown.height(), 1e-6);
        const Vec2 centre = crank.loader()->spriteWithUniqueName("base")->contentBounds().center();
        // Presses where the knob rests, straight above the base.
        press(centre + Vec2{0, -120});
        // Twelve clockwise turns of four moves, 150 ms each, make 7.2 seconds. The post must have
        // climbed more than 600 of the 700 units to its goal by then.
        for (int turn = 0; turn < 12; ++turn) {
            for (const Vec2 way : {Vec2{120, 0}, Vec2{0, 120}, Vec2{-120, 0}, Vec2{0, -120}})
                moveTo(centre + way, 150ms);
        }
        lift();
        EXPECT_LT(object("post").y(), -600);
        leave();
    }
}

TEST_F(MiniGamesTest, TheOkButtonSitsAtTheTopRightAndLeavesUpwards) {
    writeButtonPad();
    start({}, piece({{"props", "set_level_props,script=control,ui=pad,ui_type=ok_button"},
                     {"left", "prop,ext_id=lift", R"("onPlayerTrigger": "note,text=name")"}}));
    ControllerBase& ok = control().controller();
    game().start();
    wait(400ms);
    // Kept as it was while shown, to compare with the place after the stop.
    const Rect shown = ok.contentBounds();
    EXPECT_TRUE(layout().SCREEN_BOUNDS.contains(shown.topLeft()) &&
                layout().SCREEN_BOUNDS.contains(shown.bottomRight()));
    EXPECT_GT(shown.center().x, layout().CX);
    EXPECT_LT(shown.center().y, layout().CY);

    component::get<Button>(*ok.loader()->spriteWithUniqueName("go"))->onPress.emit(TouchEvent{});
    EXPECT_EQ(notes(), "pad left");

    game().stop();
    wait(400ms);
    // The lower edge is above the top of the screen, so the button is wholly out of sight; the
    // unchanged left edge shows that it went straight up.
    EXPECT_LT(ok.contentBounds().yMax, layout().T);
    EXPECT_EQ(ok.contentBounds().xMin, shown.xMin);
}

TEST_F(MiniGamesTest, TheSelectorShowsEachLinkedThingAsAButtonThatFiresIt) {
    writeLevel("ui/choice", {}, records({{"frame", "prop,visible=true,ext_id=lift", "", {-300, 0}}}));
    start({}, piece({{"props", "set_level_props,script=control,ui=choice,ui_type=selector"},
                     {"left", "prop,ext_id=lift", R"("onPlayerTrigger": "note,text=name")"},
                     {"unlinked", "prop,ext_id=drop", R"("onPlayerTrigger": "note,text=name")"}}));
    game().start();
    wait(400ms);
    const DisplayObject& frame = *control().controller().loader()->spriteWithUniqueName("frame");
    std::vector<DisplayObject*> pictures;
    for (int i = 0; i < frame.parent()->numChildren(); ++i) {
        DisplayObject& child = frame.parent()->child(i);
        // The selector puts its picture beside the frame, under the same parent, and it is told
        // from other children by its Button. "unlinked" bears another mark than the frame and must
        // not add a second one.
        if (&child != &frame && component::get<Button>(child)) pictures.push_back(&child);
    }
    ASSERT_EQ(pictures.size(), 1u) << "a picture of the linked thing alone";
    const DisplayObject& picture = *pictures.front();
    EXPECT_TRUE(picture.isVisible());
    // Fitted into the frame, less a margin, on the frame's place.
    EXPECT_THAT(picture.contentBounds().center(), IsNear(frame.contentBounds().center(), 1e-6));
    // The margin of 16 is for the whole width: 8 on each side, as the centres agree.
    EXPECT_NEAR(picture.contentBounds().width(), frame.contentBounds().width() - 16, 1e-6);
    EXPECT_FALSE(component::get<Button>(frame)) << "the frame itself forwards nothing";

    // A picture answers to the release, where the button of the pad answers to the press.
    component::get<Button>(picture)->onRelease.emit(TouchEvent{});
    EXPECT_EQ(notes(), "left");
}

TEST_F(MiniGamesTest, TwoSliderMovesInOneMillisecondAreTimedAsOneFrameApart) {
    writeLevel("ui/track", {},
               records({{"track", "prop,visible=true"},
                        {"knob", "prop,visible=true,ext_id=1,slider_region=track,slider_level=4"}}));
    const auto sliderOf = [](const DisplayObject& knob) -> Slider& {
        // The knob may carry either of two components. A SliderStick is tried first and is
        // returned as the Slider it derives from; without one there must be a plain Slider.
        if (SliderStick* stick = component::get<SliderStick>(knob)) return *stick;
        return *component::get<Slider>(knob);
    };
    for (const char* tool : {"controller_console", "controller_slider_stick"}) {
        SCOPED_TRACE(tool);
        std::vector<double> heights;
        // The run with 17 ms, about one frame, gives the height that the run with 0 ms has to
        // equal.
        for (const Millis elapsed : {17ms, 0ms}) {
            start({}, piece({{"props", fmt::format("set_level_props,script=control,ui=track,ui_type={}", tool)},
                             {"top", "note,text=name", "", {500, -700}},
                             steeredPost()}));
            game().start();
            wait(400ms);
            SliderEvent moved;
            moved.value = .25;
            moved.deltaDistance = 34;
            // Taken as it stands, 34 units in 0 ms would have no finite speed, so the elapsed time
            // has to count as a frame.
            moved.deltaTime = elapsed;
            sliderOf(*control().controller().loader()->spriteWithUniqueName("knob")).onControl.emit(moved);
            wait(40ms);
            heights.push_back(object("post").y());
            leave();
        }
        // 34 units in a frame is 2000 a second: the post has risen, and as far as after a frame's pause.
        EXPECT_LT(heights[0], -40);
        EXPECT_DOUBLE_EQ(heights[1], heights[0]);
    }
}

TEST_F(MiniGamesTest, AStickThatCannotSwingShutHoldsTheTruckBackOnlyForAWhile) {
    writeLevel("ui/track", {},
               records({{"track", "prop,visible=true"},
                        {"knob", "prop,visible=true,ext_id=1,slider_region=track,slider_level=4"}}));
    // The stick has no joint to swing on, and so never reaches its closed angle.
    start({}, piece({{"props", "set_level_props,script=car_transport_car,ext_ui=track"},
                     {"stick", "prop,ext_id=stick", "", {0, 0}, "kestro/_tags/mark.png", POST_BODY},
                     {"truck", "prop,ext_id=truck_body", "", {400, 0}, "kestro/_tags/mark.png", POST_BODY},
                     {"wheels", "prop,ext_id=1"}}));
    ControllerBase& slider = control().controller();
    game().start();
    // After 2.5 seconds the slider is still away from its place, held up by the stick. By 3.5
    // seconds it is there, so the game has stopped waiting in between.
    wait(2500ms);
    EXPECT_NE(slider.position(), slider.shownPosition());
    wait(1000ms);
    EXPECT_EQ(slider.position(), slider.shownPosition());
}

TEST_F(MiniGamesTest, TheCraneTurnsOnlyOneWayUntilTheLevelLetsIt) {
    writeButtonPad();
    start({},
          piece({{"props", "set_level_props,script=control_joystick,ui=pad,ui_type=controller_base,ext_direction=-1"},
                 {"crank", "prop,ext_id=lift"}}));
    EXPECT_EQ(control().direction, -1);
    EXPECT_EQ(control().stickRadius, 30);
    // The variable lifts the restriction and a later "no" brings back the -1 of ext_direction, so
    // the given value is kept meanwhile. The waits of 40 ms give the control time to notice the
    // change.
    run("crank", "set,start_move=true");
    wait(40ms);
    EXPECT_FALSE(control().direction);
    run("crank", "set,start_move=no");
    wait(40ms);
    EXPECT_EQ(control().direction, -1);
}

TEST_F(MiniGamesTest, LeavingInTheMiddleOfAGameLeavesNoTimersBehind) {
    writeButtonPad();
    start({}, piece({{"props", "set_level_props,script=control_joystick,ui=pad,ui_type=controller_base"},
                     {"crank", "prop,ext_id=lift"}}));
    run("crank", "mini_game_play");
    // A handle, so that the end of the game can be seen after leaving. The count checked first
    // makes sure that there are running timers to clear away; the manager is part of the game and
    // goes with it.
    const Handle<MiniGameBase> playing = game();
    EXPECT_GT(playing->timerMgr.activeCount(), 0);
    leave();
    EXPECT_FALSE(playing);
}

}  // namespace
}  // namespace dz
