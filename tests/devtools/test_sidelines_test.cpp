/*
 * Drags each of the page's two grids to its second page, then removes the page and checks that its
 * records have gone.
 */
#include "devtools/test_sidelines.h"

#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"
#include "ui/pagers/pager_slide_view.h"

namespace dz {
namespace {

using TestSidelinesTest = EngineTest;

TEST_F(TestSidelinesTest, EachGridTurnsUnderAFingerAndClosesClean) {
    for (const char* experiment : {"lists", "slides"}) {
        const auto page = TestBase::create<TestSidelines>(DevPageOptions{experiment});
        const DisplayObject& second = shown("record_2");
        drag(second.contentBounds().center(), second.contentBounds().center() - Vec2{600, 0}, 300ms);
        // Lets the turn settle before the page number is read.
        wait(600ms);
        // One side is made a std::string so that the text is compared and not two pointers.
        auto* grid = dynamic_cast<PagerSlideView*>(
            findShown(experiment == std::string("lists") ? "base_scene_grid" : "draggable_slide_view"));
        ASSERT_NE(grid, nullptr) << experiment;
        EXPECT_EQ(grid->getCurrentPageNo(), 2) << experiment;
        page->removeSelf();
        step();
        EXPECT_EQ(findShown("record_2"), nullptr) << experiment;
    }
}

}  // namespace
}  // namespace dz
