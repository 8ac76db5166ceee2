/*
 * Opens the experiments of one developer page by name and checks what they show, log and leave
 * behind. A test creates the page through the fixture, drives it with simulated touches, frame
 * steps and waits, and then reads its layer, the physics world or the captured log. Delayed
 * effects are pinned down by two waits, one that ends shortly before the moment and one that ends
 * shortly after it. The page is closed with removeSelf at the end, and the first two tests look at
 * what remains after that.
 */
#include "devtools/physics/test_godot_box2d.h"

#include <functional>

#include "actions/action_tables.h"
#include "config/layout.h"
#include "devtools/sand_simulation/cellular_automaton.h"
#include "devtools/sand_simulation/physics_element_actor.h"
#include "engine/display/mesh.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_outlines.h"
#include "engine/render/bitmap.h"
#include "engine/render/memory_bitmap.h"
#include "engine/render/renderer.h"
#include "engine/time/timers.h"
#include "engine/time/tweens.h"
#include "foundation/debug/overlays.h"
#include "foundation/log.h"
#include "graphics/android_ext/display_android_ext.h"
#include "graphics/movie_rect.h"
#include "level/action/action_registry.h"
#include "level/context/root_context.h"
#include "level/godot/godot_joint.h"
#include "level/godot/godot_loader.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

// The constructor registers the action tables and redirects the log before a test calls open, so
// both are in place when an experiment starts.
class TestGodotBox2dTest : public EngineTest {
protected:
    TestGodotBox2dTest() {
        // As the app has them, for the level that the page loads.
        addActionTables(actionRegistry());
        // The lambda keeps its own copy of the shared pointer, so a line logged after the fixture
        // is gone still has a live vector to go to.
        logger().setConsole([lines = lines](const std::string& line) { lines->push_back(line); });
    }

    static std::unique_ptr<TestGodotBox2d> open(std::string_view experiment) {
        return TestBase::create<TestGodotBox2d>(DevPageOptions{.experiment = std::string(experiment)});
    }
    static int meshes(const TestGodotBox2d& page) {
        int count = 0;
        // Looks at direct children alone. The cast gives null for a child that is not a Mesh, and
        // the comparison then adds 0.
        for (DisplayObject& object : page.debugLayer->children()) count += dynamic_cast<Mesh*>(&object) != nullptr;
        return count;
    }
    /// Two taps in quick succession, and then long enough for the next tap to begin a new count.
    void doubleTap(Vec2 at) {
        tap(at);
        tap(at);
        wait(1s);
    }
    /// Once the on-screen log line has hidden itself, nothing of the page may be left.
    void expectNothingLeft(std::string_view experiment) {
        wait(4100ms);
        for (DisplayObject& object : stage().children()) {
            // ADD_FAILURE does not end the loop, so one run names every object left over, not just
            // the first. The overlay is the one child of the stage that may stay.
            if (object.name() != OVERLAY_NAME) ADD_FAILURE() << experiment << " left " << object.name();
        }
        EXPECT_EQ(timers().activeCount(), 0) << experiment;
        EXPECT_EQ(tweens().activeCount(), 0) << experiment;
        EXPECT_EQ(physics().bodyCount(), 0) << experiment;
        EXPECT_EQ(physics().jointCount(), 0) << experiment;
    }

    // A captured line carries its level and tag in front of the message, as in
    // "[INFO][TestGodotBox2d]1, 14, 1, holes:4". Checks on a message alone therefore search for a
    // substring or begin their pattern with ".*".
    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
};

TEST_F(TestGodotBox2dTest, EveryExperimentLeavesNothingBehindWhenThePageCloses) {
    // The experiments run one after another in the same engine, so the counts must be back at zero
    // before the next page opens. Closing after two steps catches a page while its delayed work is
    // still pending.
    for (const std::string_view experiment : TestGodotBox2d::EXPERIMENTS) {
        const auto page = open(experiment);
        step(2);
        page->removeSelf();
        expectNothingLeft(experiment);
    }
}

