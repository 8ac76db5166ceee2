#include "devtools/physics/test_godot_box2d.h"

#include "config/layout.h"
#include "devtools/sand_simulation/cellular_automaton.h"
#include "devtools/sand_simulation/physics_element_actor.h"
#include "engine/display/mesh.h"
#include "engine/physics/physics.h"
#include "engine/time/timers.h"
#include "engine/time/tweens.h"
#include "foundation/debug/overlays.h"
#include "foundation/log.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

class TestGodotBox2dTest : public EngineTest {
protected:
    TestGodotBox2dTest() {
        logger().setConsole([lines = lines](const std::string& line) { lines->push_back(line); });
    }

    static std::unique_ptr<TestGodotBox2d> open(std::string_view experiment) {
        return TestBase::create<TestGodotBox2d>(DevPageOptions{.experiment = std::string(experiment)});
    }
    static int meshes(const TestGodotBox2d& page) {
        int count = 0;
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
            if (object.name() != OVERLAY_NAME) ADD_FAILURE() << experiment << " left " << object.name();
        }
        EXPECT_EQ(timers().activeCount(), 0) << experiment;
        EXPECT_EQ(tweens().activeCount(), 0) << experiment;
        EXPECT_EQ(physics().bodyCount(), 0) << experiment;
        EXPECT_EQ(physics().jointCount(), 0) << experiment;
    }

    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
};

TEST_F(TestGodotBox2dTest, EveryExperimentLeavesNothingBehindWhenThePageCloses) {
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
    ASSERT_EQ(meshes(*page), 1);
    const Layout& screen = layout();
    // Outside the rectangle: nothing to cut, and the outline is drawn again.
    tap({screen.R - 60, screen.CY});
    EXPECT_EQ(meshes(*page), 1);
    // A stroke from above the rectangle to below it cuts a band through it.
    drag({screen.CX, 100}, {screen.CX, screen.B - 50}, 1s);
    EXPECT_EQ(meshes(*page), 2);
    page->removeSelf();
}

TEST_F(TestGodotBox2dTest, PolygonsAreAnOuterOutlineWithTheHolesThatFollowIt) {
    const auto page = open("clipper");
    page->debugLayer->removeChildren();
    const ClipPath outer{{{0, 0}, {400, 0}, {400, 400}, {0, 400}}, true};
    const ClipPath hole{{{100, 100}, {100, 200}, {200, 200}}, false};
    const ClipPath island{{{500, 0}, {600, 0}, {600, 100}}, true};
    lines->clear();
    page->debugDrawPolygons({outer, hole, island});
    EXPECT_EQ(meshes(*page), 2);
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
    drag({1000, 400}, {1040, 420});
    EXPECT_EQ(physics().bodyCount(), bodies);
    drag({1000, 400}, {1040, 440});
    EXPECT_EQ(physics().bodyCount(), bodies + 1);
    ASSERT_EQ(sand.matrix->physicsElementActors().size(), 1u);
    EXPECT_EQ(sand.matrix->physicsElementActors().front()->elementsRows, 5);

    const std::string_view expected[] = {"SAND", "STONE", "EMPTYCELL", TestGodotBox2d::PHYSICS_BOX};
    for (const std::string_view name : expected) {
        doubleTap({600, 300});
        EXPECT_EQ(page->brushName(), name);
        if (name == "SAND") {
            drag({400, 200}, {600, 200});
            int grains = 0;
            for (int x = 1; x <= sand.matrix->innerArraySize; ++x) {
                for (int y = 1; y <= sand.matrix->outerArraySize; ++y)
                    grains += sand.matrix->get(x, y)->elementType() == ElementType::Sand;
            }
            EXPECT_GT(grains, 5);
        }
    }
    page->removeSelf();
}

}  // namespace
}  // namespace dz
