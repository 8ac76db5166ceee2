/*
 * Checks a page that shows numbered vehicles and gives them physics bodies. Taps on the left and
 * right of the screen step through the numbers, while gen and gen2 are also called directly to
 * build one vehicle. The physics world is then asked, by body counts, a ray and a falling box,
 * whether the body matches the picture.
 */
#include "devtools/physics/test_physics.h"

#include "bricks/views/piece.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/physics/physics.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

class TestPhysicsTest : public EngineTest {
protected:
    // Must stay declared before the two points, which are initialised from it in declaration
    // order.
    const Layout& screen = layout();
    const Vec2 right{screen.R - 300, screen.CY};
    const Vec2 left{screen.L + 300, screen.CY};
};

TEST_F(TestPhysicsTest, TapsStepThroughTheCourseModelsWithinTheirNumbers) {
    const auto page = TestBase::create<TestPhysics>();
    EXPECT_FALSE(page->vehicle);  // this device has no such work
    const int last = TestPhysics::lastCourse();
    // The taps below go up to number 3, so at least three models are needed.
    ASSERT_GT(last, 2);
    struct Case {
        Vec2 at;
        int expected;
    };
    // The first and last taps go left at the lower end: the number stays 1 and a vehicle is still
    // shown.
    for (const Case& c : {Case{left, 1}, Case{right, 2}, Case{right, 3}, Case{left, 2}, Case{left, 1}, Case{left, 1}}) {
        tap(c.at);
        EXPECT_EQ(page->courseIndex, c.expected);
        ASSERT_TRUE(page->vehicle);
        // Only the one shown has a body.
        EXPECT_EQ(physics().bodyCount(), 1);
    }
    page->courseIndex = last;
    tap(right);
    EXPECT_EQ(page->courseIndex, last);
    EXPECT_TRUE(page->vehicle);
    page->removeSelf();
    EXPECT_EQ(physics().bodyCount(), 0);
}

TEST_F(TestPhysicsTest, TheVehiclesBodyIsSolidAndABoxDroppedOnItComesToRestOnTop) {
    const auto page = TestBase::create<TestPhysics>();
    PieceGroup* vehicle = page->gen("1");
    ASSERT_TRUE(vehicle);
    EXPECT_GT(page->triangles, 4);
    DisplayObject* body = page->body.get();
    ASSERT_TRUE(body && body->body());
    EXPECT_EQ(body->body()->type(), BodyType::Static);
    const Rect box = body->contentBounds();
    const auto hits = physics().rayCast({box.center().x, box.yMin - 100}, {box.center().x, box.yMax + 100});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().object.get(), body);

    // The body is where the pieces are drawn, as the pieces are placed on the screen.
    auto& dropped = page->layer->add<RectShape>(Vec2{40, 40});
    const Vec2 start{hits.front().position.x, hits.front().position.y - 200};
    dropped.setPosition(start);
    physics().addBody(dropped, BodyType::Dynamic);
    wait(3s);
    // It may slide down the outline, but comes to rest on the vehicle, not through it.
    const Vec2 rest = dropped.position();
    // Being in almost the same place 200 ms later is what counts as rest.
    wait(200ms);
    EXPECT_THAT(dropped.position(), IsNear(rest, 0.5));
    EXPECT_GT(rest.y, start.y + 100);
    EXPECT_LT(rest.y, box.yMax);
    EXPECT_TRUE(box.contains(rest)) << rest.x << " " << rest.y;
    page->removeSelf();
}

TEST_F(TestPhysicsTest, MissingDocumentsShowNothingAndEveryPieceGetsItsOwnTrianglesInTheSecondBody) {
    const auto page = TestBase::create<TestPhysics>();
    EXPECT_FALSE(page->gen("999"));
    EXPECT_FALSE(page->gen("1", Directory::Documents));
    EXPECT_EQ(physics().bodyCount(), 0);
    // The comma runs gen first and then reads its count, before gen2 replaces it.
    const int united = (page->gen("1"), page->triangles);
    PieceGroup* vehicle = page->gen2("1");
    ASSERT_TRUE(vehicle);
    EXPECT_GE(page->triangles, united / 2);
    EXPECT_EQ(page->body->width(), 16);
    // gen2 adds its body beside the one from gen, so there are two until the page closes.
    EXPECT_EQ(physics().bodyCount(), 2);
    page->removeSelf();
    EXPECT_EQ(physics().bodyCount(), 0);
}

}  // namespace
}  // namespace dz