TEST_F(TestGodotBox2dTest, BackButtonClearsThePageBeforeItsTimersFire) {
    // Its point numbers would appear from 500 ms on.
    const auto page = open("clipper_shapes");
    tap(*findNamed("dev_back", *page->layer));
    EXPECT_TRUE(page->isRemoved());
    expectNothingLeft("clipper_shapes");
}

TEST_F(TestGodotBox2dTest, FingerCarvesTrianglesOutOfTheOutlineAndCanCutItInTwo) {
    const auto page = open("clipper");
    // The uncut rectangle is one mesh. Later counts are read against this, so the test stops here
    // if it does not hold.
    ASSERT_EQ(meshes(*page), 1);
    const Layout& screen = layout();
    // Outside the rectangle: nothing to cut, and the outline is drawn again.
    tap({screen.R - 60, screen.CY});
    EXPECT_EQ(meshes(*page), 1);
    // A stroke from above the rectangle to below it cuts a band through it.
    drag({screen.CX, 100}, {screen.CX, screen.B - 50}, 1s);
    // The band separates the rectangle into two outlines with a mesh each, so the count goes from
    // 1 to 2.
    EXPECT_EQ(meshes(*page), 2);
    page->removeSelf();
}

TEST_F(TestGodotBox2dTest, PolygonsAreAnOuterOutlineWithTheHolesThatFollowIt) {
    const auto page = open("clipper");
    // The experiment has already drawn its own rectangle. Emptying the layer lets the count below
    // speak for these three paths alone.
    page->debugLayer->removeChildren();
    const ClipPath outer{{{0, 0}, {400, 0}, {400, 400}, {0, 400}}, true};
    const ClipPath hole{{{100, 100}, {100, 200}, {200, 200}}, false};
    const ClipPath island{{{500, 0}, {600, 0}, {600, 100}}, true};
    // Cleared so that a line logged while the page opened cannot satisfy the checks below.
    lines->clear();
    page->debugDrawPolygons({outer, hole, island});
    EXPECT_EQ(meshes(*page), 2);
    // The first polygon joins the outer outline's 4 points and the hole's 3, and 7 points are 14
    // coordinates. It has 1 hole, which starts at point 4, right after the outer outline. The
    // second polygon is the island: 3 points, 6 coordinates and no hole.
    EXPECT_THAT(*lines, testing::Contains("[INFO][TestGodotBox2d]1, 14, 1, holes:4"));
    EXPECT_THAT(*lines, testing::Contains("[INFO][TestGodotBox2d]2, 6, 0, holes:"));
    page->debugLayer->removeChildren();
    page->debugDrawPolygons({});
    EXPECT_EQ(page->debugLayer->numChildren(), 0);
    page->removeSelf();
}

