/*
 * Builds backdrops from layouts, adds them to one camera and measures how far each named layer
 * moves when the camera does. Layouts are substituted before the backdrop that reads them is
 * created. The last test taps a finish panel instead and logs which callbacks answer.
 */
#include "level/backgrounds/backdrop_variants.h"

#include "config/layout.h"
#include "foundation/storage/assets_manager.h"
#include "level/camera/camera.h"
#include "level/host/finish_panel.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

struct BackdropVariantsTest : EngineTest {
    /// A layout whose artboard has these groups, each of two pieces as wide as the screen.
    static void writeLayout(const std::string& path, const std::vector<std::string>& keys) {
        std::string groups;
        for (const std::string& key : keys) {
            // The centres lie 2800 apart, which is also the width, so the two pieces meet without
            // gap or overlap.
            groups += fmt::format(R"({}{{"name": "{}", "children": [
                {{"name": "a;rect=1", "x": 1400, "y": 900, "width": 2800, "height": 400}},
                {{"name": "b;rect=1", "x": 4200, "y": 900, "width": 2800, "height": 400}}]}})",
                                  groups.empty() ? "" : ",", key);
        }
        assets().substitute(path, R"({"version": 1, "layout": [{"name": "artboard", "children": [)" + groups + "]}]}");
    }

    /// How far the named layer goes when the camera moves by 100.
    double pace(const std::string& name) {
        // The result is a difference between two readings, so it can be taken again on a camera
        // that has already moved. It is positive when the layer goes left: 10 means a tenth of the
        // camera's pace.
        const double from = camera.getLayer(name)->x();
        camera.viewTracking({-100, 0});
        return from - camera.getLayer(name)->x();
    }

    // Must stand before the camera, which is constructed from it.
    Group& parent = stage().add<Group>();
    Camera camera{parent};
};

TEST_F(BackdropVariantsTest, AnExportOrALayoutGivesTwoStripsBlurredOrNot) {
    writeLayout("strips/layout.json", {"sky", "g-0", "g-1"});
    for (const bool blur : {false, true}) {
        createBackground5("assets/levels/export/background/bg2.json", parent, blur)->addToCamera(camera);
        EXPECT_NEAR(pace("background0"), 10, 1e-6) << blur;
        createBackground4("strips/layout.json", parent, blur)->addToCamera(camera);
        EXPECT_NEAR(pace("background1"), 15, 1e-6) << blur;
        step();
    }
}

TEST_F(BackdropVariantsTest, TheRoadLayoutsAreAlignedWithTheScreen) {
    writeLayout("assets/levels/godot/layout/background3/layout.json", {"sky", "g-0", "g-1"});
    EXPECT_NEAR(createBackground3(parent)->background()->contentBounds().xMin, layout().L - layout().RW / 2, 1e-6);

    const std::string meadow = "assets/levels/godot/layout/background2/layout.json";
    writeLayout(meadow, {"sky", "cloud", "group-0", "group-1", "group-2", "group-3", "group-4", "group-5", "group-6"});
    auto& front = stage().add<Group>();
    createBackground2(parent, front)->addToCamera(camera);
    // The nearest group goes into the separate front parent and outruns the camera, 110 for 100,
    // while the farthest follows by only 5.
    EXPECT_EQ(camera.getLayer("group6")->parent(), &front);
    EXPECT_NEAR(pace("group6"), 110, 1e-6);
    EXPECT_NEAR(pace("group0"), 5, 1e-6);
}

TEST_F(BackdropVariantsTest, TheFinishPanelAnswersItsButtonsAndNothingElse) {
    std::string log;
    // Logs any touch that gets past the panel. The third tap, 900 to the side, hits neither
    // button, and the log still holds no "through".
    touches().onTouch.connect(owner, [&](const TouchEvent&) {
        log += "through";
        return true;
    });
    createFinishPanel(
        parent, [&] { log += "home "; }, [&] { log += "replay"; });
    for (double x : {-165, 165, 900}) tap(layout().center() + Vec2{x, 0});
    EXPECT_EQ(log, "home replay");
}

}  // namespace
}  // namespace dz
