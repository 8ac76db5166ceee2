/*
 * Opens three developer graphics pages on the test engine and checks what each one shows, logs or
 * saves. Console lines are gathered into a shared list, from which the first test reads the page's
 * last probe. The other two tests let time pass with wait() in stages and look at the page in
 * between, so the order of waits and checks matters.
 */
#include "devtools/graphics/test_coordinate.h"
#include "devtools/graphics/test_anti_aliasing.h"

#include "config/layout.h"
#include "engine/render/bitmap.h"
#include "foundation/log.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

class GraphicsPagesTest : public EngineTest {
protected:
    GraphicsPagesTest() {
        // The callback holds its own copy of the shared pointer, so the list stays alive for lines
        // logged while the fixture is being torn down.
        logger().setConsole([lines = lines](const std::string& line) { lines->push_back(line); });
    }
    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
};

TEST_F(GraphicsPagesTest, NestedGroupsMoveAndScaleTheSquareAndTheProbeSeenFromTheOuterOne) {
    const auto page = TestBase::create<TestCoordinate>();
    // (300, 200) less the outer move, over its scale.
    ASSERT_EQ(lines->size(), 2u);
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(lines->back().c_str(), "[INFO][TestCoordinate]%lf, %lf", &x, &y), 2) << lines->back();
    // (300 - 100) / 0.8 is 250, and (200 - 200) / 0.8 is 0.
    EXPECT_NEAR(x, 250, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    const Layout& screen = layout();
    const Vec2 expected = (screen.center() + Vec2{100, 200}) * 0.8 + Vec2{100, 200};
    EXPECT_THAT(findNamed("dev_square", *page->layer)->contentBounds().center(), IsNear(expected, 1e-6));
    EXPECT_THAT(findNamed("dev_square", *page->layer)->contentBounds().size(), IsNear(Vec2{160, 160}, 1e-6));
    page->removeSelf();
}

TEST_F(GraphicsPagesTest, SavedPicturesAreNamedByTheGroupsWidthInDevicePixelsBeforeAndAfterItShrinks) {
    const auto page = TestBase::create<TestDisplaySave>();
    const double ratio = layout().RATIO;
    wait(250ms);
    ASSERT_TRUE(page->savedWidth);
    const int n = *page->savedWidth;
    const auto documents = engine().directories().of(Directory::Documents);
    const auto first = Bitmap::load(documents / fmt::format("test-ext-{}.png", n));
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->width(), n, 2);
    wait(150ms);
    const auto second = Bitmap::load(documents / fmt::format("test-ext-{}-fixed.png", n));
    ASSERT_TRUE(second);
    // Both file names carry the first width n. With a ratio of 2 and n of 400, this second picture
    // would be about 200 wide.
    EXPECT_NEAR(second->width(), n / ratio, 2);
    page->removeSelf();
}

TEST_F(GraphicsPagesTest, PictureTurnsAndShrinksOverTwoSecondsAndStopsWithThePage) {
    const auto page = TestBase::create<TestTestAntiAliasing>();
    DisplayObject& picture = *page->picture;
    EXPECT_EQ(picture.width(), 640);
    wait(1s);
    EXPECT_GT(picture.rotation(), 0);
    EXPECT_LT(picture.rotation(), 50);
    wait(1100ms);
    // At 2.1 seconds the two-second change is over, so the end values are compared as exact.
    EXPECT_DOUBLE_EQ(picture.rotation(), 50);
    EXPECT_DOUBLE_EQ(picture.xScale(), 0.8);
    EXPECT_DOUBLE_EQ(picture.yScale(), 0.8);
    page->removeSelf();
}

}  // namespace
}  // namespace dz
