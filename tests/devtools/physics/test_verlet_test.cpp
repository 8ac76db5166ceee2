/*
 * Checks a chain of 15 links that hangs from a fixed anchor and is drawn as one line. Some frames
 * are fed by hand with chosen times, others by waiting, and then the links and the points derived
 * from them are compared.
 */
#include "devtools/physics/test_verlet.h"

#include "engine/display/outline_shapes.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

class TestVerletTest : public EngineTest {};

TEST_F(TestVerletTest, LinksKeepTheirLengthWhateverTheFrameTimesAndTheFirstFrameMovesNothing) {
    const auto page = TestBase::create<TestVerlet>();
    const auto before = page->links;
    // The first call has no earlier frame to measure from, so even at time 0.5 nothing may move.
    page->enterFrame(0.5);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(page->links[i].x, before[i].x, 1e-9) << i;
        EXPECT_NEAR(page->links[i].y, before[i].y, 1e-9) << i;
    }
    double time = 0.5;
    for (const double dt : {1 / 60.0, 0.5, 0.001, 2.0, 1 / 60.0}) {
        // enterFrame takes the absolute time, so the steps are added up.
        page->enterFrame(time += dt);
        for (const TestVerlet::Link& link : page->links) EXPECT_NEAR(Vec2(link.x, link.y).length(), 30, 1e-9) << dt;
    }
    // Gravity has pulled the free end below where it began.
    EXPECT_GT(page->points().back().y, TestVerlet::ANCHOR.y);
    page->removeSelf();
}

TEST_F(TestVerletTest, ChainHangsAsOneRedLineUntilThePageCloses) {
    const auto page = TestBase::create<TestVerlet>();
    wait(5s);
    DisplayObject* chain = findNamed("dev_verlet", *page->layer);
    ASSERT_TRUE(chain);
    ASSERT_EQ(chain->asGroup()->numChildren(), 1);
    auto* line = dynamic_cast<LineShape*>(&chain->asGroup()->child(0));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->strokeWidth(), 16);
    // The line runs through the anchor and the ends of the links as they are now.
    const auto points = page->points();
    EXPECT_EQ(points.front(), TestVerlet::ANCHOR);
    // Stretched out straight, 15 links of 30 reach 450 from the anchor.
    EXPECT_LE(points.back().distanceTo(TestVerlet::ANCHOR), 15 * 30 + 1e-6);
    page->removeSelf();
    // Copied after closing, so a frame listener still running would show as a difference.
    const auto links = page->links;
    step(10);
    EXPECT_EQ(page->links[14].x, links[14].x);
}

}  // namespace
}  // namespace dz
