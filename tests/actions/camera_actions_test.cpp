/*
 * Drives the camera with level actions and checks where it looks, how far it zooms and who has the
 * controls meanwhile. The fixture starts the camera on a level with a distant tower, whose
 * "onCamera" list notes each visit, and a large range object. `notes()` gives what was noted since
 * its last call, so each check covers only the steps just before it.
 */
#include "actions/camera/camera_draggable.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "level/host/mini_game_base.h"
#include "support/actions/level_test.h"

namespace dz {
namespace {

struct CameraActionsTest : LevelTest {
    CameraActionsTest() {
        start({{"tower", {{"onCamera", "note,text=seen"}}, {2000, -500}}, {.name = "range", .size = {20000, 8000}}});
        host.range = object("range");
        camera->start();
        camera->startUpdate();
    }
    double zoom() const { return camera->getLayer("grounds")->xScale(); }
    // Compares in screen coordinates with the camera's position, allowing less than one unit of
    // difference.
    bool holds(const DisplayObject& object) const { return object.localToContent().distanceTo(camera->position()) < 1; }
};

TEST_F(CameraActionsTest, MovesAddUpUntilAResetAndALockStopsTheCamera) {
    run("tower", "camera_move,x=100;camera_move,x=100,y=5");
    EXPECT_THAT(camera->position() - camera->initPosition(), IsNear(Vec2{200, 5}));
    run("tower", "camera_move,reset=true;camera,lock=true");
    EXPECT_THAT(camera->position(), IsNear(camera->initPosition()));
    EXPECT_FALSE(camera->isTracking());
    run("tower", "camera");
    EXPECT_TRUE(camera->isTracking());
}

TEST_F(CameraActionsTest, ATransformVisitsItsTargetAndResumesWithTheVehiclesOffset) {
    // Scales are added to 1: the visit ends at 1 + 0.3 = 1.3 without the vehicle's offset, and the
    // way back ends at 1 - 0.2 = 0.8, 400 units to the left.
    car().cameraOffset = {-400, 0, -0.2};
    for (const std::string order : {"true", "false"}) {
        run("range", "camera_transform,target=tower,scale=0.3,onComplete={note,text=done},auto_scale=" + order);
        wait(8s);
        EXPECT_EQ(notes(), "seen done") << order;
        EXPECT_TRUE(holds(object("tower")));
        EXPECT_NEAR(zoom(), 1.3, 0.01);

        run("tower", "camera_transform,resume=true,auto_scale=" + order);
        wait(8s);
        EXPECT_EQ(notes(), "seen");
        EXPECT_TRUE(holds(car().getBody()));
        EXPECT_EQ(camera->position().x, camera->initPosition().x - 400);
        EXPECT_NEAR(zoom(), 0.8, 0.01);
    }
    // Without a target there is nowhere to travel, so the callback runs within the action and the
    // note needs no wait.
    run("tower", "camera_transform", {{"onComplete", [this] { run("tower", "note,text=atOnce"); }}});
    EXPECT_EQ(notes(), "seen atOnce");
}

TEST_F(CameraActionsTest, AMiniGameTakesTheControlsUntilTheCameraIsBack) {
    run("tower", "game_camera_transform,target=tower,scale=-0.2");
    // The controls go as soon as the action runs, before the camera has moved.
    EXPECT_TRUE(!host.controllable && car().headType == BodyType::Static);
    wait(8s);
    EXPECT_EQ(notes(), "seen");

    run("tower", "game_camera_transform,resume=true,onComplete={note,text=back}");
    wait(900ms);
    // The game has already stopped while the camera still rests on the tower. Controls return only
    // once the vehicle is in view again, or the player would drive unseen.
    EXPECT_TRUE(level().miniGames.front()->isStopped() && holds(object("tower")) && !host.controllable);
    wait(8s);
    EXPECT_TRUE(host.controllable && car().headType == BodyType::Dynamic && holds(car().getBody()));
    EXPECT_EQ(notes(), "back");
}

TEST_F(CameraActionsTest, AGameThatTakesTheCameraOnItsWayBackKeepsItAndTheControls) {
    run("tower", "game_camera_transform,target=tower,scale=-0.2");
    wait(8s);
    EXPECT_EQ(notes(), "seen");
    run("tower", "game_camera_transform,resume=true,onComplete={note,text=back}");
    wait(500ms);
    // The second game starts 500 ms into the first one's return. That return must never complete:
    // its "back" is not noted, and the vehicle stays still until the second game gives the camera
    // back.
    run("range", "game_camera_transform,target=range,scale=-0.2");
    wait(10s);
    EXPECT_TRUE(!host.controllable && car().headType == BodyType::Static && holds(object("range")));
    EXPECT_EQ(notes(), "");

    run("range", "game_camera_transform,resume=true,onComplete={note,text=back}");
    wait(10s);
    EXPECT_TRUE(host.controllable && holds(car().getBody()));
    EXPECT_EQ(notes(), "back");
}

TEST_F(CameraActionsTest, TheOpeningGuideLeadsFromTheOverviewToTheVehicle) {
    host.controllable = false;
    camera->toGuidePanoramicView(object("range"));
    // Each step starts the next through its `onComplete`: overview, guide, return to the vehicle,
    // and only then the controls. A link that fails to report would leave the player without them.
    run("tower",
        "script,name=show_level,onComplete={script,name=guide_start,onComplete={"
        "camera_transform,resume=true,onComplete={enable_ctrl;script,name=guide_complete}};}");
    wait(50ms);
    EXPECT_TRUE(camera->isGuideModeView());
    wait(10s);
    EXPECT_TRUE(host.controllable && host.isGuideComplete && holds(car().getBody()));
    EXPECT_NEAR(zoom(), 1, 0.01);
    EXPECT_THAT([&] { run("range", "script,name=guide_start"); }, StopsWith("onComplete is required"));
}

TEST_F(CameraActionsTest, ThePanViewOpensWhenTheCameraArrives) {
    car().cameraOffset = {1, 2, 3};
    // "odd" is no number, so x keeps its earlier 1 while the scale is replaced.
    run("tower", "script,name=set_camera_offset,scale=-0.5,x=odd;script,name=to_pan_view");
    EXPECT_TRUE(car().cameraOffset.x == 1 && car().cameraOffset.scale == -0.5);
    // Until the camera arrives, the view stays in normal mode with the controls already taken.
    EXPECT_TRUE(!host.controllable && camera->isInNormalModeView());
    wait(3s);
    EXPECT_TRUE(camera->isInPanModeView());
}

TEST_F(CameraActionsTest, OverlappingShakesEndAtTheFirstOnesScale) {
    run("tower", "script,name=screen_shake");
    wait(100ms);
    EXPECT_NEAR(root.ui->view->xScale(), 0.99, 1e-6);
    // The second shake begins while the view is at 0.99. If it took that for the resting scale,
    // the view would stay shrunk for good.
    run("range", "script,name=screen_shake");
    wait(2s);
    EXPECT_EQ(root.ui->view->scaleXY(), (Vec2{1, 1}));
}

TEST_F(CameraActionsTest, ADragPansTheFocusTheOtherWayWithinItsBounds) {
    auto& area = loaders->layer(LevelLayer::Front).add<RectShape>(Vec2{9000, 9000});
    const Handle<DisplayObject> handle = makeCameraDraggable(*camera, area, Rect{-3100, -50, -2000, 50}, CAR_START);
    drag(layout().center(), layout().center() + Vec2{-300, -300});
    // Dragging by -300 on both axes moves the focus by 300 the other way. x has room for it,
    // whereas y is held at its bound of 50.
    EXPECT_THAT(handle->position(), IsNear(Vec2{-2700, 50}, 1));
    camera.reset();
    step();
    // The drag handle goes with the camera, one step after the camera is dropped.
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace dz