TEST_F(TestGodotBox2dTest, SandBrushesCycleByDoubleTapAndTheBoxBrushNeedsADragOfMoreThan32BothWays) {
    const auto page = open("sand");
    CellularAutomaton& sand = *page->automaton();
    const int bodies = physics().bodyCount();
    // This drag spans 40 by 20, and 20 is not over 32, so no box appears. The next one spans 40 by
    // 40 and adds one body.
    drag({1000, 400}, {1040, 420});
    EXPECT_EQ(physics().bodyCount(), bodies);
    drag({1000, 400}, {1040, 440});
    EXPECT_EQ(physics().bodyCount(), bodies + 1);
    ASSERT_EQ(sand.matrix->physicsElementActors().size(), 1u);
    // At 8 units a cell, a box 40 units high has 40 / 8 = 5 rows of elements.
    EXPECT_EQ(sand.matrix->physicsElementActors().front()->elementsRows, 5);

    const auto countOf = [&](ElementType type) {
        int count = 0;
        // Cells are numbered from 1, so both loops include the upper bound.
        for (int x = 1; x <= sand.matrix->innerArraySize; ++x) {
            for (int y = 1; y <= sand.matrix->outerArraySize; ++y)
                count += sand.matrix->get(x, y)->elementType() == type;
        }
        return count;
    };
    // A stroke under each brush, and what it leaves at once.
    struct Brush {
        std::string_view name;
        std::function<bool()> leftItsMark;
    };
    // The order matters. A double tap moves on by one brush, so the table follows the cycle from
    // the box brush that the page starts with back round to it. EMPTYCELL can be checked because
    // the STONE stroke before it left stone along the same line.
    const Brush brushes[] = {
        {"SAND", [&] { return countOf(ElementType::Sand) > 5; }},
        {"STONE", [&] { return countOf(ElementType::Stone) > 5; }},
        {"EMPTYCELL", [&] { return countOf(ElementType::Stone) == 0; }},
        {TestGodotBox2d::PARTICLES, [&] { return countOf(ElementType::Particle) > 20; }},
        {TestGodotBox2d::PARTICALIZE, [&] { return countOf(ElementType::Particle) > 5; }},
        {TestGodotBox2d::BOIDS, [&] { return sand.matrix->boids.size() > 20; }},
        {TestGodotBox2d::PHYSICS_BOX, [] { return true; }},
    };
    for (const Brush& brush : brushes) {
        doubleTap({600, 300});
        EXPECT_EQ(page->brushName(), brush.name);
        // This brush acts on grains that are already there, so some are laid along the coming
        // stroke. At 8 units a cell, y 200 is row 25, and x 400 to 600 are columns 50 to 75.
        if (brush.name == TestGodotBox2d::PARTICALIZE) {
            // Grains to send flying.
            for (int x = 50; x <= 75; ++x) sand.matrix->spawnElementByMatrix(x, 25, ElementType::Sand);
        }
        drag({400, 200}, {600, 200});
        EXPECT_TRUE(brush.leftItsMark()) << brush.name;
    }
    page->removeSelf();
}

TEST_F(TestGodotBox2dTest, AMeshInTheSnapshotIsDraggedByTheTouchesThatTheSnapshotHandsOn) {
    const auto page = open("snapshot_touch");
    auto& snapshot = *findNamed("dev_snapshot", *page->layer)->as<Snapshot>();
    DisplayObject& mesh = snapshot.group().child(0);
    const Vec2 centre = layout().center();
    // Beside the mesh nothing is handed on; on it, the mesh follows the finger.
    drag(centre + Vec2{-200, 300}, centre + Vec2{0, 300});
    EXPECT_EQ(mesh.position(), Vec2());
    drag(centre + Vec2{20, 20}, centre + Vec2{420, 220}, 500ms);
    // The finger takes hold 20 units off the centre both ways and moves by (400, 200). The mesh
    // must move by the same amount and not jump to centre itself on the finger at (420, 220).
    EXPECT_NEAR(mesh.x(), 400, 1);
    EXPECT_NEAR(mesh.y(), 200, 1);
    page->removeSelf();
}

