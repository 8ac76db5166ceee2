/*
 * Drives the camera over the shipped backgrounds and inspects their strips by bounds and by
 * pixels, then builds small themed backgrounds to watch their decorations move. The shipped ones
 * are real asset files, run once for each listed path. The themed ones come from a document
 * substituted just before loading, after which stepping or waiting advances the animation. Camera
 * tests need the root context filled with loader and background before the camera manager is made.
 */
#include "level/backgrounds/background.h"

#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/render/renderer.h"
#include "foundation/storage/assets_manager.h"
#include "level/backgrounds/scenery_sprites.h"
#include "level/backgrounds/themes.h"
#include "level/camera/camera_manager.h"
#include "level/context/root_context.h"
#include "level/loader_manager.h"
#include "skeleton/view/spine_animation.h"
#include "support/level/export_test.h"

namespace dz {
namespace {

using testing::FieldsAre;

// With no factors given, the last two numbers are 1, while a lone speed2 of 0.3 fills all three.
// An unreadable speed1 leaves the default 0.1, and hasRange turns the flag on even when its text
// is "false".
TEST(SceneryConfig, FallsBackFromOneFactorToTheNext) {
    const auto configOf = [](const char* text) { return SceneryConfig::from(decodeCustomInfo(text)); };
    EXPECT_THAT(configOf("has_animation"), FieldsAre(0, -1, 0.1, 1, 1, false));
    EXPECT_THAT(configOf("bg,speed1=9; bg, speed2 = 0.3"), FieldsAre(0, -1, 0.3, 0.3, 0.3, false));
    EXPECT_THAT(configOf("bg,speedy=0,speed1=x,direction=1,hasRange=false"), FieldsAre(0, 1, 0.1, 0, 0, true));
}

/// Whether every layer runs unbroken across the screen, and the nearest reaches down past its bottom.
testing::AssertionResult coversTheScreen(const Background& background) {
    for (const SceneryLayer& layer : background.groupList()) {
        std::vector<Rect> pieces;
        for (const DisplayObject& piece : layer.strip->children()) pieces.push_back(piece.contentBounds());
        // The sweep below needs the pieces from left to right, whatever order the strip holds them
        // in.
        std::ranges::sort(pieces, {}, &Rect::xMin);
        double reach = layout().L;
        for (const Rect& piece : pieces) {
            // A piece that starts beyond the reach leaves a gap, so the reach stays at the gap's
            // left edge and is what the failure reports. With pieces from 0 to 2800 and 2900 to
            // 5700 it stops at 2800.
            if (piece.xMin <= reach) reach = std::max(reach, piece.xMax);
        }
        if (reach < layout().R) return testing::AssertionFailure() << layer.strip->name() << " breaks at " << reach;
    }
    // The last layer in the list is the nearest, and only its lower edge is checked. The list must
    // not be empty.
    const double bottom = background.groupList().back().strip->contentBounds().yMax;
    return bottom >= layout().B ? testing::AssertionSuccess() : testing::AssertionFailure() << "ends at " << bottom;
}

class ShippedBackground : public EngineTest, public testing::WithParamInterface<const char*> {};

TEST_P(ShippedBackground, ShowsNoGapWhereverTheCameraGoes) {
    for (const int width : {1024, 1792}) {
        // Restarting comes first, so that the stage and layout used below belong to the new screen
        // size.
        restartEngine({.pixelHeight = width});
        Group& scenery = stage().add<Group>();
        Background background(scenery, GetParam());
        const Rect sky = scenery.child(0).contentBounds();
        // The union equals the sky only if the sky already contains the whole screen.
        EXPECT_EQ(sky.united(layout().SCREEN_BOUNDS), sky);

        LoaderManager manager;
        RootContext root;
        root.levelLoader = manager;
        root.bgLoader = background;
        auto& level = manager.layer(LevelLayer::Behind).add<RectShape>(Vec2{40000, 5000});
        auto& vehicle = manager.layer(LevelLayer::Player).add<RectShape>(Vec2{100, 100});
        CameraManager camera(manager.layer(), root);
        camera.setFocus(vehicle);
        camera.startUpdate();
        const auto drive = [&](Vec2 velocity, int frames) {
            for (int i = 0; i < frames; ++i) {
                vehicle.translate(velocity);
                step();
                // Checked after the frame, once the camera has followed the vehicle. A failed
                // assertion leaves this lambda only, so the later drives still run.
                ASSERT_TRUE(coversTheScreen(background)) << "on a screen " << width << " wide";
            }
        };

        camera.toGuidePanoramicView(level);
        drive({}, 5);
        camera.stopPanView();
        camera.scaleBy(0);
        // Gives the zoom 200 frames to settle before driving. The drives then go 120000 units
        // right and 240000 back, so they end 120000 left of the start, far beyond the first pieces
        // on either side.
        drive({}, 200);
        drive({400, 10}, 300);
        drive({-400, -10}, 600);
        camera.startPanoramicView({}, level);
        drive({}, 200);
    }
}

/// How far the colours of one column of pixels are from those of the next, on average.
double stepAfterColumn(const Bitmap& picture, int x) {
    // Adds up the three colour channels and leaves alpha out: a difference of 2 in each channel
    // gives 6. The column x + 1 must lie inside the picture.
    int sum = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const Pixel a = picture.at(x, y), b = picture.at(x + 1, y);
        sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    return static_cast<double>(sum) / picture.height();
}

TEST_P(ShippedBackground, ItsPiecesMeetWithoutASeam) {
    constexpr double MAX_STEP = 6;
    constexpr int HALF_WIDTH = 4;
    const Background background(stage(), GetParam());
    for (const SceneryLayer& layer : background.groupList()) {
        const Rect first = layer.strip->child(0).contentBounds(), second = layer.strip->child(1).contentBounds();
        // The joint is the middle between the two facing edges, whether they leave a gap or
        // overlap. Four pixels at 0.4 pixels per unit are 10 units, so the picture is 8 pixels
        // wide with the joint between columns 3 and 4.
        const double joint = (first.xMax + second.xMin) / 2, scale = 0.4;
        const Rect area{joint - HALF_WIDTH / scale, first.yMin, joint + HALF_WIDTH / scale, first.yMax};
        // The magenta behind the strip makes even a narrow gap show up as a large step in colour.
        const Bitmap picture =
            renderer().capture(*layer.strip, {.area = area, .pixelsPerUnit = scale, .background = {1, 0, 1}}).value();
        // Compares columns 2 to 5 pairwise, which takes in the joint and one pair on either side
        // of it.
        for (int x = HALF_WIDTH - 2; x <= HALF_WIDTH; ++x)
            EXPECT_LT(stepAfterColumn(picture, x), MAX_STEP) << layer.strip->name();
    }
}

INSTANTIATE_TEST_SUITE_P(All, ShippedBackground,
                         testing::Values("bg2.json", "bg3.json", "bg4.json", "bg5.json", "bg6.json", "bg_home.json",
                                         "bg_course.json", "bg_gallery.json", "new_city/new_city.json"));

using BlurredBackground = EngineTest;

TEST_F(BlurredBackground, StillFillsTheScreenAfterTheCameraHasStarted) {
    Background background(stage(), "bg3.json", {.blur = true});
    LoaderManager manager;
    RootContext root;
    root.levelLoader = manager;
    root.bgLoader = background;
    auto& vehicle = manager.layer(LevelLayer::Player).add<Group>();
    // Far from the origin, so a camera that took its starting place for a movement would shift the
    // scenery at once.
    vehicle.setPosition({9000, 3000});
    const Bitmap before = renderer().captureScreen();
    EXPECT_GT(before.at(5, 5).b, 200) << "the sky";

    CameraManager camera(manager.layer(), root);
    camera.setFocus(vehicle);
    camera.start();
    // Starting must not change a single pixel. The move below then proves that the blurred picture
    // still follows the camera.
    EXPECT_TRUE(renderer().captureScreen() == before);
    vehicle.translate({2000, 0});
    camera.update();
    EXPECT_FALSE(renderer().captureScreen() == before);
}

class ThemeTest : public ExportTest {
protected:
    /// The theme, with one animated layer whose two pieces hold `objects`. Answers the first piece.
    Group& theme(const std::string& name, const std::string& objects, const std::string& marker = "has_animation") {
        // The sprite "far" comes after the objects, so with one object it is child 1. Tests use it
        // as a target or as a second decoration.
        const std::string piece = group("piece", objects + "," + sprite("far", {500, 100}));
        assets().substitute(Background::getDataPath(name + ".json"),
                            document(sprite("sky") + "," + group("layer", piece + "," + piece, onLoad(marker))));
        // The substitution above has to be in place by now, since the background is loaded here
        // from that path.
        const auto background = newLevelBackground(stage(), name, {timerMgr_, transMgr_});
        return *background->groupList().at(0).strip->child(0).asGroup();
    }

