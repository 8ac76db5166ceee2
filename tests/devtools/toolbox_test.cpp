/*
 * Opens the toolbox page on its shadow, road and gesture experiments and checks the objects that
 * each puts into the page's layer. Objects are found by name or by class, and the log is captured
 * for the strokes. Closing matters as much as showing: the tests remove the page and look for
 * objects, timers, tweens or a recogniser still at work.
 */
#include "devtools/toolbox/test_toolbox.h"

#include "engine/time/timers.h"
#include "engine/time/tweens.h"
#include "foundation/log.h"
#include "graphics/input/gesture.h"
#include "graphics/road/bezier_mesh_road.h"
#include "graphics/shadows/shadow.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

/// The first object below `within` of that class, depth first.
template <class T>
T* findFirst(DisplayObject& within) {
    // The starting object is tested first and can itself be the result. Only groups are searched
    // further, and null means that nothing matched.
    if (auto* found = dynamic_cast<T*>(&within)) return found;
    if (Group* group = within.asGroup()) {
        for (DisplayObject& child : group->children()) {
            if (T* found = findFirst<T>(child)) return found;
        }
    }
    return nullptr;
}

class ToolboxPageTest : public EngineTest {
protected:
    ToolboxPageTest() {
        logger().setConsole([lines = lines](const std::string& line) { lines->push_back(line); });
    }

    // The caller owns the page and takes it off the stage with removeSelf().
    static std::unique_ptr<TestToolbox> open(std::string_view experiment) {
        return TestBase::create<TestToolbox>(DevPageOptions{.experiment = std::string(experiment)});
    }

    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
};

TEST_F(ToolboxPageTest, ShadowsAreCastLiveAndBakedUnderEveryCard) {
    const auto page = open("shadows");
    wait(500ms);
    DisplayObject* cards = findNamed("cards", *page->layer);
    // asGroup() gives null for an object without children, so this guards the loop below.
    ASSERT_TRUE(cards && cards->asGroup());
    for (DisplayObject& card : cards->asGroup()->children()) {
        EXPECT_EQ(card.asGroup()->numChildren(), 2) << card.name();
    }
    const Shadow* live = findFirst<Shadow>(*page->layer);
    ASSERT_TRUE(live);
    EXPECT_TRUE(live->isStartedAutoUpdate());
    page->removeSelf();
    step();
}

TEST_F(ToolboxPageTest, RoadsShowABandOverItsGround) {
    const auto page = open("roads");
    const BezierMeshRoad* hill = findFirst<BezierMeshRoad>(*page->layer);
    ASSERT_TRUE(hill);
    EXPECT_TRUE(hill->track() && hill->ground());
    page->removeSelf();
    step();
    // Reports each object left on the stage with its name and type, which tells more than a bare
    // count.
    for (DisplayObject& object : stage().children())
        ADD_FAILURE() << "left: " << object.name() << " " << typeid(object).name();
    EXPECT_EQ(timers().activeCount(), 0);
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(ToolboxPageTest, StrokesAreRecognisedAndLoggedUntilThePageCloses) {
    const auto page = open("gestures");
    EXPECT_TRUE(gesture().isStart());
    lines->clear();
    // The stroke goes 600 to the right and only 40 up, so it must be read as "right".
    drag({800, 1000}, {1400, 960});
    wait(200ms);
    EXPECT_THAT(*lines, testing::Contains("[INFO][TestToolbox]gesture, right"));
    page->removeSelf();
    EXPECT_FALSE(gesture().isStart());
}

}  // namespace
}  // namespace dz