TEST_F(TestGodotBox2dTest, TheFingerPaintsTheBitmapRedAndNearItsEdgesOnlyWhatLiesInside) {
    const auto page = open("bitmap");
    MemoryBitmap& bitmap = *page->memoryBitmap();
    // Content units are pixels: a stroke by the left edge reaches 100 pixels past it.
    press({30, 400});
    moveTo({50, 400});
    lift();
    const int width = bitmap.size().width;
    // The stroke runs along row 400, so its upper edge is row 400 - 100 = 300. To the left it
    // would reach column 30 - 100 = -70, and the part from column 0 on is painted.
    EXPECT_EQ(bitmap.at(0, 300), (Pixel{255, 0, 0, 255}));
    // The rightmost touch at 50 reaches column 50 + 100 = 150. That this corner of the stroke is
    // red too shows that the brush paints a square, not a disc. Column 151 is the first one
    // untouched.
    EXPECT_EQ(bitmap.at(150, 500), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(bitmap.at(151, 500), Pixel{});
    // With pixels stored row by row, column -1 of row 401 would be the last column of row 400,
    // which is the pixel looked at here.
    EXPECT_EQ(bitmap.at(width - 1, 400), Pixel{}) << "a stroke past the left edge must not wrap into the row above";
    // And what is painted shows.
    const Bitmap shown = renderer().capture(*findNamed("dev_bitmap", *page->layer), {.pixelsPerUnit = 1}).value();
    EXPECT_EQ(shown.at(10, 400), (Pixel{255, 0, 0, 255}));
    // One captured pixel per unit keeps the bitmap's own coordinates. Row 250 lies above the
    // stroke's upper edge at 300, so it must still be transparent.
    EXPECT_EQ(shown.at(10, 250).a, 0);
    page->removeSelf();
}

TEST_F(TestGodotBox2dTest, TheSquaresFrameListenerEndsWithItWithoutBeingTakenAway) {
    const auto page = open("event_life_cycle");
    const auto frames = [this] {
        return std::ranges::count_if(*lines, [](const std::string& l) { return l.find("frame") != std::string::npos; });
    };
    wait(2900ms);
    // More than 150 lines in 2.9 seconds means over 51 a second, so the listener has to run about
    // once a frame and not just now and then.
    EXPECT_GT(frames(), 150);
    EXPECT_THAT(*lines, testing::Not(testing::Contains(testing::HasSubstr("finalized"))));
    wait(200ms);
    // The square ends between 2.9 and 3.1 seconds. If its listener outlived it, this count would
    // go on growing during the next second.
    const auto framesThen = frames();
    wait(1s);
    EXPECT_EQ(frames(), framesThen);
    EXPECT_THAT(*lines, testing::Contains(testing::HasSubstr("finalized")));
    EXPECT_EQ(findNamed("dev_life_cycle", *page->layer), nullptr);
    page->removeSelf();
}

TEST_F(TestGodotBox2dTest, TheGradientIsSavedClearAtTheTopAndOpaqueWhiteAtTheBottom) {
    const auto page = open("gradient");
    const auto file = engine().directories().of(Directory::Documents) / TestGodotBox2d::GRADIENT_FILE;
    // The file must be absent after 50 ms and readable after 150 ms, so the saving has to happen
    // between the two. A file left in the folder beforehand would fail the first check.
    wait(50ms);
    EXPECT_FALSE(std::filesystem::exists(file));
    wait(100ms);
    const std::optional<Bitmap> saved = Bitmap::load(file);
    ASSERT_TRUE(saved);
    // The limits leave room for the end rows not being quite at the gradient's end values: alpha
    // below 30 at the top and above 225 at the bottom.
    EXPECT_LT(saved->at(saved->width() / 2, 0).a, 30);
    EXPECT_GT(saved->at(saved->width() / 2, saved->height() - 1).a, 225);
    EXPECT_GT(saved->at(saved->width() / 2, saved->height() - 1).r, 250);
    page->removeSelf();
}

TEST_F(TestGodotBox2dTest, ATouchLightsTheGridPointsAroundItsCellForASecond) {
    const auto page = open("grids");
    const auto lit = [&] {
        std::vector<int> numbers;
        for (size_t i = 0; i < page->gridPoints().size(); ++i) {
            // A point counts as lit when its fill differs from the resting colour. The numbers
            // come out in ascending order, and the comparison with the expected list relies on
            // that.
            if (page->gridPoints()[i]->fillColor() != TestGodotBox2d::GRID_POINT_COLOR) numbers.push_back(int(i) + 1);
        }
        return numbers;
    };
    // The points of rows and columns, from 0, by their list numbers, from 1.
    const auto block = [](int top, int bottom, int left, int right) {
        // A row has one point more than the grid has columns, here 161. Row 39, column 57 is
        // therefore number 39 * 161 + 57 + 1 = 6337.
        std::vector<int> numbers;
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column)
                numbers.push_back(row * (TestGodotBox2d::GRID_COLUMNS + 1) + column + 1);
        }
        return numbers;
    };
    // Sorting is needed because lit() lists numbers in ascending order, while the second block's
    // numbers fall between those of the first. Column -1 of row 39 would be number 39 * 161 =
    // 6279, which is also column 160 of row 38.
    const auto joined = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        std::ranges::sort(a);
        return a;
    };
    const struct {
        Vec2 touch;
        std::vector<int> lit;
    } cases[] = {
        // In the middle, a block of 4 x 4 from one row and column before the touched cell to two after it.
        {{1000, 700}, block(39, 42, 57, 60)},
        // At the top, the numbers of the row above are below 1 and light nothing.
        {{300, 5}, block(0, 2, 16, 19)},
        // At the left edge, the column before the first carries on as the last of the row above.
        {{5, 700}, joined(block(39, 42, 0, 2), block(38, 41, 160, 160))},
    };
    for (const auto& test : cases) {
        tap(test.touch);
        EXPECT_EQ(lit(), test.lit) << test.touch.x << ", " << test.touch.y;
        // Longer than the second for which points stay lit, so the next case starts from a dark
        // grid.
        wait(1100ms);
        EXPECT_THAT(lit(), testing::IsEmpty());
    }
    page->removeSelf();
}