    static std::string onLoad(const std::string& text) { return "'custom_info': {'onLoad': '" + text + "'}"; }

private:
    // These belong to the fixture because the background is given them and its animations must go
    // on after theme() has returned.
    TimerManager timerMgr_;
    TransitionManager transMgr_;
};

TEST_F(ThemeTest, DesertPlantsSwayAndPlanetsSpin) {
    const DisplayObject& plant = theme("desert", sprite("plant", {}, onLoad("90"))).child(0);
    // Child 1 is the appended "far" sprite, so the spin does not depend on the name "planet". It
    // turns 0.2 a frame, the desert plant 0.25.
    const DisplayObject& second = theme("space", sprite("planet")).child(1);
    step(2);
    EXPECT_NEAR(plant.rotation(), 0.5, 1e-9);
    EXPECT_NEAR(second.rotation(), 0.4, 1e-9);
}

TEST_F(ThemeTest, SkyDecorationsDriftToTheirMarkAndBack) {
    Group& piece = theme("sky", sprite("cloud", {100, 100}, onLoad("transition,to=far,time=500")));
    const DisplayObject& cloud = piece.child(0);
    // Both goals are copied before the first step, so the second is the place where the cloud
    // started, not where it has drifted to. Each leg has at most 400 frames.
    for (const Vec2 goal : {piece.child(1).position(), cloud.position()}) {
        for (int i = 0; i < 400 && cloud.position().distanceTo(goal) > 1e-6; ++i) step();
        EXPECT_THAT(cloud.position(), IsNear(goal));
    }
}

TEST_F(ThemeTest, AWalkerStopsToTurnRoundAtTheEndOfItsPath) {
    // The draw order key at 0.5 gives the turn its length of half a second.
    assets().substitute("assets/spine/shape2/crab/export/skeleton.json", R"({"bones": [{"name": "root"}],
        "animations": {"animation": {}, "animation2": {}, "turn": {"drawOrder": [{"time": 0.5}]}}})");
    const std::string path =
        group("path", sprite("crab", {}, onLoad("spine,name=crab")),
              "'type': 'path', 'curve': [[0, 0, 0, 0, 0, 0], [600, 0, 0, 0, 0, 0]], 'time': 1, "
              "'lookahead': 4, 'startAtLaunch': true, 'cyclicMotion': true, 'restartAtOtherEnd': true");
    // Casting to a reference throws if the theme made something other than a skeleton.
    const auto& crab = dynamic_cast<ScenerySkeleton&>(theme("new1_snow", path).child(0));
    EXPECT_EQ(crab.spine.getCurrentName(0), "animation");
    // The path takes 1 second and the turn half a second more, so at 1.4 seconds the walker stands
    // at the end, x = 600, still turning.
    wait(1400ms);
    EXPECT_EQ(crab.spine.getCurrentName(0), "turn");
    EXPECT_EQ(crab.x(), 600);
    wait(700ms);
    EXPECT_EQ(crab.spine.getCurrentName(0), "animation2");
    // On the way back it plays the other walking animation, and it is roughly half way.
    EXPECT_NEAR(crab.x(), 300, 40);
}

TEST_F(ThemeTest, WaterShowsAFrameSpriteNowAndThen) {
    const std::string sheet = "assets/levels/godot/props/crate";
    assets().substitute(sheet + ".json",
                        R"({"sheet": {"frames": [{"x": 0, "y": 0, "width": 9, "height": 9}]}, "frameIndex": {}})");
    assets().substitute(sheet + "_sequence.json", R"([{"start": 1, "count": 1, "time": 200, "loopCount": 1}])");
    const DisplayObject& fish = theme("water", sprite("fish", {}, onLoad("animation,path=" + sheet))).child(0);
    // The sprite stays hidden for 89 frames and appears on the 90th. Its single sequence lasts 200
    // ms, so 300 ms later it is hidden again.
    step(89);
    EXPECT_FALSE(fish.isVisible());
    step();
    EXPECT_TRUE(fish.isVisible());
    wait(300ms);
    EXPECT_FALSE(fish.isVisible());
}

}  // namespace
}  // namespace dz
