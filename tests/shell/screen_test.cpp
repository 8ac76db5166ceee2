/*
 * Simulated taps show what covers the scenes. A huge touchable rectangle lies among them, so a tap
 * that reaches it met nothing in between, and one that doesn't was taken by something above. The
 * last test counts the stage's children instead, to show that a failed build is undone.
 */
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "shell/logo.h"
#include "shell/screen_frame.h"
#include "shell/trycall_display.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

class ScreenTest : public EngineTest {
protected:
    /// Lays something touchable far wider than the screen among the scenes.
    void addScenery() {
        auto& scenery = screenFrame().sceneStage().add<RectShape>(Vec2{20000, 20000});
        scenery.onTouch([this](const TouchEvent&) { return wasTouched_ = true; });
    }
    bool reachesScenery(double x) {
        wasTouched_ = false;
        tap({x, layout().CY});
        return wasTouched_;
    }

private:
    bool wasTouched_ = false;
};

TEST_F(ScreenTest, BarsCoverSideInsetsAndWhatAWiderWindowAdds) {
    for (const char* name : {"iphone", "desktop"}) {
        restartEngine(*Device::named(name));
        addScenery();
        // The wider window leaves room beyond the layout; the tap near xMax shows that it is
        // covered right up to the window's edge.
        if (name == std::string("desktop")) engine().resize(2400, 900);
        step();
        EXPECT_TRUE(reachesScenery(layout().L + 2) && reachesScenery(layout().R - 2)) << name;
        EXPECT_FALSE(reachesScenery(layout().L - 2) || reachesScenery(layout().R + 2)) << name;
        EXPECT_FALSE(reachesScenery(engine().screen().bounds().xMax - 2)) << name;
    }
}

TEST_F(ScreenTest, TheLogoTakesTouchesUntilItHasFaded) {
    addScenery();
    logo::create();
    bool isGone = false;
    logo::destroy(owner, [&] { isGone = true; });
    // The logo stops counting as shown at once, yet still takes touches a second later. The
    // callback has run by 1.3 seconds.
    EXPECT_FALSE(logo::isShown());
    wait(1s);
    EXPECT_FALSE(reachesScenery(100) || isGone);
    wait(300ms);
    EXPECT_TRUE(reachesScenery(100) && isGone);
}

TEST_F(ScreenTest, AFailedBuildLeavesNothingOnTheStage) {
    EXPECT_FALSE(trycallDisplayFunction([] { stage().add<Group>(); }));
    const auto error = trycallDisplayFunction([] {
        stage().add<Group>();
        stage().add<Group>();
        fail("no picture");
    });
    EXPECT_EQ(error, "no picture");
    // The one child left is the group of the first build, which succeeded.
    EXPECT_EQ(stage().numChildren(), 1);
}

}  // namespace
}  // namespace dz