TEST_F(TestGodotBox2dTest, TheBatchTextNamesTheNextModeWithTheRateAndATapRebuildsInThatMode) {
    const auto page = open("batch");
    const auto& group = *findNamed("dev_batch", *page->layer)->asGroup();
    EXPECT_EQ(group.numChildren(), 20000);
    step(100);
    // The rate depends on the run, so the pattern fixes just the mode's name and asks for some
    // digits.
    EXPECT_THAT(page->batchText()->text(), testing::MatchesRegex("batched fps: [0-9]+"));
    EXPECT_EQ(page->batchText()->parent(), &stage());
    tap(*page->batchText());
    // The group is looked up again because the tap rebuilds it. The reference taken above must not
    // be used from here on.
    EXPECT_EQ(findNamed("dev_batch", *page->layer)->asGroup()->numChildren(), 20000);
    step(100);
    EXPECT_THAT(page->batchText()->text(), testing::MatchesRegex("individual fps: [0-9]+"));
    page->removeSelf();
}

TEST_F(TestGodotBox2dTest, TheVideoLoopsAndIsResetAfterThreeSeconds) {
    const auto page = open("movie");
    ASSERT_TRUE(page->moviePlayer);
    wait(2900ms);
    EXPECT_THAT(*lines, testing::Not(testing::Contains(testing::HasSubstr("reset"))));
    wait(200ms);
    EXPECT_THAT(*lines, testing::Contains(testing::HasSubstr("reset")));
    // The reset must not stop the video: the player is still running just after 3 seconds.
    EXPECT_TRUE(page->moviePlayer->isPlaying());
    page->removeSelf();
}

TEST_F(TestGodotBox2dTest, TheLevelLoadsThroughTheLevelMachineryAndItsBallRollsDownTheRamp) {
    const auto page = open("godot");
    ASSERT_NE(page->godotContext(), nullptr);
    EXPECT_EQ(page->godotContext()->levels().size(), 1u);
    DisplayObject& ball = *findNamed("ball", *page->layer);
    // Content coordinates take the groups above the ball into account, so the distances below are
    // distances on the screen.
    const Vec2 start = ball.localToContent();
    wait(1s);
    // A ball that merely fell would gain in y alone. Moving more than 100 to the right as well
    // shows that the ramp carries it.
    EXPECT_GT(ball.localToContent().x, start.x + 100);
    EXPECT_GT(ball.localToContent().y, start.y + 100);
    page->removeSelf();
}

