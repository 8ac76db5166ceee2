/*
 * Moves a focus object or a vehicle, steps frames and checks where the layers end up on screen.
 * The first fixture registers layers on a bare camera by hand. The second fills a root context and
 * lets the camera manager set up its own layers. A layer moves against the focus by its own ratio,
 * and glides and zooms close a share of the remaining distance each frame before their completion
 * is called.
 */
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "level/camera/blur_target.h"
#include "level/camera/camera_manager.h"
#include "level/camera/render_layer_target.h"
#include "level/camera/sky_backdrop.h"
#include "level/context/root_context.h"
#include "level/loader_manager.h"
#include "support/engine/engine_test.h"
#include "support/level/fake_host.h"

namespace dz {
namespace {

RectShape& markAt(Group& parent, Vec2 position, Vec2 size = {10, 10}) {
    auto& mark = parent.add<RectShape>(size);
    mark.setPosition(position);
    return mark;
}

struct CameraTest : EngineTest {
    CameraTest() {
        camera.addLayer("main", main);
        camera.setFocus(focus);
        camera.startUpdate();
    }

    // The order of these members matters, as each is built from the ones before it. The focus
    // starts at the centre of the screen, so the main layer starts unmoved.
    Group& view = stage().add<Group>();
    Group& main = view.add<Group>();
    Camera camera{view};
    RectShape& focus = markAt(main, layout().center());
};

TEST_F(CameraTest, LayersMoveOnScreenByTheirShareWhateverTheirParentsScale) {
    auto& far = view.add<Group>().add<Group>();
    // Half of 100 is 50 on screen. Under a parent scaled by 2 the layer itself must move only 25.
    far.parent()->setScale(2);
    camera.addLayer("far", far, {.moveRatio = {0.5, 1}, .lockY = true});
    Vec2 told;
    // Summing the offsets over both steps shows that they are increments: a total repeated each
    // frame would add up to too much.
    camera.addSky("sky", view.add<Group>(), [&](Vec2 offset) { told += offset; });

    focus.translate({100, 40});
    camera.startUpdate();
    step(2);
    EXPECT_THAT(focus.localToContent(), IsNear(layout().center()));
    EXPECT_THAT(far.localToContent(), IsNear(Vec2{-50, 0}));
    EXPECT_THAT(told, IsNear(Vec2{-100, -40}));

    // Losing the focus leaves the camera where it was.
    focus.removeSelf();
    step();
    EXPECT_THAT(main.position(), IsNear(Vec2{-100, -40}));
}

TEST_F(CameraTest, AGlideClosesItsShareEachFrameAndThenSnaps) {
    auto& other = markAt(main, layout().center() + Vec2{200, 0});
    int arrivals = 0;
    camera.setFocus(other, 0.1, [&] { ++arrivals; });
    step(2);
    // A share of 0.1 leaves nine tenths each frame: 200, 180, 162.
    EXPECT_NEAR(other.localToContent().x - layout().CX, 162, 1e-6);
    step(60);
    EXPECT_EQ(arrivals, 1);
    // By its share alone the glide would still be about 0.29 away after 62 frames, so the snap has
    // to close the rest.
    EXPECT_THAT(other.localToContent(), IsNear(layout().center()));
    // Already centred, so there is nothing to glide to and the answer is false.
    EXPECT_FALSE(camera.faceTo(other, 0.1, [&] { ++arrivals; }));
}

TEST_F(CameraTest, AZoomStartedFromACompletionKeepsItsOwn) {
    bool isDone = false;
    // A share of 1 finishes in one frame, and its completion starts the next zoom. Clearing the
    // finished zoom must not wipe out the new one or its callback.
    camera.scale("main", 0.5, {}, 1, [&] { camera.scale("main", 2, {}, 1, [&] { isDone = true; }); });
    step(5);
    EXPECT_TRUE(isDone);
    EXPECT_DOUBLE_EQ(main.xScale(), 2);
    EXPECT_THAT(camera.world2Screen(focus.position(), "main"), IsNear(focus.localToContent()));
    EXPECT_THAT(camera.screen2World(focus.localToContent(), "main"), IsNear(focus.position()));
}

TEST_F(CameraTest, ARangeNeverUncoversAGuardedSide) {
    auto& hills = view.add<Group>();
    auto& range = markAt(hills, layout().center(), layout().size());
    bool hadGap = false;
    // Three sides are ignored, so only the bottom is guarded. The range is exactly as large as the
    // screen, so moving up at all would uncover it: x follows to -70 while y stays at 0 and the
    // gap is reported.
    camera.addLayer("hills", hills,
                    {.rangeConfig = RangeConfig{.range = range,
                                                .window = layout().SCREEN_BOUNDS,
                                                .ignoreLeft = true,
                                                .ignoreRight = true,
                                                .ignoreTop = true,
                                                .onRestrictToRange = [&](bool, bool yGap) { hadGap = yGap; }}});
    focus.translate({70, 300});
    step();
    EXPECT_THAT(hills.position(), IsNear(Vec2{-70, 0}));
    EXPECT_TRUE(hadGap);
}

TEST_F(CameraTest, ALayerBehindARenderTargetKeepsInStepWithTheOthers) {
    // A mark behind a target is placed in two hops, through its layer into the target's picture
    // and from there through the target's view.
    const auto seenAt = [](LayerTarget& target, DisplayObject& mark) {
        return target.view().localToContent(mark.localToContent());
    };
    auto& dug = view.add<Group>();
    auto& blurred = view.add<Group>().add<Group>();
    auto& dugMark = markAt(dug, {300, 200});
    auto& blurredMark = markAt(blurred, {300, 200});
    camera.addLayer("dug", dug);
    camera.addLayer("blurred", blurred);
    auto& dugTarget = *dug.attach<RenderedLayer>(std::make_shared<RenderLayerTarget>(dug, view)).renderTarget;
    // This target takes the layer's parent, where the one above takes the layer itself. Both must
    // still show the mark where the main layer has the same point.
    auto& blurTarget =
        *blurred.attach<RenderedLayer>(std::make_shared<BlurTarget>(*blurred.parent(), view)).renderTarget;

    focus.translate({100, 40});
    camera.scale("main", 0.7, {}, 0.5);
    step(20);
    EXPECT_THAT(seenAt(dugTarget, dugMark), IsNear(main.localToContent({300, 200})));
    EXPECT_THAT(seenAt(blurTarget, blurredMark), IsNear(main.localToContent({300, 200})));
    dugTarget.removeSelf();
    blurTarget.removeSelf();
    // One more frame after the targets are gone, for the camera must run on without them.
    step();
}

struct CameraManagerTest : EngineTest {
    CameraManagerTest() {
        // The context has to be filled before the backdrop and the camera manager are made from
        // it, which is why both are optionals emplaced here and not plain members.
        ctx.ui->view = stage();
        ctx.levelLoader = loaders;
        sky.emplace(ctx, stage().add<Group>());
        ctx.bgCloudLoader = *sky;
        camera.emplace(loaders.layer(), ctx);
        camera->initWithCar(car);
        camera->start();
        camera->startUpdate();
        step();
    }
    Group& layer(std::string_view name) const { return *camera->getLayer(name); }

