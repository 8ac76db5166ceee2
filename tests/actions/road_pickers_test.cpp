/*
 * Tests the developer script that shows road textures and blocks over a level, and the lookup of
 * the pictures it offers. The fixture starts a level, runs the script on a group of its own and
 * keeps hold of the script and its toggle. Tapping the toggle switches the pickers and the drawn
 * physics outlines on and off, and tapping a road selects it.
 */
#include "actions/dev/blocks_picker.h"
#include "actions/dev/test_road_texture.h"
#include "actions/dev/texture_picker.h"
#include "config/app_config.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_outlines.h"
#include "engine/render/renderer.h"
#include "graphics/image.h"
#include "level/action/helper.h"
#include "level/godot/godot_bezier_track.h"
#include "support/actions/level_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

class RoadPickersTest : public LevelTest {
protected:
    RoadPickersTest() {
        startLevel("test/dev_scripts");
        helper::runAction(root, "script,name=test_road_texture,levelName=test/dev_scripts", ActionTarget(target));
        // The action hands nothing back, so the script it made is fetched from the root's list.
        root.scripts.forEach<TestRoadTexture>([this](TestRoadTexture& made) { script = &made; });
        ui = findNamed("road_texture_toggle");
    }

    // Member initialisers run before the constructor's body, so the group is there when the action
    // takes it as a target.
    Group& target = stage().add<Group>();
    TestRoadTexture* script = nullptr;
    DisplayObject* ui = nullptr;
};

class TexturePickerListTest : public EngineTest {};

TEST_F(TexturePickerListTest, ListsTheKnownPicturesOfAFolderWithTheirNamesAndSizes) {
    // Only the pictures that the image-info table knows: the baked band and ground textures.
    const std::string folder = appConfig().game.roadAssetsDir;
    const auto tracks = TexturePicker::getTextureInfoInDirectory(folder + "track", "track");
    ASSERT_FALSE(tracks.empty());
    for (const TextureRecord& record : tracks) {
        EXPECT_EQ(record.filename, folder + "track/" + record.name + ".png");
        EXPECT_EQ(record.typeName, "track");
        EXPECT_GT(record.width, 0);
    }
    // A missing folder gives an empty list and is no error.
    EXPECT_TRUE(TexturePicker::getTextureInfoInDirectory(folder + "no_such_folder", "soil").empty());
}

TEST_F(RoadPickersTest, ToggleShowsTheBodiesAndThePickersAndHidesThemAgain) {
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->alpha(), 0.1);
    EXPECT_TRUE(findNamed("road_texture_level_name"));
    tap(*ui);
    EXPECT_EQ(ui->alpha(), 0.25);
    ASSERT_TRUE(findNamed("road_blocks_picker"));
    ASSERT_TRUE(findNamed("road_texture_picker"));
    // Outlines are counted as they are drawn, so a frame has to be rendered before the count means
    // anything.
    renderer().captureScreen();
    const auto* outlines = dynamic_cast<PhysicsOutlines*>(findNamed("physics_outlines"));
    ASSERT_TRUE(outlines);
    // Compares two yes-or-no answers: shapes are drawn exactly when the level has bodies, so the
    // test also holds for a level without them.
    EXPECT_EQ(outlines->drawnShapes() > 0, physics().bodyCount() > 0);
    tap(*ui);
    EXPECT_EQ(ui->alpha(), 0.1);
    // The picker is kept and merely hidden, whereas the outlines can't be found any more.
    EXPECT_FALSE(findNamed("road_blocks_picker")->isVisible());
    EXPECT_FALSE(dynamic_cast<PhysicsOutlines*>(findNamed("physics_outlines")));
}

TEST_F(RoadPickersTest, ATouchedRoadIsSelectedAndTheTouchGoesOnBeneathIt) {
    DisplayObject* road = nullptr;
    for (const Handle<DisplayObject>& sprite : loaders->getAllSprites()) {
        // If there are several roads the last one is kept; any of them will do.
        if (dynamic_cast<GodotBezierTrack*>(sprite.get())) road = sprite.get();
    }
    ASSERT_TRUE(road);
    int touchesBeneath = 0;
    road->parent()->onTouch([&](const TouchEvent& event) {
        // Adding the comparison counts 1 for a touch that begins and 0 for its other phases, so
        // one tap gives exactly 1.
        touchesBeneath += event.phase == TouchPhase::Began;
        return true;
    });
    tap(*road);
    EXPECT_EQ(script->currentRoad.get(), road);
    EXPECT_EQ(touchesBeneath, 1);
}

}  // namespace
}  // namespace dz