TEST_F(TestGodotBox2dTest, TheJoystickWorksTheArmOfTheExcavatorThatStandsByItself) {
    const auto page = open("godot_scale");
    // Gives an empty handle when the name is unknown, so a missing motor fails the assertion below
    // instead of being dereferenced.
    const auto motor = [&](std::string_view name) {
        GodotJoint* joint = page->sceneLoader()->jointWithUniqueName(name);
        return joint ? joint->getKestroJoint() : Handle<Joint>();
    };
    ASSERT_TRUE(motor("motor1") && motor("motor2") && motor("motor3"));
    DisplayObject& base = *findNamed("base", *page->layer);
    const Vec2 foot = base.localToContent();
    const double boom = motor("motor1")->jointAngle();
    const Vec2 pad = findNamed("test_joystick", *page->layer)->contentBounds().center();
    // The finger stays down 150 units below the pad's centre for the whole second and is lifted
    // before the angles are compared.
    press(pad + Vec2{0, 150});
    wait(1s);
    lift();
    EXPECT_GT(std::abs(motor("motor1")->jointAngle() - boom), 5);
    // The arm may move but its carrier may not, hence a tolerance of a thousandth of a unit.
    EXPECT_THAT(base.localToContent(), IsNear(foot, 1e-3));
    page->removeSelf();
}

TEST_F(TestGodotBox2dTest, TheHammerIsHeldByItsAnchorAndTheBoxesMotorReportsItsSettings) {
    const auto page = open("machine_editor");
    for (GodotJoint* joint : page->sceneLoader()->allJoints()) EXPECT_FALSE(joint->isFake()) << joint->name();
    DisplayObject& base = *findNamed("base", *page->layer);
    const Vec2 held = base.localToContent();
    wait(600ms);
    EXPECT_THAT(base.localToContent(), IsNear(held, 1));
    // The pattern has to match the whole line, so ".*" takes up the prefix. "0\\.3[0-9]*" also
    // accepts a 0.3 that is printed with further digits.
    EXPECT_THAT(*lines, testing::Contains(testing::MatchesRegex(".*motor, 0\\.3[0-9]*, 1, 1, 0")));
    page->removeSelf();
}

TEST_F(TestGodotBox2dTest, TheDumpTrucksOutlinesShowAfterHalfASecondAndItsBodiesGoTwoSecondsLater) {
    const auto page = open("physic_joint");
    // The baseline has to be more than nothing, or the later drop to 0 would prove nothing.
    const int bodies = physics().bodyCount();
    EXPECT_GT(bodies, 2);
    EXPECT_GT(physics().jointCount(), 1);
    wait(400ms);
    EXPECT_EQ(findNamed("dev_outlines", *page->layer), nullptr);
    wait(200ms);
    EXPECT_NE(findNamed("dev_outlines", *page->layer), nullptr);
    wait(1800ms);
    // 400 + 200 + 1800 = 2400 ms have passed and the bodies are still there. At 2600 ms they are
    // gone, which puts their removal around 500 + 2000 ms.
    EXPECT_EQ(physics().bodyCount(), bodies);
    wait(200ms);
    EXPECT_EQ(physics().bodyCount(), 0);
    EXPECT_EQ(physics().jointCount(), 0);
    EXPECT_THAT(*lines, testing::Contains(testing::HasSubstr("removeJoint")));
    page->removeSelf();
}

TEST_F(TestGodotBox2dTest, DraggingTheGroundPansTheTerrain) {
    const auto page = open("destructible_terrain");
    const Vec2 start = page->spritesGroup->position();
    drag({1000, 1000}, {1300, 600});
    // The group moves by exactly what the finger did: 1300 - 1000 = 300 and 600 - 1000 = -400.
    EXPECT_THAT(page->spritesGroup->position(), IsNear(start + Vec2{300, -400}, 1));
    page->removeSelf();
}

}  // namespace
}  // namespace dz
