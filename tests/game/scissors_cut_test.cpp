/*
 * Runs the "make" action on a level and plays the cutting scene it opens by finger. The fixture
 * installs the scene's maker, starts a level with one object and offers a circular stroke.
 * Finishing the cut runs the completion and keeps the shape, while the close button only cancels.
 */
#include "game/popups/scissors_cut.h"

#include <numbers>

#include "actions/doodle/doodle.h"
#include "config/layout.h"
#include "level/action/action_registry.h"
#include "skeleton/view/spine_animation.h"
#include "support/actions/level_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

class MakeTest : public LevelTest {
protected:
    MakeTest() {
        // As the app fills it.
        cutSceneMaker() = [](Group& parent, LevelContext&, const CutSceneOptions& options) -> CutScene& {
            return parent.add<ScissorsCut>(options);
        };
        start({{"pond"}});
    }
    // The maker is shared beyond this fixture, so it is emptied again and the next test does not
    // inherit it.
    ~MakeTest() override { cutSceneMaker() = {}; }

    void make(Properties properties) {
        properties.set("name", std::string("other/hippo"));
        ActionRegistry::makeUnlisted<Make>("make", {.ctx = level(), .target = object("pond"), .properties = properties})
            ->execute();
    }

    /// Round the sheet's middle with one finger, so many degrees, then lifts it.
    void goRound(double degrees) {
        const Vec2 middle = layout().center();
        const auto at = [&](double angle) {
            const double radians = angle * std::numbers::pi / 180;
            return middle + Vec2{std::cos(radians), std::sin(radians)} * 350;
        };
        press(at(0));
        // A point every 10 degrees at radius 350 lies about 61 units from the last, so the stroke
        // is a chain of short chords.
        for (double angle = 10; angle <= degrees; angle += 10) moveTo(at(angle));
        lift();
    }
};

TEST_F(MakeTest, GoingOnceRoundTheShapeCutsItOutForTheCompletion) {
    make({{"type", std::string("cut_fit")}, {"onComplete", std::string("{note,text=cut}")}});
    EXPECT_FALSE(host.controllable);
    ASSERT_TRUE(findShown("cut_scene"));
    SpineAnimation* shape = dynamic_cast<SpineAnimation*>(findShown("cut_shape"));
    ASSERT_NE(shape, nullptr);
    EXPECT_GT(shape->xScale(), 1);

    // Half a turn followed by a lift completes nothing.
    goRound(180);
    EXPECT_EQ(notes(), "");
    // Ten degrees past the full circle, so the end of the stroke overlaps its start.
    goRound(370);
    EXPECT_EQ(notes(), "cut");
    EXPECT_FALSE(findShown("cut_scene"));
    // The shape outlives the scene: it is hidden and handed to the level's view, so the pointer
    // taken earlier can still be read.
    EXPECT_FALSE(shape->isVisible());
    EXPECT_EQ(shape->parent(), root.ui->view.get());
    // Completion leaves the controls off, whereas cancelling gives them back.
    EXPECT_FALSE(host.controllable);
}

TEST_F(MakeTest, TheCloseButtonCancelsAndGivesTheControlsBack) {
    make({{"type", std::string("cut")}});
    EXPECT_FALSE(host.controllable);
    wait(100ms);
    tap(shown("cut_close"));
    EXPECT_FALSE(findShown("cut_scene"));
    EXPECT_TRUE(host.controllable);
}

TEST_F(MakeTest, OtherTypesDoNothing) {
    make({{"type", std::string("glue")}});
    // A type that opens no scene must not take the controls either.
    EXPECT_TRUE(host.controllable);
    EXPECT_FALSE(findShown("cut_scene"));
}

}  // namespace
}  // namespace dz
