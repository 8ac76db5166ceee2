/*
 * Opens the Godot editor page with different experiments and checks what each puts on the screen.
 * The experiment decides which of the page's follower, stone and physics are filled; without one
 * all three stay empty and only the scene is there to drag. The page tests inspect the page and
 * then remove it. One test needs no page and checks how resource paths are rewritten as they are
 * read.
 */
#include "devtools/test_godot_kestro_editor.h"

#include "config/app_config.h"
#include "config/layout.h"
#include "engine/physics/physics.h"
#include "foundation/json/json_reader.h"
#include "level/backgrounds/scenery_sprites.h"
#include "level/godot/godot_sprite.h"
#include "level/godot/records/record_fields.h"
#include "skeleton/view/spine_animation.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

class TestGodotKestroEditorTest : public EngineTest {};

TEST_F(TestGodotKestroEditorTest, TheSceneFollowsADragThatBeginsAnywhereOnThePage) {
    const auto page = TestBase::create<TestGodotKestroEditor>();
    DisplayObject* tree = findNamed("tree", *page->scene);
    ASSERT_TRUE(tree && findNamed("bench", *page->scene) && findNamed("rock", *page->scene));
    // Taken before the drag, as the check compares how far the centre moved and not where it ends
    // up.
    const Vec2 before = tree->contentBounds().center();
    // High above the scene, where only the page's background lies.
    drag({layout().CX, layout().T + 300}, {layout().CX - 400, layout().T + 450});
    EXPECT_THAT(tree->contentBounds().center(), IsNear(before + Vec2{-400, 150}, 1));
    EXPECT_FALSE(page->follower || page->stone || page->physics);
    page->removeSelf();
}

TEST_F(TestGodotKestroEditorTest, TheInlinePathFliesAFlappingButterflyRoundItsLoopFromTheScreensCentre) {
    const auto page = TestBase::create<TestGodotKestroEditor>(DevPageOptions{.experiment = "curve"});
    auto* butterfly = dynamic_cast<ScenerySkeleton*>(page->follower.get());
    ASSERT_TRUE(butterfly);
    EXPECT_TRUE(butterfly->isVisible());
    EXPECT_EQ(butterfly->spine.getCurrentName(0), "animation");
    const Vec2 start = butterfly->position();
    std::vector<Vec2> seen;
    // Fourteen samples half a second apart follow the flight for seven seconds.
    for (int i = 0; i < 14; ++i) {
        wait(500ms);
        seen.push_back(butterfly->position());
    }
    // It went round the loop of 840 by 440 to the left of its start, and no further.
    double least = start.x, most = start.x;
    // Both extremes begin at the start position. The height limit of 240 is half the loop's 440,
    // which is 220, with 20 to spare.
    for (const Vec2 at : seen) {
        least = std::min(least, at.x);
        most = std::max(most, at.x);
        EXPECT_LE(std::abs(at.y - start.y), 240) << at.x << " " << at.y;
    }
    // The samples can miss the far end of the loop, so 700 of its 840 is enough.
    EXPECT_LT(least, start.x - 700);
    EXPECT_LE(most, start.x + 20);
    page->removeSelf();
}

TEST_F(TestGodotKestroEditorTest, TheInlineSpriteRecordCutsItsStoneOutOfTheAtlasWithTheBodyItDescribes) {
    const auto page = TestBase::create<TestGodotKestroEditor>(DevPageOptions{.experiment = "sprite"});
    ASSERT_TRUE(page->stone);
    const godot::SpriteRecord& record = page->stone->godotData();
    EXPECT_EQ(record.resPath, appConfig().game.roadAssetsDir + "test/test02/props_roadstone.png");
    EXPECT_THAT(page->stone->size(), IsNear(Vec2{265, 124}));
    EXPECT_THAT(page->stone->position(), IsNear(layout().center()));
    // Both are optional and are dereferenced below, so the test stops here if either is absent.
    ASSERT_TRUE(record.region && record.physicProperties);
    EXPECT_THAT(record.region->atlasSize, IsNear(Vec2{348, 540}));
    const auto& fixture = record.physicProperties->fixtures.at(0);
    // std::get throws when the shape holds another kind, so this checks the kind as well as the
    // ten entries.
    EXPECT_EQ(std::get<godot::Triangles>(fixture.shape).size(), 10u);
    EXPECT_DOUBLE_EQ(fixture.material.density, 2.197266);
    EXPECT_EQ(record.physicProperties->objectType, BodyType::Static);
    page->removeSelf();
}

TEST_F(TestGodotKestroEditorTest, ResourcePathsOfTheRoadAssetsMoveIntoTheirFolderAndOthersLoseOnlyThePrefix) {
    const std::string& assets = appConfig().game.roadAssetsDir;
    const std::pair<const char*, std::string> cases[] = {
        {"res://kestro/test/stone.png", assets + "test/stone.png"},
        {"res://assets/spine/shape2/newfly4/images/body.png", "assets/spine/shape2/newfly4/images/body.png"},
        {"assets/plain.png", "assets/plain.png"},
    };
    for (const auto& [path, expected] : cases) {
        // The quotes make the path a JSON string, which is what the parser needs.
        EXPECT_EQ(godot::readResourcePath(JsonReader::parse(fmt::format("\"{}\"", path), "path")), expected);
    }
}

TEST_F(TestGodotKestroEditorTest, ThePhysicsOfThePhysicsPagesStartsAndItsOutlinesGoWithThePage) {
    const auto page = TestBase::create<TestGodotKestroEditor>(DevPageOptions{.experiment = "physics"});
    EXPECT_TRUE(page->physics);
    EXPECT_FALSE(physics().isPaused());
    EXPECT_GT(physics().settings().gravity.y, 9.8) << "the old game's stronger pull";
    EXPECT_TRUE(findNamed("physics_outlines", *page->layer));
    page->removeSelf();
    // Searches without a starting object this time, so outlines that had survived anywhere in
    // reach would be found, not just those in the page's layer.
    EXPECT_FALSE(findNamed("physics_outlines"));
}

}  // namespace
}  // namespace dz