    RootContext ctx;
    LoaderManager loaders;
    std::optional<SkyBackdrop> sky;
    std::optional<CameraManager> camera;
    FakeVehicle& car = loaders.layer(LevelLayer::Player).add<FakeVehicle>(Vec2{});
};

TEST_F(CameraManagerTest, EachLayerHasItsOwnPaceAndShareOfTheZoom) {
    EXPECT_THAT(car.getBody().localToContent(), IsNear(layout().center() + Vec2{0, 300 * layout().IPAD_PRO}));
    // From this move the ground layer follows in full, the foremost by 1.15, the backmost by half
    // and the cloud by 0.09. The last three keep their height.
    car.placeAt({100, -50});
    step();
    EXPECT_THAT(layer("grounds").position(), IsNear(Vec2{-100, 50}));
    EXPECT_THAT(layer("foremost").position(), IsNear(Vec2{-115, 0}));
    EXPECT_THAT(layer("backmost").position(), IsNear(Vec2{-50, 0}));
    EXPECT_THAT(layer("cloud1").position(), IsNear(Vec2{-9, 0}));

    camera->scaleBy(-0.1, 1);
    step();
    EXPECT_NEAR(layer("front").xScale(), 0.9, 1e-9);
    // This layer takes a tenth of the zoom: -0.1 becomes -0.01.
    EXPECT_NEAR(layer("foremost").xScale(), 0.99, 1e-9);
    EXPECT_EQ(layer("frontCover").xScale(), 1);
    EXPECT_EQ(layer("cloud1").xScale(), 1);
}

TEST_F(CameraManagerTest, ZoomsOutFarFromTheStartingHeightUnlessAScriptOwnsTheZoom) {
    car.placeAt({0, -1500});
    step(10);
    EXPECT_EQ(layer("grounds").xScale(), 1);
    // A height of 1500 leaves the scale at 1, while 2000 makes it shrink gradually, hence the 400
    // frames.
    car.placeAt({0, -2000});
    step(400);
    EXPECT_NEAR(layer("grounds").xScale(), 0.7216, 0.001);

    // The amount is added to 1, so this goes to 1.2. It holds although the car is still at the
    // height that made the camera zoom out.
    camera->zoomTo(0.2, 0.5);
    step(30);
    EXPECT_NEAR(layer("grounds").xScale(), 1.2, 0.009);
}

TEST_F(CameraManagerTest, ARefocusSpeedsUpAndHoldsBackAZoomsCompletion) {
    auto& goal = markAt(layer("front"), {1000, 0});
    const auto distance = [&] { return goal.localToContent().x - camera->position().x; };
    std::string log;
    camera->faceTo(goal, 0.01, [&] { log += "faced "; });
    camera->scaleBy(0, 1, [&] { log += "zoomed"; });
    step(2);
    // The first frame closes 0.01 of the distance and the second 0.0105, so the share grows by a
    // twentieth.
    EXPECT_NEAR(distance(), 1000 * 0.99 * (1 - 0.0105), 1e-6);
    step(120);
    // With a share of 1 and no change the zoom has nothing left to do, yet its completion waits
    // until the camera faces the goal.
    EXPECT_EQ(log, "faced zoomed");
}

TEST_F(CameraManagerTest, OverviewsKeepToTheirRange) {
    auto& range = markAt(layer("behind"), {9000, 0}, {20000, 3000});
    camera->toGuidePanoramicView(range);
    EXPECT_NEAR(range.contentBounds().xMin, layout().L, 1e-6);
    EXPECT_NEAR(range.contentBounds().xMax, layout().R, 1e-6);
    EXPECT_NEAR(range.contentBounds().yMax, layout().B, 1e-6);

    int zooms = 0;
    camera->startPanView({}, range, [&] { ++zooms; });
    // Asked for while the first view is under way, this one is ignored together with its
    // completion, so the count ends at 1.
    camera->startPanView({}, range, [&] { zooms += 10; });
    step(300);
    // Far more than the range allows, so the view stops with the right edge of the range on that
    // of the screen.
    camera->pinchMove({-50000, 0}, {});
    step();
    EXPECT_EQ(zooms, 1);
    EXPECT_NEAR(range.contentBounds().xMax, layout().R, 1e-6);

    camera->stopPanView();
    step();
    EXPECT_THAT(car.getBody().localToContent(), IsNear(camera->position()));
    EXPECT_NEAR(layer("grounds").xScale(), 0.5, 0.001);
}

TEST_F(CameraManagerTest, UnlockingFreesEvenTheLayersThatWereRegisteredLocked) {
    // Nothing has been locked by hand yet, so this unlock changes nothing and the backmost layer
    // keeps its height.
    camera->lockYTracking(false);
    camera->lockXTracking(true);
    car.placeAt({100, 100});
    step();
    EXPECT_THAT(layer("grounds").position(), IsNear(Vec2{0, -100}));
    EXPECT_EQ(layer("backmost").y(), 0);

    camera->lockYTracking(true);
    // Locking and then unlocking frees this layer too. It then glides to half of the car's 200,
    // hence the 120 frames.
    camera->lockYTracking(false);
    camera->lockXTracking(false);
    car.placeAt({100, 200});
    step(120);
    EXPECT_THAT(layer("backmost").position(), IsNear(Vec2{-50, -100}));
}

}  // namespace
}  // namespace dz
